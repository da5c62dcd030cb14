#pragma once
// The renderer: a thin stateful layer over the device that caches every state it sets, so a state
// reaches the device only when it changes. It maps the 1366 x 768 virtual screen onto any window shape
// with side bars, survives lost devices and resets, and draws triangle lists from memory.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/BlendMode.h"
#include "engine/render/Device.h"
#include "engine/util/Matrix.h"
#include "engine/render/VirtualScreen.h"

namespace qel {

// A rectangle in back-buffer pixels with its origin at the bottom-left corner.
struct tPixelRect {
  int m_iX = 0;
  int m_iY = 0;
  int m_iWidth = 0;
  int m_iHeight = 0;

  bool IsEmpty() const { return m_iWidth < 1 || m_iHeight < 1; }
  bool operator==(const tPixelRect& other) const = default;
};

// The layout of the vertices drawn: position, normal, colour, then 0 to 4 texture coordinates.
struct tVertexFormat {
  bool m_bPosition = false;
  bool m_bNormal = false;
  bool m_bColour = false;
  int m_iTexCoords = 0;

  bool IsEmpty() const { return !m_bPosition && !m_bNormal && !m_bColour && m_iTexCoords == 0; }
  int GetSize() const { return GetFvfStride(GetFvf()); }
  uint32_t GetFvf() const;
  bool operator==(const tVertexFormat& other) const = default;
};

// The sprite vertex: x, y, z, ARGB colour, u, v (24 bytes).
inline constexpr tVertexFormat kSpriteVertexFormat{true, false, true, 2};

// Filter kinds of a bound texture.
enum tFilterKind : int {
  kFilterKindPoint = 0,
  kFilterKindLinear = 1,    // single-level textures
  kFilterKindMipPoint = 2,  // mipmapped textures: nearest level
  kFilterKindTrilinear = 3,
};

// A device texture as the renderer binds it, made by cRender::CreateTexture.
struct tDeviceTexture {
  cDeviceTexture* m_pTexture = nullptr;
  int m_iFilter = kFilterKindLinear;
  uint32_t m_uAddress = kAddressWrap;  // U, V and W
};

struct tFrameCounters {
  int m_iVertices = 0;
  int m_iPrimitives = 0;
  int m_iDrawCalls = 0;
};

class cRender {
 public:
  using tSleepFunction = void (*)(int iMilliseconds);

  cRender();
  ~cRender();

  // Frame: Begin returns whether the frame may be drawn (false while the device is lost).
  bool Begin();
  void End();
  void SwapBuffers();

  // Viewports in back-buffer pixels, origin bottom-left. A width or height below 1 restores the full
  // viewport.
  void SetViewport(int x, int y, int iWidth, int iHeight);
  void SetFullViewport(int x, int y, int iWidth, int iHeight);  // from cGame::Resize
  const tPixelRect& GetFullViewport() const { return m_FullViewport; }

  // 2-D drawing: x from 0 to fWidth (with bars: the visible part of the virtual screen), y from 0 to
  // fHeight upwards, sprite vertices, texture v growing upwards.
  void Begin2D(float fWidth, float fHeight, bool bBars);
  void GetVisibleRangeX(int& iLeft, int& iRight) const;
  // Cuts drawing to a rectangle in the current 2-D units; an empty one ends the cut.
  void SetClipRect(float x, float y, float fWidth, float fHeight);

  // iKind: kTransformProjection, kTransformView, kTransformWorld or kTransformTexture0 (the current
  // stage's texture transform).
  void SetTransform(const Matrix4& matrix, int iKind);
  const Matrix4& GetTransform(int iKind) const;

  void SetHardwareDefaults();
  void SetSoftwareDefaults();

  // Blend factors (tBlend); a factor of 0 turns blending off.
  void SetBlend(uint32_t uSource, uint32_t uDestination);
  // A blend mode (tBlendMode; any other number turns blending off) and the alpha test's reference.
  void SetBlendMode(int iMode, float fAlphaReference = 0.0f);
  // Pixels whose alpha is not above trunc(reference x 255) are discarded; 0 turns the test off.
  void SetAlphaTest(float fReference);
  void SetVertexFormat(const tVertexFormat& format);
  const tVertexFormat& GetVertexFormat() const { return m_VertexFormat; }
  void SetTexture(const tDeviceTexture* pTexture);  // null unbinds
  // ARGB multiplied into everything drawn afterwards; 0xFFFFFFFF restores plain drawing.
  void SetTextureFactor(uint32_t uArgb);
  // The material of lit drawing; the game draws unlit, so it has no visible effect.
  void SetMaterialColor(float r, float g, float b, float a);

