#include "engine/render/Render.h"

#include <chrono>
#include <iterator>
#include <thread>

#include "engine/util/Log.h"

// The renderer's life, its device's creation, loss and reset, and the frame.
namespace qel {

cRender* g_pRender = nullptr;

namespace {

constexpr int kDeviceCheckSleepMs = 100;  // pause before each device test while the device is lost
constexpr uint32_t kCreationBehaviours[] = {kHardwareVertexProcessing, kMixedVertexProcessing,
                                            kSoftwareVertexProcessing};

cDeviceSystem* s_pDeviceSystem = nullptr;

void SleepMilliseconds(int iMilliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(iMilliseconds));
}

// The back buffer follows the desktop: 32-bit colour without a depth buffer, or 16-bit colour with one.
void ApplyDisplayMode(const tDisplayMode& mode, tPresentParams& params) {
  const bool bTrueColour = mode.m_iBitsPerPixel == 32;
  params.m_eBackBufferFormat = bTrueColour ? kFormatA8R8G8B8 : kFormatR5G6B5;
  params.m_bAutoDepthStencil = !bTrueColour;
  params.m_eDepthStencilFormat = bTrueColour ? kFormatUnknown : kFormatD16;
}

// Our devices keep their own depth buffer with the back buffer, so there is no extra surface to make.
void RecreateDepthStencil(const tPresentParams& params) {
  if (!params.m_bAutoDepthStencil) LogInfo("DX8", "Depth&stencil surface not used");
}

}  // namespace

cRender::cRender() : m_pSleep(SleepMilliseconds) {}

cRender::~cRender() {
  ReleaseDevice();
  LogInfo("cRender", "Destroyed.");
}

void cRender::AttachDevice(cDevice* pDevice, const tPresentParams& params) {
  ReleaseDevice();
  m_pDevice = pDevice;
  m_Params = params;
}

void cRender::ReleaseDevice() {
  delete m_pDevice;
  m_pDevice = nullptr;
  for (tStageCache& stage : m_aStages) stage.m_pTexture = nullptr;
  m_DeviceViewport.reset();
  m_bClipActive = false;
}

bool cRender::Begin() {
  if (!m_pDevice) return false;
  if (m_bDeviceCheck) {
    m_pSleep(kDeviceCheckSleepMs);
    const int iResult = m_pDevice->TestCooperativeLevel();
    if (iResult == kDeviceLost) {
      LogInfo("DX8", "Begin. TestCooperativeLevel return 'device lost'");
      return false;
    }
    if (iResult == kDeviceNotReset || m_bResetNeeded) {
      m_bResetNeeded = false;
      LogInfo("DX8", "Begin. TestCooperativeLevel return 'device not reset'");
      ResetDevice();
      return false;  // the check stays set: the next frame tests again
    }
    if (iResult != kDeviceOk) {
      LogWarning("DX8", "Begin. TestCooperativeLevel return code: 0x%08X", iResult);
      return false;
    }
    m_bDeviceCheck = false;
  }
  const int iResult = m_pDevice->BeginScene();
  if (iResult != kDeviceOk) {
    LogWarning("DX8", "Begin. BeginScene failed. Return code: 0x%08X", iResult);
    return false;
  }
  return true;
}

// Resets the device to the window's current size and the desktop's current format; the managed
// textures survive, so only the states are set again.
void cRender::ResetDevice() {
  tDisplayMode mode;
  if (s_pDeviceSystem && s_pDeviceSystem->GetDisplayMode(mode)) ApplyDisplayMode(mode, m_Params);
  const int iResult = m_pDevice->Reset(m_Params);
  if (iResult != kDeviceOk) {
    LogWarning("DX8", "Begin. Reset failed. Return code: 0x%08X", iResult);
    return;
  }
  RecreateDepthStencil(m_Params);
  SetHardwareDefaults();
}

void cRender::End() {
  if (!m_pDevice) return;
  const int iResult = m_pDevice->EndScene();
  if (iResult != kDeviceOk) LogWarning("cRender", "End. EndScene failed. Return code: 0x%08X", iResult);
}

void cRender::SwapBuffers() {
  if (!m_pDevice) return;
  const int iResult = m_pDevice->Present();
  if (iResult == kDeviceLost) {
    LogInfo("cRender", "SwapBuffers. Device lost");
    m_bDeviceCheck = true;
  } else if (iResult != kDeviceOk) {
    LogWarning("cRender", "SwapBuffers. Present failed. Return code: 0x%08X", iResult);
  }
}

void cRender::SetSwapInterval(int iInterval) {
  m_Params.m_iSwapInterval = iInterval;
  if (m_pDevice) m_bDeviceCheck = m_bResetNeeded = true;
}

void cRender::ResetFrameCounters() { m_Frame = tFrameCounters(); }

void cRender::SnapshotFrameCounters() { m_LastFrame = m_Frame; }

// Module functions.

void CreateRender() {
  if (g_pRender)
    LogWarning("CreateRender", "Already exist");
  else
    g_pRender = new cRender;
  LogInfo("CreateRender", "Ok");
}

void DestroyRender() {
  delete g_pRender;
  g_pRender = nullptr;
  LogInfo("DestroyRender", "Ok");
}

bool LoadDeviceSystem(cDeviceSystem* pSystem) {
  delete s_pDeviceSystem;
  s_pDeviceSystem = pSystem;
  return pSystem != nullptr;
}

bool CreateDevice(void* pWindow) {
  tDisplayMode mode;
  if (!g_pRender || !s_pDeviceSystem || !s_pDeviceSystem->GetDisplayMode(mode)) return false;
  tPresentParams params;
  params.m_pWindow = pWindow;
  params.m_iSwapInterval = g_pRender->GetPresentParams().m_iSwapInterval;
  ApplyDisplayMode(mode, params);

  cDevice* pDevice = nullptr;
  for (int iAttempt = 0; iAttempt < static_cast<int>(std::size(kCreationBehaviours)) && !pDevice;
       ++iAttempt) {
    LogInfo("  DX8", "Attempt #%i to create Direct3D device", iAttempt);
    if (s_pDeviceSystem->CreateDevice(params, kCreationBehaviours[iAttempt], &pDevice) != kDeviceOk) {
      delete pDevice;
      pDevice = nullptr;
    }
  }
  if (!pDevice) {
    LogError("DX8", "Was not able to create Direct3D8 device");
    return false;
  }
  RecreateDepthStencil(params);
  g_pRender->AttachDevice(pDevice, params);
  return true;
}

void DestroyDeviceSystem() {
  if (g_pRender && g_pRender->HasDevice()) {
    LogWarning("DX8", "DX8Destroy(). Device not freed!");
    g_pRender->ReleaseDevice();  // a device must not outlive its library
  }
  delete s_pDeviceSystem;
  s_pDeviceSystem = nullptr;
}

}  // namespace qel
