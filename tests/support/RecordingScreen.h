#pragma once
// A recording device of the virtual screen's size under the renderer, for tests that look at what a
// frame sends to the device: its calls are logged, and the view of a plain frame is known.
#include <memory>

#include "engine/render/Render.h"
#include "engine/render/recording/RecordingDevice.h"

namespace qel::test {

// The device is made ready for drawing; the log holds every call from then on. Null on failure.
inline std::shared_ptr<tDeviceCallLog> StartRecordingScreen() {
  auto* pSystem = new cRecordingDeviceSystem;
  std::shared_ptr<tDeviceCallLog> pCalls = pSystem->GetLog();
  int iWindow = 0;
  if (!LoadDeviceSystem(pSystem)) return nullptr;
  pSystem->SetClientSize(1366, 768);
  if (!CreateDevice(&iWindow)) return nullptr;
  g_pRender->SetFullViewport(0, 0, 1366, 768);
  g_pRender->SetHardwareDefaults();
  return pCalls;
}

// The view the GUI draws a window under when nothing scales it: half a pixel over.
inline Matrix4 PlainScreenView() { return Matrix4().Translation(-0.5f, 0.5f, 0.0f); }

}  // namespace qel::test
