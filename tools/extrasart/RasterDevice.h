#pragma once
// A device that draws for real, in memory: the recording device keeps the states and the textures'
// pixels, and this one rasterises every triangle list into a back buffer of its own the way the
// OpenGL device shades (the texture stage's colour and alpha operations, the alpha test, blending),
// pixel centres on whole coordinates. Pure arithmetic, so the same frame gives the same bytes on
// every machine; the level pictures are drawn on it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/recording/RecordingDevice.h"

namespace extrasart {

class cRasterDevice : public qel::cRecordingDevice {
 public:
  cRasterDevice(std::shared_ptr<qel::tDeviceCallLog> pLog, const qel::tPresentParams& params, int iWidth,
                int iHeight);

  int Reset(const qel::tPresentParams& params) override;
  int Present() override;
  int Clear(uint32_t uFlags, uint32_t uColour, float fZ, uint32_t uStencil) override;
  int DrawTriangleList(int iTriangleCount, const void* pVertices, int iStride) override;
  int CaptureFrontBuffer(std::vector<uint8_t>& vRgb, int& iWidth, int& iHeight) override;

 private:
  struct tVertex {
    float x, y;        // back-buffer pixels from the top-left corner
    float r, g, b, a;  // 0..1
    float u, v;
  };

  tVertex ReadVertex(const uint8_t* pVertex, const qel::Matrix4& transform) const;
  void DrawTriangle(const tVertex& v0, const tVertex& v1, const tVertex& v2);
  void ShadePixel(int x, int y, const tVertex& at);

  int m_iWidth;
  int m_iHeight;
  std::vector<uint32_t> m_vBack;   // ARGB, rows from the top
  std::vector<uint32_t> m_vFront;  // the last presented frame
};

// Makes raster devices of a fixed client size.
class cRasterDeviceSystem : public qel::cDeviceSystem {
 public:
  cRasterDeviceSystem(int iWidth, int iHeight);

  bool GetDisplayMode(qel::tDisplayMode& mode) override;
  int CreateDevice(const qel::tPresentParams& params, uint32_t uBehaviour, qel::cDevice** ppDevice) override;

  // The calls the devices record, which the tool empties between frames.
  std::shared_ptr<qel::tDeviceCallLog> GetLog() const { return m_pLog; }

 private:
  std::shared_ptr<qel::tDeviceCallLog> m_pLog;
  int m_iWidth;
  int m_iHeight;
};

}  // namespace extrasart
