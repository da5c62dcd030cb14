#pragma once
// The graphics device interface under the renderer: the operations, states and result codes the
// renderer needs, implemented over OpenGL (render/gl) and by a recording device for tests.
// (Contract: the renderer's developer extends this file; the names below stay.)
//
// Conventions of every device: viewports are in back-buffer pixels from the top-left corner, the
// projection maps z to 0..1, pixel centres lie on whole coordinates, texture rows are stored top row
// first, and a device reset puts every state back to its default while textures survive.
#include <cstdint>
#include <vector>

#include "engine/util/Matrix.h"

namespace qel {

class cDevice;

// Result codes of device calls.
enum tDeviceResult : int {
  kDeviceOk = 0,
  kDeviceLost = 1,      // the device is lost and cannot be reset yet
  kDeviceNotReset = 2,  // the device can be reset now
  kDeviceFailed = 3,    // any other failure
};

// Pixel formats of textures and back buffers. The 32-bit formats lie in memory as bytes B, G, R, A
// (a 0xAARRGGBB value on a little-endian machine); the 16-bit ones as one 16-bit value each, red in
// the high bits.
enum tFormat : int {
  kFormatUnknown = 0,
  kFormatA8R8G8B8 = 1,
  kFormatX8R8G8B8 = 2,  // the fourth byte is kept but reads as opaque
  kFormatR5G6B5 = 3,
  kFormatA4R4G4B4 = 4,
  kFormatA1R5G5B5 = 5,
  kFormatL8 = 6,    // grey, read as (L, L, L, 1)
  kFormatA8L8 = 7,  // bytes L, A, read as (L, L, L, A)
  kFormatDXT1 = 8,  // 4 x 4 blocks of 8 bytes
  kFormatDXT3 = 9,  // 4 x 4 blocks of 16 bytes
  kFormatDXT5 = 10,
  kFormatD16 = 11,  // 16-bit depth buffer
};

bool IsCompressedFormat(tFormat eFormat);
int GetFormatPixelBytes(tFormat eFormat);                        // 0 for block formats
int GetLevelPitch(tFormat eFormat, int iWidth);                  // bytes of a row (of blocks)
int GetLevelByteSize(tFormat eFormat, int iWidth, int iHeight);  // bytes of one level
int GetFullMipCount(int iWidth, int iHeight);                    // levels down to 1 x 1

struct tDisplayMode {
  int m_iWidth = 0;
  int m_iHeight = 0;
  int m_iBitsPerPixel = 32;
};

// What a device is created with (the window is the platform's native window, opaque here).
struct tPresentParams {
  void* m_pWindow = nullptr;
  int m_iBackBufferWidth = 0;  // 0: the window's client size
  int m_iBackBufferHeight = 0;
  bool m_bAutoDepthStencil = false;
  tFormat m_eBackBufferFormat = kFormatA8R8G8B8;
  tFormat m_eDepthStencilFormat = tFormat::kFormatUnknown;
  int m_iSwapInterval = 1;  // refreshes per present: 1 waits for the display, 0 presents at once
};

// Vertex-processing modes tried in turn when a device is created.
enum tBehaviour : uint32_t {
  kSoftwareVertexProcessing = 0x20,
  kHardwareVertexProcessing = 0x40,
  kMixedVertexProcessing = 0x80,
};

// Render states and their values.
enum tRenderState : int {
  kRsZEnable = 0,
  kRsZWriteEnable,
  kRsZFunc,     // tCompare
  kRsCullMode,  // tCull
  kRsLighting,  // stored only: the game never lights
  kRsAlphaBlendEnable,
  kRsSrcBlend,   // tBlend
  kRsDestBlend,  // tBlend
  kRsBlendOp,    // tBlendOp
  kRsAlphaTestEnable,
  kRsAlphaFunc,      // tCompare
  kRsAlphaRef,       // 0..255
  kRsTextureFactor,  // ARGB
  kRenderStateCount
};

enum tCull : uint32_t { kCullNone = 1, kCullClockwise = 2, kCullCounterClockwise = 3 };

enum tCompare : uint32_t {
  kCmpNever = 1,
  kCmpLess = 2,
  kCmpEqual = 3,
  kCmpLessEqual = 4,
  kCmpGreater = 5,
  kCmpNotEqual = 6,
  kCmpGreaterEqual = 7,
  kCmpAlways = 8,
};

enum tBlend : uint32_t {
  kBlendZero = 1,
  kBlendOne = 2,
  kBlendSrcColor = 3,
  kBlendInvSrcColor = 4,
  kBlendSrcAlpha = 5,
  kBlendInvSrcAlpha = 6,
  kBlendDestAlpha = 7,
  kBlendInvDestAlpha = 8,
  kBlendDestColor = 9,
  kBlendInvDestColor = 10,
  kBlendSrcAlphaSat = 11,
};

enum tBlendOp : uint32_t {
  kBlendOpAdd = 1,
  kBlendOpSubtract = 2,
  kBlendOpRevSubtract = 3,
  kBlendOpMin = 4,
  kBlendOpMax = 5,
};

// Texture-stage states. Only stage 0 draws; the states of further stages are kept and ignored.
constexpr int kMaxTextureStages = 4;  // stages whose states a device keeps
constexpr bool IsTextureStage(int iStage) { return iStage >= 0 && iStage < kMaxTextureStages; }

enum tStageState : int {
  kTssColorOp = 0,  // tTextureOp
  kTssColorArg1,    // tTextureArg
  kTssColorArg2,
  kTssAlphaOp,
  kTssAlphaArg1,
  kTssAlphaArg2,
  kTssMinFilter,  // tFilter
  kTssMagFilter,
  kTssMipFilter,
  kTssAddressU,  // tAddress
  kTssAddressV,
  kTssAddressW,
  kTssTextureTransformFlags,  // tTextureTransformFlags
  kStageStateCount
};

enum tTextureOp : uint32_t {
  kTopDisable = 1,  // the stage passes the vertex colour on
  kTopSelectArg1 = 2,
  kTopSelectArg2 = 3,
  kTopModulate = 4,
  kTopModulate2x = 5,
  kTopModulate4x = 6,
  kTopAdd = 7,
  kTopAddSigned = 8,
  kTopAddSigned2x = 9,
  kTopSubtract = 10,
};

// Arguments: one source, optionally with the modifier bits.
enum tTextureArg : uint32_t {
  kTaDiffuse = 0,  // the vertex colour
  kTaCurrent = 1,  // the previous stage's result: the vertex colour on stage 0
  kTaTexture = 2,  // the stage's texture; opaque white when none is bound
  kTaTFactor = 3,  // the texture factor render state
  kTaSelectMask = 0x0F,
  kTaComplement = 0x10,      // 1 - value
  kTaAlphaReplicate = 0x20,  // the alpha in every channel
};

enum tFilter : uint32_t { kFilterNone = 0, kFilterPoint = 1, kFilterLinear = 2 };

enum tAddress : uint32_t { kAddressWrap = 1, kAddressMirror = 2, kAddressClamp = 3, kAddressBorder = 4 };

// How texture coordinates go through the stage's texture transform: off, or the count of output
// coordinates used. Two-dimensional coordinates enter the transform as (u, v, 1, 0).
enum tTextureTransformFlags : uint32_t {
  kTtffDisable = 0,
  kTtffCount1 = 1,
  kTtffCount2 = 2,
  kTtffCount3 = 3,
  kTtffCount4 = 4,
};

// The default value of every state after creation and reset.
uint32_t GetDefaultRenderState(tRenderState eState, bool bAutoDepthStencil);
uint32_t GetDefaultStageState(int iStage, tStageState eState);

// Transform slots; texture stage n uses kTransformTexture0 + n.
enum tTransformKind : int {
  kTransformProjection = 0,
  kTransformView = 1,
  kTransformWorld = 2,
  kTransformTexture0 = 3,
  kTransformCount = kTransformTexture0 + kMaxTextureStages
};

// Vertex format flags: position (3 floats), normal (3 floats), colour (ARGB), then one set of 0 to 4
// texture coordinates (floats), in that order in memory.
enum tFvf : uint32_t {
  kFvfPosition = 0x002,
  kFvfNormal = 0x010,
  kFvfDiffuse = 0x040,
  kFvfTexCoordShift = 8,  // bits 8 to 10: the texture coordinate count
};
constexpr uint32_t FvfTexCoords(int iCount) { return static_cast<uint32_t>(iCount) << kFvfTexCoordShift; }
constexpr int GetFvfTexCoords(uint32_t uFvf) { return static_cast<int>((uFvf >> kFvfTexCoordShift) & 7); }
int GetFvfStride(uint32_t uFvf);  // bytes of one vertex

enum tClearFlags : uint32_t { kClearTarget = 1, kClearZBuffer = 2, kClearStencil = 4 };

// A viewport in back-buffer pixels, from the top-left corner.
struct tViewport {
  int m_iX = 0;
  int m_iY = 0;
  int m_iWidth = 0;
  int m_iHeight = 0;
  float m_fMinZ = 0.0f;
  float m_fMaxZ = 1.0f;

