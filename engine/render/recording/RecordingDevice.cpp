/*
 * Implements the device interface in memory and logs the calls made on it, so that they can be
 * examined afterwards. A method typically builds a tDeviceCall, settles its result, updates the
 * kept state and appends the call to a log shared by the system and the devices it creates.
 * Nothing is rasterised: pixels come only from Clear, move to the front buffer with Present and
 * are read by CaptureFrontBuffer. Losing the device and configured failures steer the results, and
 * failed calls are logged too.
 */
#include "engine/render/recording/RecordingDevice.h"

#include <algorithm>

namespace qel {

namespace {

// DescribeCall indexes this table with the call kind, so the order must follow tDeviceCallKind. A
// missing entry would still compile and leave a null pointer at the end.
const char* const kCallNames[kCallKindCount] = {"GetDisplayMode",
                                                "CreateDevice",
                                                "TestCooperativeLevel",
                                                "Reset",
                                                "BeginScene",
                                                "EndScene",
                                                "Present",
                                                "Clear",
                                                "SetViewport",
                                                "SetTransform",
                                                "SetRenderState",
                                                "SetTextureStageState",
                                                "SetMaterial",
                                                "SetTexture",
                                                "SetVertexFormat",
                                                "DrawTriangleList",
                                                "CreateTexture",
                                                "LockRect",
                                                "UnlockRect",
                                                "ReleaseTexture",
                                                "CaptureFrontBuffer"};

// Arguments are stored unsigned, so a stage of -1 is logged as 4294967295. The result keeps the
// struct's default, which methods such as SetMaterial return unchanged.
tDeviceCall MakeCall(tDeviceCallKind eKind, uint32_t a0 = 0, uint32_t a1 = 0, uint32_t a2 = 0,
                     uint32_t a3 = 0) {
  tDeviceCall call;
  call.m_eKind = eKind;
  call.m_aArgs[0] = a0;
  call.m_aArgs[1] = a1;
  call.m_aArgs[2] = a2;
  call.m_aArgs[3] = a3;
  return call;
}

}  // namespace

// Prints all four arguments whether or not the call uses them: binding texture 5 to stage 0 reads
// "SetTexture(0, 5, 0, 0) -> " and then the result. The depth value, viewport, matrix and material
// of a call are not in the text.
std::string DescribeCall(const tDeviceCall& call) {
  std::string sText = kCallNames[call.m_eKind];
  sText += "(";
  for (int i = 0; i < 4; ++i) {
    if (i) sText += ", ";
    sText += std::to_string(call.m_aArgs[i]);
  }
  return sText + ") -> " + std::to_string(call.m_iResult);
}

// Texture.

cRecordingTexture::cRecordingTexture(cRecordingDevice* pDevice, uint32_t uId, int iWidth, int iHeight,
                                     int iLevels, tFormat eFormat)
    : cDeviceTexture(iWidth, iHeight, iLevels, eFormat), m_pDevice(pDevice), m_uId(uId) {
  // Every level gets its own zeroed block up front. CreateTexture has already turned a level count
  // of 0 into the full chain.
  m_vLevels.resize(iLevels);
  for (int i = 0; i < iLevels; ++i) {
    int iLevelWidth = 1, iLevelHeight = 1;
    GetLevelSize(i, iLevelWidth, iLevelHeight);
    m_vLevels[i].assign(GetLevelByteSize(eFormat, iLevelWidth, iLevelHeight), 0);
  }
}

cRecordingTexture::~cRecordingTexture() {
  if (m_pDevice) m_pDevice->OnTextureDeleted(this);
}

// Hands out the level's own storage, not a copy, so writes take effect at once and the flags are
// merely logged. One level can be locked at a time; a refused lock leaves the caller's rectangle
// untouched but is still recorded. Without a device the lock works unrecorded.
int cRecordingTexture::LockRect(int iLevel, tLockedRect& locked, uint32_t uFlags) {
  int iWidth = 0, iHeight = 0;
  int iResult = kDeviceFailed;
  if (m_iLockedLevel < 0 && GetLevelSize(iLevel, iWidth, iHeight)) {
    m_iLockedLevel = iLevel;
    locked.m_pBits = m_vLevels[iLevel].data();
    locked.m_iPitch = GetLevelPitch(GetFormat(), iWidth);
    iResult = kDeviceOk;
  }
  if (m_pDevice) m_pDevice->OnTextureCall(kCallLockRect, m_uId, iLevel, uFlags, iResult);
  return iResult;
}

int cRecordingTexture::UnlockRect(int iLevel) {
  const int iResult = (iLevel == m_iLockedLevel) ? kDeviceOk : kDeviceFailed;
  if (iResult == kDeviceOk) m_iLockedLevel = -1;
  if (m_pDevice) m_pDevice->OnTextureCall(kCallUnlockRect, m_uId, iLevel, 0, iResult);
  return iResult;
}

// Device.

cRecordingDevice::cRecordingDevice(std::shared_ptr<tDeviceCallLog> pLog, const tPresentParams& params,
                                   int iClientWidth, int iClientHeight)
    : m_pLog(std::move(pLog)),
      m_Params(params),
      m_iClientWidth(iClientWidth),
      m_iClientHeight(iClientHeight) {
  ResetStates();
}

// The device lists its textures but does not delete them, so they may outlive it and must be told
// to let go of their pointer to it.
cRecordingDevice::~cRecordingDevice() {
  for (cRecordingTexture* pTexture : m_vTextures) pTexture->Detach();
}

// The log stores a copy, so the result has to be set before the call is passed in.
int cRecordingDevice::Record(tDeviceCall call) {
  m_pLog->push_back(call);
  return call.m_iResult;
}

// Looks up the result configured for this kind of call; a kind without an entry succeeds.
int cRecordingDevice::FailureOf(tDeviceCallKind eKind) const {
  const auto it = m_FailedCalls.find(eKind);
  return it == m_FailedCalls.end() ? kDeviceOk : it->second;
}

// Relies on m_Params being current, since the depth default and the buffer size come from it.
// Bindings are dropped, but the textures themselves and their contents survive.
void cRecordingDevice::ResetStates() {
  for (int i = 0; i < kRenderStateCount; ++i)
    m_aRenderStates[i] = GetDefaultRenderState(static_cast<tRenderState>(i), m_Params.m_bAutoDepthStencil);
  for (int iStage = 0; iStage < kMaxTextureStages; ++iStage) {
    for (int i = 0; i < kStageStateCount; ++i)
      m_aStageStates[iStage][i] = GetDefaultStageState(iStage, static_cast<tStageState>(i));
    m_apTextures[iStage] = nullptr;
  }
  for (Matrix4& matrix : m_aTransforms) matrix.Identity();
  m_Material = tMaterial();
  m_uFvf = 0;
  // Width and height fall back to the client size separately. Parameters of 0 by 0 with a client
  // area of 800 by 600 give 480000 pixels and a viewport covering them.
  m_iBackWidth = m_Params.m_iBackBufferWidth > 0 ? m_Params.m_iBackBufferWidth : m_iClientWidth;
  m_iBackHeight = m_Params.m_iBackBufferHeight > 0 ? m_Params.m_iBackBufferHeight : m_iClientHeight;
  m_Viewport = tViewport{0, 0, m_iBackWidth, m_iBackHeight, 0.0f, 1.0f};
  m_vBackBuffer.assign(static_cast<size_t>(m_iBackWidth) * m_iBackHeight, 0);
  // Both buffers must have the same size, because Present swaps them and the capture reads the
  // front one with the back buffer's dimensions.
  m_vFrontBuffer = m_vBackBuffer;
}

// A lost device becomes usable again in two steps: RegainDevice moves it to kNotReset, then a
// successful Reset makes it operational.
void cRecordingDevice::LoseDevice() { m_eCooperation = kLost; }

void cRecordingDevice::RegainDevice() {
  if (m_eCooperation == kLost) m_eCooperation = kNotReset;
}

// The new size is used by the next successful Reset that leaves a back buffer dimension at 0; the
// present buffers keep their size.
void cRecordingDevice::SetClientSize(int iWidth, int iHeight) {
  m_iClientWidth = iWidth;
  m_iClientHeight = iHeight;
}

int cRecordingDevice::TestCooperativeLevel() {
  tDeviceCall call = MakeCall(kCallTestCooperativeLevel);
  // The cooperation state outranks a configured failure, which shows only while the device is
  // operational.
  call.m_iResult = m_eCooperation == kLost       ? kDeviceLost
                   : m_eCooperation == kNotReset ? kDeviceNotReset
                                                 : FailureOf(kCallTestCooperativeLevel);
  return Record(call);
}

int cRecordingDevice::Reset(const tPresentParams& params) {
  tDeviceCall call =
      MakeCall(kCallReset, params.m_iBackBufferWidth, params.m_iBackBufferHeight, params.m_eBackBufferFormat);
  // A lost device refuses before the configured reset result is considered. On failure the
  // parameters, states, buffers and cooperation state stay as they were.
  call.m_iResult = m_eCooperation == kLost ? kDeviceLost : m_iResetResult;
  if (call.m_iResult == kDeviceOk) {
    m_Params = params;
    m_eCooperation = kOperational;
    ResetStates();
  }
  return Record(call);
}

int cRecordingDevice::BeginScene() {
  tDeviceCall call = MakeCall(kCallBeginScene);
  call.m_iResult = FailureOf(kCallBeginScene);
  return Record(call);
}

int cRecordingDevice::EndScene() {
  tDeviceCall call = MakeCall(kCallEndScene);
  call.m_iResult = FailureOf(kCallEndScene);
  return Record(call);
}

int cRecordingDevice::Present() {
  tDeviceCall call = MakeCall(kCallPresent);
  // A device that is regained but not yet reset also reports kDeviceLost here, whereas
  // TestCooperativeLevel tells the two apart.
  call.m_iResult = m_eCooperation != kOperational ? kDeviceLost : FailureOf(kCallPresent);
  // After the swap the back buffer holds the previously presented picture, so a frame that does
  // not clear starts from that one.
  if (call.m_iResult == kDeviceOk) std::swap(m_vFrontBuffer, m_vBackBuffer);
  return Record(call);
}

// Changes pixels only for the target flag; depth and stencil values are just logged.
int cRecordingDevice::Clear(uint32_t uFlags, uint32_t uColour, float fZ, uint32_t uStencil) {
  tDeviceCall call = MakeCall(kCallClear, uFlags, uColour, uStencil);
  call.m_fValue = fZ;
  if (uFlags & kClearTarget) {
    // The viewport is stored unchecked, so its edges are clamped to the buffer here. With x of -10
    // and a width of 50, columns 0 to 39 are filled.
    const int x0 = std::clamp(m_Viewport.m_iX, 0, m_iBackWidth);
    const int x1 = std::clamp(m_Viewport.m_iX + m_Viewport.m_iWidth, 0, m_iBackWidth);
    const int y0 = std::clamp(m_Viewport.m_iY, 0, m_iBackHeight);
    const int y1 = std::clamp(m_Viewport.m_iY + m_Viewport.m_iHeight, 0, m_iBackHeight);
    for (int y = y0; y < y1; ++y)
      std::fill(m_vBackBuffer.begin() + y * m_iBackWidth + x0, m_vBackBuffer.begin() + y * m_iBackWidth + x1,
                uColour);
  }
  return Record(call);
}

int cRecordingDevice::SetViewport(const tViewport& viewport) {
  tDeviceCall call = MakeCall(kCallSetViewport);
  call.m_Viewport = viewport;
  m_Viewport = viewport;
  return Record(call);
}

int cRecordingDevice::SetTransform(int iKind, const Matrix4& matrix) {
  tDeviceCall call = MakeCall(kCallSetTransform, iKind);
  call.m_mMatrix = matrix;
  // An index out of range changes no state, but the failed call is logged with its matrix.
  if (iKind >= 0 && iKind < kTransformCount)
    m_aTransforms[iKind] = matrix;
  else
    call.m_iResult = kDeviceFailed;
  return Record(call);
}

int cRecordingDevice::SetRenderState(tRenderState eState, uint32_t uValue) {
  tDeviceCall call = MakeCall(kCallSetRenderState, eState, uValue);
  if (eState >= 0 && eState < kRenderStateCount)
    m_aRenderStates[eState] = uValue;
  else
    call.m_iResult = kDeviceFailed;
  return Record(call);
}

int cRecordingDevice::SetTextureStageState(int iStage, tStageState eState, uint32_t uValue) {
  tDeviceCall call = MakeCall(kCallSetTextureStageState, iStage, eState, uValue);
  if (IsTextureStage(iStage) && eState >= 0 && eState < kStageStateCount)
    m_aStageStates[iStage][eState] = uValue;
  else
    call.m_iResult = kDeviceFailed;
  return Record(call);
}

int cRecordingDevice::SetMaterial(const tMaterial& material) {
  tDeviceCall call = MakeCall(kCallSetMaterial);
  call.m_Material = material;
  m_Material = material;
  return Record(call);
}

// The log names the texture by its id, with 0 for unbinding. The cast requires a texture made by a
// recording device; the stage keeps a plain pointer, which OnTextureDeleted clears.
int cRecordingDevice::SetTexture(int iStage, cDeviceTexture* pTexture) {
  auto* pOwn = static_cast<cRecordingTexture*>(pTexture);
  tDeviceCall call = MakeCall(kCallSetTexture, iStage, pOwn ? pOwn->GetId() : 0);
  if (IsTextureStage(iStage))
    m_apTextures[iStage] = pTexture;
  else
    call.m_iResult = kDeviceFailed;
  return Record(call);
}

int cRecordingDevice::SetVertexFormat(uint32_t uFvf) {
  m_uFvf = uFvf;
  return Record(MakeCall(kCallSetVertexFormat, uFvf));
}

// The vertices are never read: the pointer is tested for null, and the count and stride are
// logged.
int cRecordingDevice::DrawTriangleList(int iTriangleCount, const void* pVertices, int iStride) {
  tDeviceCall call = MakeCall(kCallDrawTriangleList, iTriangleCount, iStride);
  call.m_iResult =
      (iTriangleCount < 1 || !pVertices || iStride < 1) ? kDeviceFailed : FailureOf(kCallDrawTriangleList);
  return Record(call);
}

int cRecordingDevice::CreateTexture(int iWidth, int iHeight, int iLevels, tFormat eFormat,
                                    cDeviceTexture** ppTexture) {
  tDeviceCall call = MakeCall(kCallCreateTexture, iWidth, iHeight, iLevels, eFormat);
  *ppTexture = nullptr;
  // A level count of 0 is valid and asks for the full chain. The depth format is excluded by name,
  // apart from the pitch test.
  const bool bValid =
      iWidth > 0 && iHeight > 0 && iLevels >= 0 && GetLevelPitch(eFormat, 1) > 0 && eFormat != kFormatD16;
  call.m_iResult = bValid ? FailureOf(kCallCreateTexture) : kDeviceFailed;
  if (call.m_iResult == kDeviceOk) {
    const int iMaxLevels = GetFullMipCount(iWidth, iHeight);
    // Where the full chain has 7 levels, requests for 0 or 10 give 7 and a request for 3 gives 3.
    // The log keeps the number requested.
    const int iCount = (iLevels == 0 || iLevels > iMaxLevels) ? iMaxLevels : iLevels;
    // Ids advance on success only, so a failed creation leaves no gap in the numbering.
    auto* pTexture = new cRecordingTexture(this, m_uNextTextureId++, iWidth, iHeight, iCount, eFormat);
    m_vTextures.push_back(pTexture);
    *ppTexture = pTexture;
  }
  return Record(call);
}

int cRecordingDevice::CaptureFrontBuffer(std::vector<uint8_t>& vRgb, int& iWidth, int& iHeight) {
  tDeviceCall call = MakeCall(kCallCaptureFrontBuffer);
  call.m_iResult = FailureOf(kCallCaptureFrontBuffer);
  // On failure the caller's vector and sizes are left alone.
  if (call.m_iResult == kDeviceOk) {
    iWidth = m_iBackWidth;
    iHeight = m_iBackHeight;
    vRgb.resize(static_cast<size_t>(iWidth) * iHeight * 3);
    uint8_t* pOut = vRgb.data();
    // Rows go out bottom first: a picture of 2 by 2 is read in the order 2, 3, 0, 1. Each pixel
    // drops its top byte, so 0xFF204060 becomes the bytes 0x20, 0x40, 0x60.
    for (int y = iHeight - 1; y >= 0; --y) {
      for (int x = 0; x < iWidth; ++x) {
        const uint32_t uPixel = m_vFrontBuffer[y * iWidth + x];
        *pOut++ = static_cast<uint8_t>(uPixel >> 16);
        *pOut++ = static_cast<uint8_t>(uPixel >> 8);
        *pOut++ = static_cast<uint8_t>(uPixel);
      }
    }
  }
  return Record(call);
}

void cRecordingDevice::OnTextureCall(tDeviceCallKind eKind, uint32_t uId, int iLevel, uint32_t uFlags,
                                     int iResult) {
  tDeviceCall call = MakeCall(eKind, uId, iLevel, uFlags);
  call.m_iResult = iResult;
  Record(call);
}

// Runs from the texture's destructor, while its id can still be read. One texture may be bound to
// several stages, so all are searched, which keeps a stage from pointing at freed memory.
void cRecordingDevice::OnTextureDeleted(cRecordingTexture* pTexture) {
  for (cDeviceTexture*& pBound : m_apTextures) {
    if (pBound == pTexture) pBound = nullptr;
  }
  std::erase(m_vTextures, pTexture);
  Record(MakeCall(kCallReleaseTexture, pTexture->GetId()));
}

// Device system.

cRecordingDeviceSystem::cRecordingDeviceSystem() : m_pLog(std::make_shared<tDeviceCallLog>()) {
  m_DisplayMode = tDisplayMode{1920, 1080, 32};
}

// Kept for devices created later and passed on to the latest one.
void cRecordingDeviceSystem::SetClientSize(int iWidth, int iHeight) {
  m_iClientWidth = iWidth;
  m_iClientHeight = iHeight;
  if (m_pDevice) m_pDevice->SetClientSize(iWidth, iHeight);
}

// On failure the caller's mode is not written, though the call is logged.
bool cRecordingDeviceSystem::GetDisplayMode(tDisplayMode& mode) {
  tDeviceCall call = MakeCall(kCallGetDisplayMode);
  call.m_iResult = m_bFailDisplayMode ? kDeviceFailed : kDeviceOk;
  m_pLog->push_back(call);
  if (m_bFailDisplayMode) return false;
  mode = m_DisplayMode;
  return true;
}

int cRecordingDeviceSystem::CreateDevice(const tPresentParams& params, uint32_t uBehaviour,
                                         cDevice** ppDevice) {
  tDeviceCall call = MakeCall(kCallCreateDevice, uBehaviour);
  *ppDevice = nullptr;
  // The counter makes the next attempts fail: with 2, two calls fail and the third succeeds if it
  // has a window. A missing window fails even when the counter is 0.
  if (m_iFailedAttempts > 0 || !params.m_pWindow) {
    if (m_iFailedAttempts > 0) --m_iFailedAttempts;
    call.m_iResult = kDeviceFailed;
  } else {
    // The new device writes to the system's own log, so entries from successive devices follow one
    // another in call order.
    m_pDevice = new cRecordingDevice(m_pLog, params, m_iClientWidth, m_iClientHeight);
    *ppDevice = m_pDevice;
  }
  m_pLog->push_back(call);
  return call.m_iResult;
}

}  // namespace qel
