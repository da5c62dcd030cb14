#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace qel {

namespace {

volatile std::sig_atomic_t g_iQuitSignal = 0;
volatile std::sig_atomic_t g_iLoopRuns = 0;

// The handler is reset on delivery (SA_RESETHAND): raised again before the loop runs, the signal
// takes its default action as soon as the handler returns.
extern "C" void OnQuitSignal(int iSignal) {
  if (!g_iLoopRuns) {
    std::raise(iSignal);
    return;
  }
  g_iQuitSignal = 1;
}

}  // namespace

void InstallQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a blocking wait returns at once to look at the flag. A second signal, while the
  // shutdown runs, ends the process as usual.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void HandQuitSignalsToTheLoop() { g_iLoopRuns = 1; }

cQuitAtOnce::cQuitAtOnce() : m_iLoopRan(g_iLoopRuns) { g_iLoopRuns = 0; }

cQuitAtOnce::~cQuitAtOnce() { g_iLoopRuns = m_iLoopRan; }

bool TakeQuitSignal() {
  if (!g_iQuitSignal) return false;
  g_iQuitSignal = 0;
  return true;
}

}  // namespace qel