  bool operator==(const tViewport& other) const = default;
};

// Colours as red, green, blue, alpha in 0..1.
struct tMaterial {
  float m_aDiffuse[4] = {};
  float m_aAmbient[4] = {};
  float m_aSpecular[4] = {};
  float m_aEmissive[4] = {};
  float m_fPower = 0.0f;

  bool operator==(const tMaterial& other) const = default;
};

enum tLockFlags : uint32_t {
  kLockReadOnly = 0x10,   // the level is not written back on unlock
  kLockDiscard = 0x2000,  // the old contents are not wanted: the level is not read first
};

struct tLockedRect {
  uint8_t* m_pBits = nullptr;
  int m_iPitch = 0;  // bytes from one row (of blocks) to the next
};

// A texture in the device's managed pool: it survives device resets. One level is locked at a time;
// a locked level holds its current pixels unless locked with kLockDiscard.
class cDeviceTexture {
 public:
  cDeviceTexture(int iWidth, int iHeight, int iLevels, tFormat eFormat)
      : m_iWidth(iWidth), m_iHeight(iHeight), m_iLevels(iLevels), m_eFormat(eFormat) {}
  virtual ~cDeviceTexture() = default;

  virtual int LockRect(int iLevel, tLockedRect& locked, uint32_t uFlags) = 0;
  virtual int UnlockRect(int iLevel) = 0;

