/*
 * Feeds four particle systems with emitters built from named presets, and updates, draws and
 * empties them together. Init comes first, as it gives the systems their batch and textures;
 * Update then advances all four, while Draw shows some of them depending on the layer passed. The
 * Add methods fill a new emitter, hand its ownership to a system and return a plain pointer, which
 * is good only while that system keeps the emitter, so not after Clear.
 */
#include "game/scene/particles/ScreenEffects.h"

#include <memory>

#include "engine/render/Render.h"

namespace {

constexpr std::uint32_t kSparkEnd = 0xFF000000u;  // a spark's colour at death: opaque black

}  // namespace

cScreenEffects::cScreenEffects() = default;

void cScreenEffects::Init(qel::cSpriteBatch* pBatch) {
  m_pOwner = pBatch;
  m_Rain.SetOwner(pBatch);
  m_Snow.SetOwner(pBatch);
  m_Stars.SetOwner(pBatch);
  m_Rays.SetOwner(pBatch);
  m_Rain.SetTexture("part_rain");
  m_Snow.SetTexture("part_snow");
  m_Stars.SetTexture("part_star");
  m_Rays.SetTexture("part_shine");
}

void cScreenEffects::Draw(const qel::Matrix4& transform, int iLayer) {
  // Two layer values match; a call for another layer draws nothing.
  if (iLayer == kStarLayer) {
    m_Stars.DrawDirect(transform);
  } else if (iLayer == kTopLayer) {
    m_Rain.DrawDirect(transform);
    m_Snow.DrawDirect(transform);
    if (!qel::g_pRender) return;
    // The rays are placed in screen coordinates, so the view is the identity while they are drawn.
    // Without the call that restores it, whatever is drawn next would lose the scene's transform.
    qel::g_pRender->SetTransform(qel::Matrix4(), qel::kTransformView);
    qel::g_pRender->SetBlendMode(qel::kBlendModeAdditive);  // the light rays
    m_Rays.DrawDirect(transform);
    qel::g_pRender->SetTransform(transform, qel::kTransformView);
  }
}

void cScreenEffects::Update(float fDt) {
  m_Rain.Update(fDt);
  m_Snow.Update(fDt);
  m_Stars.Update(fDt);
  m_Rays.Update(fDt);
}

void cScreenEffects::Clear() {
  m_Rain.Clear();
  m_Snow.Clear();
  m_Stars.Clear();
  m_Rays.Clear();
}

cParticleEmitterInfo* cScreenEffects::AddFromPreset(cParticleSystem& system, const char* pPreset, vec2 point,
                                                    float fRadius) {
  auto pEmitter = std::make_unique<cParticleEmitterInfo>();
  pEmitter->LoadPreset(pPreset);
  // Set after LoadPreset, so that the caller's point and radius win over what the preset loads.
  pEmitter->SetPosition(point);
  pEmitter->m_fRadius = fRadius;
  // Taken before the move, which leaves pEmitter empty.
  auto* pAdded = pEmitter.get();
  system.AddEmitter(std::move(pEmitter));
  return pAdded;
}

cParticleEmitterInfo* cScreenEffects::AddRain(vec2 point, float fRadius) {
  return AddFromPreset(m_Rain, "screen_rain", point, fRadius);
}

cParticleEmitterInfo* cScreenEffects::AddSnow(vec2 point, float fRadius) {
  return AddFromPreset(m_Snow, "screen_snow", point, fRadius);
}

// Does not go through AddFromPreset, which would overwrite the radius that the preset gives.
cParticleEmitterInfo* cScreenEffects::AddFlyTail() {
  auto pEmitter = std::make_unique<cParticleEmitterInfo>();
  pEmitter->LoadPreset("fly_tail");
  auto* pAdded = pEmitter.get();
  m_Stars.AddEmitter(std::move(pEmitter));
  return pAdded;
}

cParticleEmitterInfo* cScreenEffects::AddStarSpark(float fRate, vec2 point, std::uint32_t uColour,
                                                   float fRadius) {
  cParticleEmitterInfo* pEmitter = AddFromPreset(m_Stars, "star_spark", point, fRadius);
  // The emitter already belongs to m_Stars; the rate and colours given here replace those of the
  // preset.
  pEmitter->SetEmitRate(fRate);
  pEmitter->SetColors(uColour, uColour, kSparkEnd);
  return pEmitter;
}

// The preset is copied field by field, so a preset value that is not listed here has no effect on
// the rays. The length comes from the caller alone.
std::unique_ptr<cRayEmitterInfo> NewSunshineEmitter(float fLength, vec2 point) {
  const cParticlesInfo& info = GetParticlePresets().Get("sunshine");
  auto pEmitter = std::make_unique<cRayEmitterInfo>();
  pEmitter->SetEmitRate(info.m_fEmmit);
  pEmitter->SetPosition(point.x, point.y, 0.0f);
  pEmitter->m_fLength = fLength;
  pEmitter->m_fWidth = info.m_fWidth;
  pEmitter->m_fWidthGrow = info.m_fWidthGrow;
  pEmitter->m_fAngleStart = info.m_fAngleStart;
  pEmitter->m_fAngleEnd = info.m_fAngleEnd;
  pEmitter->m_fAngleSpeedStart = info.m_fAngleSpeedStart;
  pEmitter->m_fAngleSpeedEnd = info.m_fAngleSpeedEnd;
  pEmitter->m_fTimeStart = info.m_fTimeStart;
  pEmitter->m_fTimeEnd = info.m_fTimeEnd;
  return pEmitter;
}

cRayEmitterInfo* cScreenEffects::AddSunshine(float fLength, vec2 point) {
  auto pEmitter = NewSunshineEmitter(fLength, point);
  cRayEmitterInfo* pAdded = pEmitter.get();
  m_Rays.AddEmitter(std::move(pEmitter));
  return pAdded;
}
