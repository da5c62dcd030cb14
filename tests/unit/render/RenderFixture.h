#pragma once
// A renderer on a recording device, created the way the shell creates it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/recording/RecordingDevice.h"
#include "engine/render/Render.h"
#include "tests/support/RecordingLog.h"

namespace qel::test {

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    s_vSleeps.clear();
    CreateRender();
    g_pRender->SetSleepFunction([](int iMilliseconds) { s_vSleeps.push_back(iMilliseconds); });
    m_pSystem = new cRecordingDeviceSystem;
    m_pLog = m_pSystem->GetLog();
    ASSERT_TRUE(LoadDeviceSystem(m_pSystem));
  }

  void TearDown() override {
    if (g_pRender) g_pRender->ReleaseDevice();
    DestroyDeviceSystem();
    DestroyRender();
  }

  // Creates the device and applies the defaults, as start-up does, for a window of the given size.
  void StartDevice(int iWidth = 1366, int iHeight = 768) {
    m_pSystem->SetClientSize(iWidth, iHeight);
    ASSERT_TRUE(CreateDevice(&m_iWindow));
    m_pDevice = m_pSystem->GetDevice();
    g_pRender->SetFullViewport(0, 0, iWidth, iHeight);
    g_pRender->SetHardwareDefaults();
  }

  // The calls recorded since a mark.
  size_t Mark() const { return m_pLog->size(); }
  std::vector<tDeviceCall> CallsSince(size_t uMark) const {
    return std::vector<tDeviceCall>(m_pLog->begin() + static_cast<long>(uMark), m_pLog->end());
  }
  int CountSince(size_t uMark, tDeviceCallKind eKind) const {
    const auto calls = CallsSince(uMark);
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const tDeviceCall& call) { return call.m_eKind == eKind; }));
  }

  static inline std::vector<int> s_vSleeps;
  cScopedRecordingLog m_Log;
  int m_iWindow = 0;  // stands for the native window
  cRecordingDeviceSystem* m_pSystem = nullptr;
  cRecordingDevice* m_pDevice = nullptr;
  std::shared_ptr<tDeviceCallLog> m_pLog;
};

}  // namespace qel::test