  int GetWidth() const { return m_iWidth; }
  int GetHeight() const { return m_iHeight; }
  int GetLevelCount() const { return m_iLevels; }
  tFormat GetFormat() const { return m_eFormat; }
  // Size of a level: the size shifted right by the level, at least 1; false for a level out of range.
  bool GetLevelSize(int iLevel, int& iWidth, int& iHeight) const;

 private:
  int m_iWidth;
  int m_iHeight;
  int m_iLevels;
  tFormat m_eFormat;
};

// A device on one window. Every operation returns a tDeviceResult.
class cDevice {
 public:
  virtual ~cDevice() = default;

  virtual int TestCooperativeLevel() = 0;
  virtual int Reset(const tPresentParams& params) = 0;

  virtual int BeginScene() = 0;
  virtual int EndScene() = 0;
  virtual int Present() = 0;
  virtual int Clear(uint32_t uFlags, uint32_t uColour, float fZ, uint32_t uStencil) = 0;

  virtual int SetViewport(const tViewport& viewport) = 0;
  virtual int SetTransform(int iKind, const Matrix4& matrix) = 0;
  virtual int SetRenderState(tRenderState eState, uint32_t uValue) = 0;
  virtual int SetTextureStageState(int iStage, tStageState eState, uint32_t uValue) = 0;
  virtual int SetMaterial(const tMaterial& material) = 0;
  virtual int SetTexture(int iStage, cDeviceTexture* pTexture) = 0;
  virtual int SetVertexFormat(uint32_t uFvf) = 0;

  // Draws a triangle list from memory: 3 vertices a triangle, iStride bytes apart.
  virtual int DrawTriangleList(int iTriangleCount, const void* pVertices, int iStride) = 0;

  // A managed texture; iLevels 0 makes the full mipmap chain. The caller deletes it.
  virtual int CreateTexture(int iWidth, int iHeight, int iLevels, tFormat eFormat,
                            cDeviceTexture** ppTexture) = 0;

  // The last presented picture as red, green, blue bytes, rows from the bottom up.
  virtual int CaptureFrontBuffer(std::vector<uint8_t>& vRgb, int& iWidth, int& iHeight) = 0;
};

// The device library: loaded once, makes devices. The caller deletes what it makes.
class cDeviceSystem {
 public:
  virtual ~cDeviceSystem() = default;
  virtual bool GetDisplayMode(tDisplayMode& mode) = 0;
  virtual int CreateDevice(const tPresentParams& params, uint32_t uBehaviour, cDevice** ppDevice) = 0;
};

}  // namespace qel
