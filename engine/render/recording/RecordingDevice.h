#pragma once
// A device and device system that draw nothing: they record every call with its arguments, keep the
// states they were given, hold texture memory so that locks work, fill their back buffer on clears,
// and fail on request (creation attempts, a lost device, a device not reset, a failed reset or any
// other call). Unit tests and benchmarks run the renderer on them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Device.h"

namespace qel {

enum tDeviceCallKind : int {
  kCallGetDisplayMode = 0,
  kCallCreateDevice,  // args: behaviour
  kCallTestCooperativeLevel,
  kCallReset,  // args: back-buffer width, height, format
  kCallBeginScene,
  kCallEndScene,
  kCallPresent,
  kCallClear,                 // args: flags, colour, stencil; value: z
  kCallSetViewport,           // viewport
  kCallSetTransform,          // args: kind; matrix
  kCallSetRenderState,        // args: state, value
  kCallSetTextureStageState,  // args: stage, state, value
  kCallSetMaterial,           // material
  kCallSetTexture,            // args: stage, texture id (0: none)
  kCallSetVertexFormat,       // args: vertex format flags
  kCallDrawTriangleList,      // args: triangle count, stride
  kCallCreateTexture,         // args: width, height, levels, format
  kCallLockRect,              // args: texture id, level, flags
  kCallUnlockRect,            // args: texture id, level
  kCallReleaseTexture,        // args: texture id
  kCallCaptureFrontBuffer,
  kCallKindCount
};

struct tDeviceCall {
  tDeviceCallKind m_eKind = kCallGetDisplayMode;
  uint32_t m_aArgs[4] = {};
  float m_fValue = 0.0f;
  Matrix4 m_mMatrix;
  tViewport m_Viewport;
  tMaterial m_Material;
  int m_iResult = kDeviceOk;
};

using tDeviceCallLog = std::vector<tDeviceCall>;

// One line for test output, such as "SetRenderState(6, 5) -> 0".
std::string DescribeCall(const tDeviceCall& call);

class cRecordingDevice;

// The texture: one byte block per level.
class cRecordingTexture : public cDeviceTexture {
 public:
  cRecordingTexture(cRecordingDevice* pDevice, uint32_t uId, int iWidth, int iHeight, int iLevels,
                    tFormat eFormat);
  ~cRecordingTexture() override;

  int LockRect(int iLevel, tLockedRect& locked, uint32_t uFlags) override;
  int UnlockRect(int iLevel) override;

  uint32_t GetId() const { return m_uId; }
  const std::vector<uint8_t>& GetLevel(int iLevel) const { return m_vLevels[iLevel]; }
  void Detach() { m_pDevice = nullptr; }

 private:
  cRecordingDevice* m_pDevice;
  uint32_t m_uId;
  std::vector<std::vector<uint8_t>> m_vLevels;
  int m_iLockedLevel = -1;
};

class cRecordingDevice : public cDevice {
 public:
  cRecordingDevice(std::shared_ptr<tDeviceCallLog> pLog, const tPresentParams& params, int iClientWidth,
                   int iClientHeight);
  ~cRecordingDevice() override;

  int TestCooperativeLevel() override;
  int Reset(const tPresentParams& params) override;
  int BeginScene() override;
  int EndScene() override;
  int Present() override;
  int Clear(uint32_t uFlags, uint32_t uColour, float fZ, uint32_t uStencil) override;
  int SetViewport(const tViewport& viewport) override;
  int SetTransform(int iKind, const Matrix4& matrix) override;
  int SetRenderState(tRenderState eState, uint32_t uValue) override;
  int SetTextureStageState(int iStage, tStageState eState, uint32_t uValue) override;
  int SetMaterial(const tMaterial& material) override;
  int SetTexture(int iStage, cDeviceTexture* pTexture) override;
  int SetVertexFormat(uint32_t uFvf) override;
  int DrawTriangleList(int iTriangleCount, const void* pVertices, int iStride) override;
  int CreateTexture(int iWidth, int iHeight, int iLevels, tFormat eFormat,
                    cDeviceTexture** ppTexture) override;
  int CaptureFrontBuffer(std::vector<uint8_t>& vRgb, int& iWidth, int& iHeight) override;

