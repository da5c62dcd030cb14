#pragma once
// SIGINT and SIGTERM end the main loop the way closing the window does: the handler only records
// the signal, and the event pump turns it into a quit event. Before the loop runs nothing would look
// at the record, so there they end the process at once: a start stuck in a script or on a file
// can always be ended, and nothing has been played that a save would keep.
namespace qel {

void InstallQuitSignals();
// From now on the signals are recorded for the loop instead of ending the process.
void HandQuitSignalsToTheLoop();
// True once after SIGINT or SIGTERM arrived.
bool TakeQuitSignal();

// While one lives, the signals end the process at once, as they do before the loop: around work
// the loop cannot interrupt, such as a level's script, which may be stuck inside one library call
// where no instruction limit reaches it. Nothing has been played since the last save.
class cQuitAtOnce {
 public:
  cQuitAtOnce();
  ~cQuitAtOnce();
  cQuitAtOnce(const cQuitAtOnce&) = delete;
  cQuitAtOnce& operator=(const cQuitAtOnce&) = delete;

 private:
  int m_iLoopRan;
};

}  // namespace qel
