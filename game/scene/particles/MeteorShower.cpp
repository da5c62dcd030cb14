#include "game/scene/particles/MeteorShower.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/VirtualScreen.h"
#include "engine/sound/Sound.h"
#include "engine/util/ColourByte.h"
#include "game/scene/AppRandom.h"

namespace {

constexpr float kMinLaunchHeight = 768.0f;  // units; launches add up to as much again
constexpr float kFallSoundLead = 4.0f;      // seconds before the impact the fall is heard
constexpr float kSpinSpeed = 3.0f;          // radians a second a meteor turns while it falls
constexpr float kFallCos = 0.5f;            // -cos 240 degrees
constexpr float kFallSin = 0.8660254f;      // -sin 240 degrees
constexpr int kSoundVariants = 4;           // meteor sounds numbered 0 to 3
constexpr float kTailReach = 96.0f;         // units below the stone its sprite and tail particles can reach

// The stone is still so high over the view that neither it nor its tail, which it leaves above and
// behind it, can be seen: the view being the renderer's, under which the batch is drawn.
bool IsAboveView(vec2 point) {
  if (!qel::g_pRender) return false;
  const qel::Matrix4& view = qel::g_pRender->GetTransform(qel::kTransformView);
  if (!(view.At(1, 1) > 0.0f)) return false;  // a view that turns the scene: no shortcut
  const float fLowest = point.y - kTailReach;
  const float y = view.At(0, 1) * point.x + view.At(1, 1) * fLowest + view.At(3, 1);
  return y > static_cast<float>(qel::kVirtualHeight);
}

}  // namespace

vec2 cMeteor::GetDrawPoint() const {
  return {m_Target.x + kFallCos * m_fHeight, m_Target.y + kFallSin * m_fHeight};
}

cMeteorShower::cMeteorShower(qel::cSpriteBatch* pBatch)
    : m_pBatch(pBatch), m_pPlaySound(&qel::PlaySoundOnce) {}

void cMeteorShower::SetImpactCallback(tMeteorImpact pImpact, void* pContext) {
  m_pImpact = pImpact;
  m_pImpactContext = pContext;
}

void cMeteorShower::Launch(float x, float y) {
  auto pMeteor = std::make_unique<cMeteor>();
  const float u1 = DrawAppFraction();
  const float u2 = DrawAppFraction();
  pMeteor->m_fHeight = kMinLaunchHeight + u1 * kMinLaunchHeight;
  pMeteor->m_Target = {x, y};
  pMeteor->m_fAngle = u2 * 2.0f * std::numbers::pi_v<float>;
  pMeteor->m_Meteor.Set("meteor0", cFrameAnim::kStopped, false);
  pMeteor->m_Shadow.Set("worker_shadow", cFrameAnim::kStopped, false);
  pMeteor->m_pTail = std::make_unique<cEffect>();
  pMeteor->m_pTail->Create(m_pBatch, "fire_tail", "ex=smoke_tail");
  pMeteor->m_pTail->SetPosition(pMeteor->GetDrawPoint());
  m_vMeteors.push_back(std::move(pMeteor));
}

void cMeteorShower::Update(float fDt) {
  for (const auto& pMeteor : m_vMeteors) Fall(*pMeteor, fDt);
  std::erase_if(m_vMeteors, [](const std::unique_ptr<cMeteor>& pMeteor) {
    return pMeteor->m_fHeight <= 0.0f && pMeteor->m_pTail->IsEmpty() &&
           (!pMeteor->m_pSmoke || pMeteor->m_pSmoke->IsEmpty());
  });
}

void cMeteorShower::Fall(cMeteor& meteor, float fDt) {
  meteor.m_pTail->Update(fDt);
  if (meteor.m_pSmoke) meteor.m_pSmoke->Update(fDt);
  if (!(meteor.m_fHeight > 0.0f)) return;
  const float fHeight = meteor.m_fHeight - kMeteorFallSpeed * fDt;
  meteor.m_fShadowAlpha = std::min(meteor.m_fShadowAlpha + fDt, 1.0f);
  if (meteor.m_fHeight / kMeteorFallSpeed > kFallSoundLead && fHeight / kMeteorFallSpeed <= kFallSoundLead)
    PlayVariant("meteor_fall");
  meteor.m_fAngle += kSpinSpeed * fDt;
  meteor.m_fHeight = fHeight;
  meteor.m_pTail->SetPosition(meteor.GetDrawPoint());
  if (meteor.m_pSmoke) meteor.m_pSmoke->SetPosition(meteor.GetDrawPoint());
  if (fHeight > 0.0f) return;
  meteor.m_fHeight = 0.0f;
  meteor.m_Meteor.Clear();
  meteor.m_Shadow.Clear();
  meteor.m_pTail->Stop();
  meteor.m_pSmoke = std::make_unique<cEffect>();
  meteor.m_pSmoke->Create(m_pBatch, "meteor_smoke", "");
  meteor.m_pSmoke->SetPosition(meteor.m_Target);
  if (m_pImpact) m_pImpact(m_pImpactContext, meteor.m_Target);
  PlayVariant("meteor_explosion");
}

void cMeteorShower::PlayVariant(const char* pSound) const {
  const int k = DrawAppRandom15() % kSoundVariants;
  if (m_pPlaySound) m_pPlaySound(pSound + std::to_string(k));
}

void cMeteorShower::Draw() const {
  if (!m_pBatch) return;
  m_pBatch->Clear();
  // Stage by stage over all meteors, so that each stage is one run of one texture in the batch and a
  // shower costs a few draws however many meteors fall. Each meteor keeps its own order: the stone,
  // its shadow, the flames of its tail, the smoke of its tail, the smoke of its impact. A stone still
  // high above the view sends neither itself nor its tail.
  for (const auto& pMeteor : m_vMeteors) {
    const vec2 point = pMeteor->GetDrawPoint();
    if (!IsAboveView(point))
      DrawSpriteFrameEx(pMeteor->m_Meteor, pMeteor->m_fAngle, m_pBatch, point, {1.0f, 1.0f},
                        qel::kOpaqueWhite);
  }
  for (const auto& pMeteor : m_vMeteors) {
    const auto uAlpha = qel::ColourByte(pMeteor->m_fShadowAlpha);
    DrawSpriteFrame(pMeteor->m_Shadow, m_pBatch, {pMeteor->GetDrawPoint().x, pMeteor->m_Target.y},
                    uAlpha << 24 | 0x00FFFFFFu);
  }
  const qel::Matrix4 identity;
  for (const auto& pMeteor : m_vMeteors) {
    cParticleSystem* pFlames = pMeteor->m_pTail->GetPlainSystem();
    if (pFlames && !IsAboveView(pMeteor->GetDrawPoint())) pFlames->Draw(identity);
  }
  for (const auto& pMeteor : m_vMeteors) {
    cParticleSystem* pSmoke = pMeteor->m_pTail->GetTiledSystem();
    if (pSmoke && !IsAboveView(pMeteor->GetDrawPoint())) pSmoke->Draw(identity);
  }
  for (const auto& pMeteor : m_vMeteors) {
    if (pMeteor->m_pSmoke) pMeteor->m_pSmoke->Draw(identity);
  }
  m_pBatch->Flush();
}
