#pragma once
// The renderer: a thin stateful layer over the device that caches every state it sets.
// (Contract: the renderer's developer fills this class; the module functions below stay.)
#include "engine/render/Device.h"

namespace qel {

class cRender {
 public:
  // Frame: Begin returns whether the frame may be drawn (false while the device is lost).
  bool Begin();
  void End();
  void SwapBuffers();

  void SetViewport(int x, int y, int iWidth, int iHeight);
  void SetFullViewport(int x, int y, int iWidth, int iHeight);  // from cGame::Resize
  void SetHardwareDefaults();
  void SetSoftwareDefaults();
  void Clear(float r, float g, float b, float a);
  void SetClearColor(uint32_t uArgb);

  // Flags set by the shell: a resize sets both, a display change sets the check and clears reset.
  void SetDeviceCheck(bool bCheck);
  void SetResetNeeded(bool bReset);

  void ResetFrameCounters();
  void SnapshotFrameCounters();

  void ReleaseDevice();
  bool HasDevice() const;
};

extern cRender* g_pRender;

void CreateRender();
void DestroyRender();

// Device library and device, in the shell's start-up and shutdown order. LoadDeviceSystem takes
// ownership of the system (null: the library could not be loaded, and false is returned).
bool LoadDeviceSystem(cDeviceSystem* pSystem);
bool CreateDevice(void* pWindow);
void DestroyDeviceSystem();

}  // namespace qel
