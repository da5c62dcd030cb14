#include "engine/render/Render.h"

// Provisional: a renderer without a device, until the renderer lands.
namespace qel {

cRender* g_pRender = nullptr;

bool cRender::Begin() { return false; }
void cRender::End() {}
void cRender::SwapBuffers() {}
void cRender::SetViewport(int, int, int, int) {}
void cRender::SetFullViewport(int, int, int, int) {}
void cRender::SetHardwareDefaults() {}
void cRender::SetSoftwareDefaults() {}
void cRender::Clear(float, float, float, float) {}
void cRender::SetClearColor(uint32_t) {}
void cRender::SetDeviceCheck(bool) {}
void cRender::SetResetNeeded(bool) {}
void cRender::ResetFrameCounters() {}
void cRender::SnapshotFrameCounters() {}
void cRender::ReleaseDevice() {}
bool cRender::HasDevice() const { return false; }

void CreateRender() { if (!g_pRender) g_pRender = new cRender; }
void DestroyRender() { delete g_pRender; g_pRender = nullptr; }

bool LoadDeviceSystem(cDeviceSystem* pSystem) { delete pSystem; return pSystem != nullptr; }
bool CreateDevice(void*) { return false; }
void DestroyDeviceSystem() {}

}  // namespace qel
