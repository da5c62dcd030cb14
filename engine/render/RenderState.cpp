/*
 * Filters state changes through caches of what the device was last told, so that repeated settings
 * cost no device call. The public setters turn blending, alpha test, texture and factor choices
 * into single states and pass them to SendRenderState or SendStageState, which compare, send and
 * remember. The caches hold only while they match the device, so SetHardwareDefaults must run
 * after a reset. Draw calls then use the vertex format and texture left by the setters and add to
 * the frame counters.
 */
#include <algorithm>

#include "engine/render/Render.h"
#include "engine/util/ColourByte.h"
#include "engine/util/Log.h"

// The state caches, drawing, clearing, capture and textures.
namespace qel {

namespace {

constexpr uint32_t kPlainFactor = 0xFFFFFFFFu;  // texture factor that means no factor
constexpr int kOpCount = 6;                     // colour op, arg 1, arg 2, alpha op, arg 1, arg 2

// The order here is the index order of kPlainOps and of the array built in SetTextureFactor;
// SendStageOps pairs them by position.
constexpr tStageState kOpStates[kOpCount] = {kTssColorOp, kTssColorArg1, kTssColorArg2,
                                             kTssAlphaOp, kTssAlphaArg1, kTssAlphaArg2};
constexpr uint32_t kPlainOps[kOpCount] = {kTopModulate, kTaTexture, kTaCurrent,
                                          kTopModulate, kTaTexture, kTaCurrent};

// Minification, magnification and mipmap filters of each filter kind.
constexpr uint32_t kFilterStates[4][3] = {{kFilterPoint, kFilterPoint, kFilterNone},
                                          {kFilterLinear, kFilterLinear, kFilterNone},
                                          {kFilterLinear, kFilterLinear, kFilterPoint},
                                          {kFilterLinear, kFilterLinear, kFilterLinear}};

}  // namespace

// Caches.

void cRender::SendRenderState(tRenderState eState, uint32_t uValue) {
  // An empty cache entry equals no value, so an unknown state is sent even when the new value is
  // 0. Without a device nothing is cached, or the setting would be taken as sent once a device is
  // there.
  if (!m_pDevice || m_aRenderStates[eState] == uValue) return;
  m_pDevice->SetRenderState(eState, uValue);
  m_aRenderStates[eState] = uValue;
}

// Emptying the entry first makes the comparison in SendRenderState fail, so the value goes out
// even if the cache already holds it.
void cRender::ForceRenderState(tRenderState eState, uint32_t uValue) {
  m_aRenderStates[eState].reset();
  SendRenderState(eState, uValue);
}

void cRender::SendStageState(tStageState eState, uint32_t uValue) {
  std::optional<uint32_t>& cached = m_aStages[m_iCurrentStage].m_aStates[eState];
  if (!m_pDevice || cached == uValue) return;
  m_pDevice->SetTextureStageState(m_iCurrentStage, eState, uValue);
  cached = uValue;
}

void cRender::SendStageOps(const uint32_t (&aOps)[kOpCount]) {
  for (int i = 0; i < kOpCount; ++i) SendStageState(kOpStates[i], aOps[i]);
}

void cRender::SetHardwareDefaults() {
  if (!m_pDevice) return;
  ForceRenderState(kRsCullMode, kCullNone);
  // Depth testing needs turning off only when the device was made with its own depth buffer, which
  // ApplyDisplayMode asks for on desktops that are not 32-bit.
  if (m_Params.m_bAutoDepthStencil) ForceRenderState(kRsZEnable, 0);
  ForceRenderState(kRsZFunc, kCmpLess);
  // Sent directly because SetSoftwareDefaults below records modulate for this state without
  // telling the device, and Direct3D itself starts stage 0 with a different alpha operation.
  m_pDevice->SetTextureStageState(0, kTssAlphaOp, kTopModulate);
  for (int iStage = 0; iStage < kMaxTextureStages; ++iStage) {
    m_pDevice->SetTextureStageState(iStage, kTssTextureTransformFlags, kTtffCount2);
    // The cache is written by hand because SendStageState addresses only the current stage, while
    // this loop covers them all.
    m_aStages[iStage].m_aStates[kTssTextureTransformFlags] = kTtffCount2;
  }
  ForceRenderState(kRsLighting, 0);
  // Comes last, as it only rewrites the caches and relies on the device having just been created,
  // reset or set above.
  SetSoftwareDefaults();
  LogInfo("  cRender", "Set hardware defaults - ok");
}

// Forgets what the device was told, as after a reset: the next setting of each state is sent.
void cRender::SetSoftwareDefaults() {
  m_VertexFormat = tVertexFormat();
  for (int i = kTransformProjection; i < kTransformCount; ++i) m_amTransforms[i].Identity();
  // A value stored here claims that the device already has it, so SetBlend(0, 0) straight
  // afterwards sends nothing. Entries that are reset instead are sent at their next use.
  m_aRenderStates[kRsAlphaBlendEnable] = 0;
  m_aRenderStates[kRsSrcBlend].reset();
  m_aRenderStates[kRsDestBlend].reset();
  m_aRenderStates[kRsBlendOp] = kBlendOpAdd;
  m_aRenderStates[kRsAlphaTestEnable] = 0;
  m_aRenderStates[kRsAlphaFunc].reset();
  m_aRenderStates[kRsAlphaRef].reset();
  m_aRenderStates[kRsTextureFactor] = kPlainFactor;
  for (int iStage = 0; iStage < kMaxTextureStages; ++iStage) {
    tStageCache& stage = m_aStages[iStage];
    stage.m_pTexture = nullptr;
    for (int i = 0; i < kOpCount; ++i) stage.m_aStates[kOpStates[i]] = kPlainOps[i];
    for (int i = 0; i < 3; ++i) stage.m_aStates[kTssMinFilter + i] = kFilterStates[kFilterKindPoint][i];
    for (int i = 0; i < 3; ++i) stage.m_aStates[kTssAddressU + i] = kAddressWrap;
  }
  m_iCurrentStage = 0;
  m_Material.reset();
  // With no viewport on record, the next one cannot be mistaken for the one in force.
  m_DeviceViewport.reset();
  m_bClipActive = false;
  LogInfo("  cRender", "Set software defaults - ok");
}

// Blending and alpha test.

void cRender::SetBlend(uint32_t uSource, uint32_t uDestination) {
  // The factors stay cached while blending is off, so switching back to the same pair sends just
  // the enable state.
  if (uSource == 0 || uDestination == 0) {
    SendRenderState(kRsAlphaBlendEnable, 0);
    return;
  }
  SendRenderState(kRsAlphaBlendEnable, 1);
  SendRenderState(kRsSrcBlend, uSource);
  SendRenderState(kRsDestBlend, uDestination);
  SendRenderState(kRsBlendOp, kBlendOpAdd);
}

void cRender::SetBlendMode(int iMode, float fAlphaReference) {
  switch (iMode) {
    case kBlendModeAlpha:
      SetBlend(kBlendSrcAlpha, kBlendInvSrcAlpha);
      break;
    case kBlendModeAdditive:
      SetBlend(kBlendOne, kBlendOne);
      break;
    default:
      SetBlend(0, 0);
      break;
  }
  SetAlphaTest(fAlphaReference);
}

void cRender::SetAlphaTest(float fReference) {
  if (fReference == 0.0f) {
    SendRenderState(kRsAlphaTestEnable, 0);
    return;
  }
  SendRenderState(kRsAlphaTestEnable, 1);
  SendRenderState(kRsAlphaFunc, kCmpGreater);
  // The comparison is strictly greater: a reference of 0.5 becomes 127, so alpha 127 is discarded
  // and 128 is drawn. A tiny reference such as 0.001 becomes 0 but still keeps the test on, which
  // drops fully transparent pixels.
  SendRenderState(kRsAlphaRef, ColourByte(fReference));
}

// Vertex format and textures.

void cRender::SetVertexFormat(const tVertexFormat& format) {
  if (format == m_VertexFormat || !m_pDevice) return;
  // Recorded even when empty, because DrawPrimitives takes its vertex stride from here. An empty
  // format is not sent to the device.
  m_VertexFormat = format;
  if (!format.IsEmpty()) m_pDevice->SetVertexFormat(format.GetFvf());
}

void cRender::SetTexture(const tDeviceTexture* pTexture) {
  if (!m_pDevice) return;
  tStageCache& stage = m_aStages[m_iCurrentStage];
  if (!pTexture || !pTexture->m_pTexture) {
    if (stage.m_pTexture) {
      m_pDevice->SetTexture(m_iCurrentStage, nullptr);
      stage.m_pTexture = nullptr;
    }
    return;
  }
  if (stage.m_pTexture != pTexture->m_pTexture) {
    m_pDevice->SetTexture(m_iCurrentStage, pTexture->m_pTexture);
    stage.m_pTexture = pTexture->m_pTexture;
  }
  // The clamp keeps an out-of-range filter kind inside the table. Filters and addressing are
  // checked even when the texture is already bound, since its settings may have changed.
  const uint32_t(&aFilters)[3] = kFilterStates[std::clamp(pTexture->m_iFilter, 0, 3)];
  for (int i = 0; i < 3; ++i) SendStageState(static_cast<tStageState>(kTssMinFilter + i), aFilters[i]);
  for (int i = 0; i < 3; ++i)
    SendStageState(static_cast<tStageState>(kTssAddressU + i), pTexture->m_uAddress);
}

void cRender::SetTextureFactor(uint32_t uArgb) {
  if (uArgb == kPlainFactor) {
    // The old factor stays in the render state, but the plain operations no longer read it.
    SendStageOps(kPlainOps);
    return;
  }
  SendRenderState(kRsTextureFactor, uArgb);
  const bool bOpaque = (uArgb >> 24) == 0xFF;
  const bool bWhite = (uArgb & 0x00FFFFFFu) == 0x00FFFFFFu;
  // The factor is used just for the parts that differ from plain: 0x80FFFFFF takes alpha from it
  // and keeps the current colour, 0xFF808080 takes colour from it and keeps the current alpha, and
  // 0x80FF0000 takes both.
  const uint32_t uColourArg = (!bOpaque && bWhite) ? kTaCurrent : kTaTFactor;
  const uint32_t uAlphaArg = bOpaque ? kTaCurrent : kTaTFactor;
  const uint32_t aOps[kOpCount] = {kTopModulate, kTaTexture, uColourArg, kTopModulate, kTaTexture, uAlphaArg};
  SendStageOps(aOps);
}

void cRender::SetMaterialColor(float r, float g, float b, float a) {
  tMaterial material;
  material.m_aEmissive[0] = r;
  material.m_aEmissive[1] = g;
  material.m_aEmissive[2] = b;
  material.m_aEmissive[3] = a;
  material.m_aDiffuse[3] = a;
  // The whole material is compared, as the device takes it in one call.
  if (!m_pDevice || m_Material == material) return;
  m_pDevice->SetMaterial(material);
  m_Material = material;
}

tDeviceTexture* cRender::CreateTexture(int iWidth, int iHeight, tFormat eFormat, int iLevels,
                                       uint32_t uAddress) {
  cDeviceTexture* pDeviceTexture = nullptr;
  if (!m_pDevice ||
      m_pDevice->CreateTexture(iWidth, iHeight, iLevels, eFormat, &pDeviceTexture) != kDeviceOk) {
    delete pDeviceTexture;
    return nullptr;
  }
  // The level count comes from the texture made, not from iLevels: asking for a full chain (0) at
  // 1 x 1 yields one level and so the linear kind.
  const int iFilter = pDeviceTexture->GetLevelCount() > 1 ? kFilterKindMipPoint : kFilterKindLinear;
  // The caller owns the result and gives it back through ReleaseTexture.
  return new tDeviceTexture{pDeviceTexture, iFilter, uAddress};
}

void cRender::ReleaseTexture(tDeviceTexture* pTexture) {
  if (!pTexture) return;
  // Must precede the delete, so that no stage cache keeps a dangling pointer.
  ForgetTexture(pTexture->m_pTexture);
  delete pTexture->m_pTexture;
  delete pTexture;
}

// A released texture must not stay in a stage cache: a new texture at the same address would then
// never be bound.
void cRender::ForgetTexture(const cDeviceTexture* pTexture) {
  for (tStageCache& stage : m_aStages) {
    if (stage.m_pTexture == pTexture) stage.m_pTexture = nullptr;
  }
}

// Drawing.

void cRender::DrawPrimitives(int iPrimitives, int iVertices, const void* pData) {
  if (!m_pDevice) return;
  // Never read past the vertices given.
  iPrimitives = std::min(iPrimitives, iVertices / 3);
  if (iPrimitives <= 0 || iVertices <= 0 || !pData) {
    LogWarning("cRender", "Trying to draw empty primitive.");
    return;
  }
  const int iResult = m_pDevice->DrawTriangleList(iPrimitives, pData, m_VertexFormat.GetSize());
  if (iResult != kDeviceOk) LogWarning("cRender", "DrawPrimitives. DIP return code: 0x%08X", iResult);
  // Counts the vertices handed in, including leftovers that form no triangle, and counts the call
  // even when the device reported an error.
  m_Frame.m_iVertices += iVertices;
  m_Frame.m_iPrimitives += iPrimitives;
  ++m_Frame.m_iDrawCalls;
}

void cRender::DrawTextured(const tDeviceTexture* pTexture, int iPrimitives, int iVertices,
                           const void* pData) {
  SetTexture(pTexture);
  DrawPrimitives(iPrimitives, iVertices, pData);
}

void cRender::SetClearColor(uint32_t uArgb) { m_uClearColour = uArgb; }

void cRender::Clear() {
  if (m_pDevice) m_pDevice->Clear(kClearTarget, m_uClearColour, 1.0f, m_uClearStencil);
}

void cRender::Clear(float r, float g, float b, float a) {
  // Packs the channels as ARGB, alpha in the top byte: opaque red (1, 0, 0, 1) becomes 0xFFFF0000.
  // The colour stays set for later calls without arguments.
  SetClearColor(ColourByte(a) << 24 | ColourByte(r) << 16 | ColourByte(g) << 8 | ColourByte(b));
  Clear();
}

bool cRender::CaptureFrontBuffer(tPixelRect& rect, std::vector<uint8_t>& vRgb) {
  int iWidth = 0, iHeight = 0;
  if (!m_pDevice || m_pDevice->CaptureFrontBuffer(vRgb, iWidth, iHeight) != kDeviceOk || iWidth < 1 ||
      iHeight < 1) {
    // Drops whatever a failed capture left in the buffer; rect keeps the caller's values.
    vRgb.clear();
    return false;
  }
  rect = tPixelRect{0, 0, iWidth, iHeight};
  return true;
}

}  // namespace qel