  void DrawPrimitives(int iPrimitives, int iVertices, const void* pData);
  void DrawTextured(const tDeviceTexture* pTexture, int iPrimitives, int iVertices, const void* pData);

  // Clears the colour of the current viewport to the clear colour.
  void Clear();
  void Clear(float r, float g, float b, float a);  // sets the clear colour, then clears
  void SetClearColor(uint32_t uArgb);
  uint32_t GetClearColor() const { return m_uClearColour; }

  // The last presented picture of the window: red, green, blue bytes, rows from the bottom up, and
  // its rectangle in client pixels. False without one.
  bool CaptureFrontBuffer(tPixelRect& rect, std::vector<uint8_t>& vRgb);

  // Managed textures: iLevels 1 for one level, 0 for a full mipmap chain (the filter kind follows).
  // Null when the device cannot make it.
  tDeviceTexture* CreateTexture(int iWidth, int iHeight, tFormat eFormat, int iLevels, uint32_t uAddress);
  void ReleaseTexture(tDeviceTexture* pTexture);

  // Flags set by the shell: a resize sets both, a display change sets the check and clears reset.
  void SetDeviceCheck(bool bCheck) { m_bDeviceCheck = bCheck; }
  void SetResetNeeded(bool bReset) { m_bResetNeeded = bReset; }
  bool GetDeviceCheck() const { return m_bDeviceCheck; }
  bool GetResetNeeded() const { return m_bResetNeeded; }

  // Counters of the frame being drawn and of the last finished frame.
  void ResetFrameCounters();
  void SnapshotFrameCounters();
  const tFrameCounters& GetFrameCounters() const { return m_Frame; }
  const tFrameCounters& GetLastFrameCounters() const { return m_LastFrame; }

  void ReleaseDevice();
  bool HasDevice() const { return m_pDevice != nullptr; }
  cDevice* GetDevice() const { return m_pDevice; }
  const tPresentParams& GetPresentParams() const { return m_Params; }

  // Display refreshes a present waits for (0: none); a device in use is reset to it by the next Begin.
  void SetSwapInterval(int iInterval);

  // What Begin sleeps with while it checks the device (tests pass one that does not wait).
  void SetSleepFunction(tSleepFunction pSleep) { m_pSleep = pSleep; }

 private:
  struct tStageCache {
    cDeviceTexture* m_pTexture = nullptr;
    std::optional<uint32_t> m_aStates[kStageStateCount];
  };

  friend bool CreateDevice(void* pWindow);
  void AttachDevice(cDevice* pDevice, const tPresentParams& params);
  void ResetDevice();

  void SendRenderState(tRenderState eState, uint32_t uValue);
  void ForceRenderState(tRenderState eState, uint32_t uValue);
  void SendStageState(tStageState eState, uint32_t uValue);
  void SendStageOps(const uint32_t (&aOps)[6]);
  void SendDeviceViewport(const tViewport& viewport);
  void SendTransform(int iKind, const Matrix4& matrix);
  tViewport ToDeviceViewport(const tPixelRect& rect) const;
  tPixelRect GetEffectiveViewport() const;
  int GetTransformSlot(int iKind) const;
  void ForgetTexture(const cDeviceTexture* pTexture);

  cDevice* m_pDevice = nullptr;
  tPresentParams m_Params;
  uint32_t m_uClearColour = 0;
  uint32_t m_uClearStencil = 0;

  tPixelRect m_FullViewport;
  tPixelRect m_Viewport;  // the last explicit viewport; empty when the full one is in use
  std::optional<tViewport> m_DeviceViewport;

  Matrix4 m_amTransforms[kTransformCount];  // as last set, by device transform slot

  tVertexFormat m_VertexFormat;
  tFrameCounters m_Frame;
  tFrameCounters m_LastFrame;

  std::optional<uint32_t> m_aRenderStates[kRenderStateCount];
  tStageCache m_aStages[kMaxTextureStages];
  int m_iCurrentStage = 0;  // the stage that texture calls address; only stage 0 is used
  std::optional<tMaterial> m_Material;

  bool m_bClipActive = false;
  Matrix4 m_mSavedProjection;
  tViewport m_SavedViewport;

  bool m_bDeviceCheck = false;
  bool m_bResetNeeded = false;
  tSleepFunction m_pSleep;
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
