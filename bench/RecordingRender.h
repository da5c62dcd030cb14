#pragma once
// The renderer on a recording device, set up as start-up does, for the benchmarks that step and
// draw scenes; released at the end of the benchmark.
#include "engine/render/Render.h"
#include "engine/render/Texture.h"
#include "engine/render/recording/RecordingDevice.h"

class cRecordingRender {
 public:
  cRecordingRender(int iWidth, int iHeight) {
    qel::CreateRender();
    m_pSystem = new qel::cRecordingDeviceSystem;
    qel::LoadDeviceSystem(m_pSystem);
    m_bReady = qel::CreateDevice(&m_iWindow);
    if (!m_bReady) return;
    qel::g_pRender->SetFullViewport(0, 0, iWidth, iHeight);
    qel::g_pRender->SetHardwareDefaults();
  }
  ~cRecordingRender() {
    qel::ClearTextureMap();
    qel::g_pRender->ReleaseDevice();
    qel::DestroyDeviceSystem();
    qel::DestroyRender();
  }
  cRecordingRender(const cRecordingRender&) = delete;
  cRecordingRender& operator=(const cRecordingRender&) = delete;

  bool IsReady() const { return m_bReady; }
  void ClearLog() { m_pSystem->GetLog()->clear(); }  // the log would grow without end

 private:
  int m_iWindow = 0;
  qel::cRecordingDeviceSystem* m_pSystem = nullptr;  // owned by the renderer once loaded
  bool m_bReady = false;
};
