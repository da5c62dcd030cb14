#pragma once
// A platform without a desktop, for tests: a fake clock that advances by a set step at every
// read, events scripted at clock times, and a journal of every window operation.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/api/Platform.h"

namespace qel {

class cNullPlatform : public cPlatform {
 public:
  static constexpr uint64_t kFrequency = 1000000;  // fake clock counts per second

  cNullPlatform();
  ~cNullPlatform() override;

  // Set-up of a run.
  void SetInstanceResult(tInstanceResult result) { m_InstanceResult = result; }
  void SetUserFolders(const tUserFolders& folders) { m_Folders = folders; }
  void SetInitResult(bool bResult) { m_bInitResult = bResult; }
  void SetDeviceSystem(cDeviceSystem* pSystem) { m_pDeviceSystem = pSystem; }  // handed over once
  void SetCreateWindowResult(bool bResult) { m_bCreateWindowResult = bResult; }
  void SetWorkArea(const tRect& rcWorkArea) { m_rcWorkArea = rcWorkArea; }
  void SetScreenRect(const tRect& rcScreen) { m_rcScreen = rcScreen; }
  void SetFrameMetrics(const tFrameMetrics& frame) { m_Frame = frame; }
  void SetCursorPos(int iX, int iY) { m_iCursorX = iX, m_iCursorY = iY; }  // client pixels
  void SetClockStep(double dSeconds);  // added to the clock at every read of the counter
  // Queues an event delivered once the clock reaches the time (seconds since the start).
  void AddEvent(double dAtSeconds, const tPlatformEvent& event);

  double GetClockSeconds() const { return static_cast<double>(m_uNow) / kFrequency; }
  const std::vector<std::string>& GetJournal() const { return m_vJournal; }
  const std::string& GetTitle() const { return m_sTitle; }
  const tWindowPlacement& GetPlacement() const { return m_Placement; }
  bool HasWindow() const { return m_bWindow; }
  bool IsMinimized() const { return m_bMinimized; }
  const std::vector<std::string>& GetOpenedUrls() const { return m_vOpenedUrls; }
  int GetWaitCount() const { return m_iWaits; }
  void SetKeyHeld(int iKey, bool bHeld);
  // For records from outside the platform (the application object of a test).
  void Note(const std::string& sEntry) { m_vJournal.push_back(sEntry); }

  tInstanceResult AcquireSingleInstance() override;
  tUserFolders GetUserFolders() override { return m_Folders; }
  bool Init() override;
  void Shutdown() override;
  cDeviceSystem* CreateDeviceSystem() override;

  bool CreateMainWindow(const std::string& sTitle, const tWindowPlacement& placement) override;
  void DestroyMainWindow() override;
  void* GetNativeWindow() const override;
  void ShowMainWindow() override;
  void SetWindowTitle(const std::string& sTitle) override;
  void PlaceWindow(const tWindowPlacement& placement) override;
  void MinimizeWindow() override;
  void RaiseWindow() override;
  void GetClientSize(int& iWidth, int& iHeight) const override;
  void GetCursorPos(int& iX, int& iY) const override { iX = m_iCursorX, iY = m_iCursorY; }
  tRect GetWorkArea() const override { return m_rcWorkArea; }
  tRect GetScreenRect() const override { return m_rcScreen; }
  tFrameMetrics GetFrameMetrics() const override { return m_Frame; }

  bool PollEvent(tPlatformEvent& event) override;
  void WaitForEvent() override;
  void PostQuit() override;
  void FlushEvents() override;
  bool StartTimer(int iMilliseconds) override;
  void KillTimer() override;

  uint64_t GetPerformanceCounter() const override;
  uint64_t GetPerformanceFrequency() const override { return kFrequency; }
  bool IsKeyHeld(int iKey) const override { return m_HeldKeys.contains(iKey); }

  void ShowMessageBox(const std::string& sCaption, const std::string& sText, bool bError) override;
  bool OpenUrl(const std::string& sUrl) override;

 private:
  struct tTimedEvent {
    uint64_t m_uAt = 0;
    tPlatformEvent m_Event;
  };
  uint64_t NextDueTime() const;

  tInstanceResult m_InstanceResult = kInstanceFirst;
  tUserFolders m_Folders;
  bool m_bInitResult = true;
  cDeviceSystem* m_pDeviceSystem = nullptr;
  bool m_bCreateWindowResult = true;
  tRect m_rcWorkArea{0, 0, 1920, 1040};
  tRect m_rcScreen{0, 0, 1920, 1080};
  tFrameMetrics m_Frame;
  int m_iCursorX = 0;
  int m_iCursorY = 0;

  mutable uint64_t m_uNow = 0;
  uint64_t m_uStep = 0;
  std::deque<tTimedEvent> m_vEvents;  // in the order added
  uint64_t m_uTimerPeriod = 0;        // 0 while no timer runs
  uint64_t m_uTimerDue = 0;

  bool m_bWindow = false;
  bool m_bMinimized = false;
  std::string m_sTitle;
  tWindowPlacement m_Placement;
  std::vector<std::string> m_vJournal;
  std::vector<std::string> m_vOpenedUrls;
  int m_iWaits = 0;
  std::set<int> m_HeldKeys;
};

}  // namespace qel
