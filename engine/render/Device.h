#pragma once
// The graphics device interface under the renderer: the operations, states and result codes the
// renderer needs, implemented over OpenGL (render/gl) and by a recording device for tests.
// (Contract: the renderer's developer extends this file; the names below stay.)
#include <cstdint>

namespace qel {

class cDevice;

// Result codes of device calls.
enum tDeviceResult : int {
  kDeviceOk = 0,
  kDeviceLost = 1,      // the device is lost and cannot be reset yet
  kDeviceNotReset = 2,  // the device can be reset now
  kDeviceFailed = 3,    // any other failure
};

struct tDisplayMode {
  int m_iWidth = 0;
  int m_iHeight = 0;
  int m_iBitsPerPixel = 32;
};

// What a device is created with (the window is the platform's native window, opaque here).
struct tPresentParams {
  void* m_pWindow = nullptr;
  int m_iBackBufferWidth = 0;   // 0: the window's client size
  int m_iBackBufferHeight = 0;
  bool m_bAutoDepthStencil = false;
};

// Vertex-processing modes tried in turn when a device is created.
enum tBehaviour : uint32_t {
  kSoftwareVertexProcessing = 0x20,
  kHardwareVertexProcessing = 0x40,
  kMixedVertexProcessing = 0x80,
};

// The device library: loaded once, makes devices.
class cDeviceSystem {
 public:
  virtual ~cDeviceSystem() = default;
  virtual bool GetDisplayMode(tDisplayMode& mode) = 0;
  virtual int CreateDevice(const tPresentParams& params, uint32_t uBehaviour, cDevice** ppDevice) = 0;
};

}  // namespace qel