  // Failures on request. A lost device answers kDeviceLost until it is regained; then it answers
  // kDeviceNotReset until a reset succeeds.
  void LoseDevice();
  void RegainDevice();
  void SetResetResult(int iResult) { m_iResetResult = iResult; }
  void FailCalls(tDeviceCallKind eKind, int iResult) { m_FailedCalls[eKind] = iResult; }
  void SetClientSize(int iWidth, int iHeight);  // the window's size, taken by the next reset

  // The states as the device holds them.
  uint32_t GetRenderState(tRenderState eState) const { return m_aRenderStates[eState]; }
  uint32_t GetStageState(int iStage, tStageState eState) const { return m_aStageStates[iStage][eState]; }
  const Matrix4& GetTransform(int iKind) const { return m_aTransforms[iKind]; }
  const tViewport& GetViewport() const { return m_Viewport; }
  const tMaterial& GetMaterial() const { return m_Material; }
  cDeviceTexture* GetTexture(int iStage) const { return m_apTextures[iStage]; }
  uint32_t GetVertexFormat() const { return m_uFvf; }
  const tPresentParams& GetParams() const { return m_Params; }
  int GetBackBufferWidth() const { return m_iBackWidth; }
  int GetBackBufferHeight() const { return m_iBackHeight; }

  void OnTextureCall(tDeviceCallKind eKind, uint32_t uId, int iLevel, uint32_t uFlags, int iResult);
  void OnTextureDeleted(cRecordingTexture* pTexture);

 private:
  enum tCooperation { kOperational, kLost, kNotReset };

  int Record(tDeviceCall call);
  int FailureOf(tDeviceCallKind eKind) const;
  void ResetStates();

  std::shared_ptr<tDeviceCallLog> m_pLog;
  tPresentParams m_Params;
  int m_iClientWidth;
  int m_iClientHeight;
  int m_iBackWidth = 0;
  int m_iBackHeight = 0;
  std::vector<uint32_t> m_vBackBuffer;   // ARGB, rows from the top
  std::vector<uint32_t> m_vFrontBuffer;  // the last presented back buffer (presents swap the two)
  tCooperation m_eCooperation = kOperational;
  int m_iResetResult = kDeviceOk;
  std::map<tDeviceCallKind, int> m_FailedCalls;

  uint32_t m_aRenderStates[kRenderStateCount] = {};
  uint32_t m_aStageStates[kMaxTextureStages][kStageStateCount] = {};
  Matrix4 m_aTransforms[kTransformCount];
  tViewport m_Viewport;
  tMaterial m_Material;
  cDeviceTexture* m_apTextures[kMaxTextureStages] = {};
  uint32_t m_uFvf = 0;
  uint32_t m_uNextTextureId = 1;
  std::vector<cRecordingTexture*> m_vTextures;
};

class cRecordingDeviceSystem : public cDeviceSystem {
 public:
  cRecordingDeviceSystem();

  bool GetDisplayMode(tDisplayMode& mode) override;
  int CreateDevice(const tPresentParams& params, uint32_t uBehaviour, cDevice** ppDevice) override;

  void SetDisplayMode(const tDisplayMode& mode) { m_DisplayMode = mode; }
  void FailDisplayMode(bool bFail) { m_bFailDisplayMode = bFail; }
  void FailCreateAttempts(int iCount) { m_iFailedAttempts = iCount; }  // the next iCount creations fail
  void SetClientSize(int iWidth, int iHeight);

  // The calls of this system and of every device it made; the log outlives them.
  std::shared_ptr<tDeviceCallLog> GetLog() const { return m_pLog; }
  // The last device made (owned by whoever asked for it).
  cRecordingDevice* GetDevice() const { return m_pDevice; }

 private:
  std::shared_ptr<tDeviceCallLog> m_pLog;
  tDisplayMode m_DisplayMode;
  bool m_bFailDisplayMode = false;
  int m_iFailedAttempts = 0;
  int m_iClientWidth = 1366;  // window client size in pixels
  int m_iClientHeight = 768;
  cRecordingDevice* m_pDevice = nullptr;
};

}  // namespace qel
