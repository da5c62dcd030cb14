/*
 * Plays the part of a desktop from scripted data, so that a shell can run without a window or real
 * time. Set-up calls fix the results and queue events by clock time; the shell then polls, and
 * when nothing is due, waiting moves the fake clock forward to the next event or timer. Reading
 * the performance counter moves the same clock by the set step. Window, message and timer calls
 * leave text in a journal, whose order a test can check.
 */
#include "engine/platform/null/NullPlatform.h"

#include <algorithm>
#include <limits>

#include "engine/render/Device.h"

namespace qel {

namespace {

// Larger than a scheduled time can be, so taking the minimum in NextDueTime works without a
// special case.
constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

// Adding 0.5 rounds to the nearest count: 1/30 s is 33333.3 counts and becomes 33333.
uint64_t CountsOf(double dSeconds) {
  return static_cast<uint64_t>(dSeconds * cNullPlatform::kFrequency + 0.5);
}

}  // namespace

cNullPlatform::cNullPlatform() = default;

// Frees a device system that was set but not handed over; CreateDeviceSystem clears the pointer,
// so one that was taken is not deleted twice.
cNullPlatform::~cNullPlatform() { delete m_pDeviceSystem; }

void cNullPlatform::SetClockStep(double dSeconds) { m_uStep = CountsOf(dSeconds); }

void cNullPlatform::AddEvent(double dAtSeconds, const tPlatformEvent& event) {
  m_vEvents.push_back({CountsOf(dAtSeconds), event});
}

tInstanceResult cNullPlatform::AcquireSingleInstance() {
  m_vJournal.push_back("AcquireSingleInstance");
  return m_InstanceResult;
}

bool cNullPlatform::Init() {
  m_vJournal.push_back("Init");
  return m_bInitResult;
}

void cNullPlatform::Shutdown() { m_vJournal.push_back("Shutdown"); }

// Passes ownership to the caller; a second call returns null unless another system was set in
// between.
cDeviceSystem* cNullPlatform::CreateDeviceSystem() {
  m_vJournal.push_back("CreateDeviceSystem");
  cDeviceSystem* pSystem = m_pDeviceSystem;
  m_pDeviceSystem = nullptr;
  return pSystem;
}

bool cNullPlatform::CreateMainWindow(const std::string& sTitle, const tWindowPlacement& placement) {
  m_vJournal.push_back("CreateMainWindow");
  if (!m_bCreateWindowResult) return false;
  m_bWindow = true;
  m_sTitle = sTitle;
  m_Placement = placement;
  return true;
}

void cNullPlatform::DestroyMainWindow() {
  m_vJournal.push_back("DestroyMainWindow");
  m_bWindow = false;
}

// The flag's address serves as a distinct non-null handle while the window exists; it points at a
// bool, not at a window.
void* cNullPlatform::GetNativeWindow() const { return m_bWindow ? const_cast<bool*>(&m_bWindow) : nullptr; }

void cNullPlatform::ShowMainWindow() { m_vJournal.push_back("ShowMainWindow"); }

void cNullPlatform::SetWindowTitle(const std::string& sTitle) {
  m_vJournal.push_back("SetWindowTitle " + sTitle);
  m_sTitle = sTitle;
}

void cNullPlatform::PlaceWindow(const tWindowPlacement& placement) {
  m_vJournal.push_back(placement.m_bFullscreen ? "PlaceWindow fullscreen" : "PlaceWindow windowed");
  m_Placement = placement;
}

void cNullPlatform::MinimizeWindow() {
  m_vJournal.push_back("MinimizeWindow");
  m_bMinimized = true;
}

void cNullPlatform::RaiseWindow() {
  m_vJournal.push_back("RaiseWindow");
  m_bMinimized = false;
}

void cNullPlatform::GetClientSize(int& iWidth, int& iHeight) const {
  iWidth = m_bWindow ? m_Placement.m_rcClient.Width() : 0;
  iHeight = m_bWindow ? m_Placement.m_rcClient.Height() : 0;
}

bool cNullPlatform::PollEvent(tPlatformEvent& event) {
  // Takes the first due event in the order added, not the one with the earliest time. Due events
  // go before a due timer.
  const auto due = std::find_if(m_vEvents.begin(), m_vEvents.end(),
                                [this](const tTimedEvent& timed) { return timed.m_uAt <= m_uNow; });
  if (due != m_vEvents.end()) {
    event = due->m_Event;
    m_vEvents.erase(due);
    return true;
  }
  if (m_uTimerPeriod && m_uNow >= m_uTimerDue) {
    // The next due time lies after now, so a late timer fires once instead of catching up: with
    // period 100, due 100 and now 350, it becomes 351, then 451.
    m_uTimerDue = std::max(m_uTimerDue + m_uTimerPeriod, m_uNow + 1);
    event = tPlatformEvent{kEventTimer};
    return true;
  }
  return false;
}

uint64_t cNullPlatform::NextDueTime() const {
  uint64_t uNext = m_uTimerPeriod ? m_uTimerDue : kNever;
  for (const tTimedEvent& timed : m_vEvents) uNext = std::min(uNext, timed.m_uAt);
  return uNext;
}

void cNullPlatform::WaitForEvent() {
  ++m_iWaits;
  const uint64_t uNext = NextDueTime();
  if (uNext == kNever) {
    // Nothing would ever wake a real platform; end the run instead of hanging the test.
    m_vJournal.push_back("WaitForEvent with nothing scheduled");
    PostQuit();
    return;
  }
  // An event already overdue leaves the clock where it is; time does not run backwards.
  m_uNow = std::max(m_uNow, uNext);
}

// Stamped with the current time, so it is due at once but comes after due events queued earlier.
void cNullPlatform::PostQuit() { m_vEvents.push_back({m_uNow, tPlatformEvent{kEventQuit}}); }

void cNullPlatform::FlushEvents() {
  m_vJournal.push_back("FlushEvents");
  // Drops future scripted events and a posted quit as well; a running timer stays.
  m_vEvents.clear();
}

bool cNullPlatform::StartTimer(int iMilliseconds) {
  m_vJournal.push_back("StartTimer " + std::to_string(iMilliseconds));
  // Zero milliseconds gives period 0, which means no timer, and the call returns false. Starting
  // again replaces the running timer.
  m_uTimerPeriod = CountsOf(iMilliseconds / 1000.0);
  m_uTimerDue = m_uNow + m_uTimerPeriod;
  return m_uTimerPeriod > 0;
}

void cNullPlatform::KillTimer() {
  m_vJournal.push_back("KillTimer");
  m_uTimerPeriod = 0;
}

void cNullPlatform::SetKeyHeld(int iKey, bool bHeld) {
  if (bHeld)
    m_HeldKeys.insert(iKey);
  else
    m_HeldKeys.erase(iKey);
}

// A read changes the clock, hence the mutable field: a loop that spins until some time passes ends
// if the step is above zero. The returned value includes the step.
uint64_t cNullPlatform::GetPerformanceCounter() const {
  m_uNow += m_uStep;
  return m_uNow;
}

void cNullPlatform::ShowMessageBox(const std::string& sCaption, const std::string& sText, bool bError) {
  m_vJournal.push_back(std::string(bError ? "ErrorBox " : "MessageBox ") + sCaption + ": " + sText);
}

bool cNullPlatform::OpenUrl(const std::string& sUrl) {
  m_vJournal.push_back("OpenUrl " + sUrl);
  m_vOpenedUrls.push_back(sUrl);
  return true;
}

}  // namespace qel
