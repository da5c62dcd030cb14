// The barrier's step (flames, burning, the dynamite's explosion) and its drawing.
#include <algorithm>

#include "engine/render/SpriteBatch.h"
#include "engine/util/Format.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/objects/hazards/Barrier.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

namespace {
constexpr float kFlameSpread = 24.0f;   // the two flames sit this far either side on a large barrier
constexpr float kLargeFrame = 72.0f;    // a frame wider or taller than this has two flames apart
constexpr float kPrepareTime = 5.0f;    // seconds an effect-only barrier runs before it is first shown
constexpr float kShadeFall = 0.008333334f;
constexpr float kSmokeFrom = 2.0f;      // seconds left when the smoke starts
constexpr float kSparksUntil = 4.5f;    // seconds left between which the bursts come
constexpr float kSparksFrom = 1.0f;
}  // namespace

vec2 cBarrier::GetFlameOffset(int iSlot) const {
  if (!m_bBurning) return {};
  const rect frame = cGameObject::GetFrameRect();
  const float fSide = iSlot == 0 ? -kFlameSpread : kFlameSpread;
  // Each axis is judged alone: on a frame of 100 by 60 the slots sit at (-24,0) and (24,0), on 100
  // by 100 they lie on a diagonal.
  return {frame.w > kLargeFrame ? fSide : 0.0f, frame.h > kLargeFrame ? fSide : 0.0f};
}

void cBarrier::StopEffects() {
  for (cEffect& effect : m_aEffects) effect.Stop();
}

void cBarrier::PrepareEffects() {
  // The effects must stand in place before they run, since the loop below plays the whole
  // preparation within this one call.
  for (cEffect& effect : m_aEffects) effect.SetPosition(GetDrawPosition());
  for (float fTime = 0.0f; fTime < kPrepareTime; fTime += kFixedStep) {
    for (cEffect& effect : m_aEffects) effect.Update(kFixedStep);
  }
}

void cBarrier::Update() {
  cGameObject::Update();
  UpdateEffects();
  m_Explosions.Update(kFixedStep);
  UpdateBurning();
  UpdateExplosion();
}

void cBarrier::UpdateEffects() {
  for (int iSlot = 0; iSlot < 2; ++iSlot) {
    cEffect& effect = m_aEffects[static_cast<size_t>(iSlot)];
    // A slot whose flames are out and gone has nothing to move: most trees stand unburnt.
    if (effect.IsIdle()) continue;
    effect.SetPosition(GetDrawPosition() + GetFlameOffset(iSlot));
    effect.Update(kFixedStep);
  }
}

void cBarrier::UpdateBurning() {
  if (!m_bBurning) {
    // The shade recovers by kFixedStep a step, so it is back at 1 within a second of game time
    // from any depth.
    m_fShade = std::min(m_fShade + kFixedStep, 1.0f);
    return;
  }
  // From 1 down to kLowestShade takes about 84 steps, 0.7 divided by 0.00833.
  m_fShade = std::max(m_fShade - kShadeFall, kLowestShade);
  // The countdown rests while work remains on the barrier, and kinds with no burn time never start
  // it.
  if (m_fBurnTime <= 0.0f || m_fBurnTimer <= 0.0f || GetRemainingWork() > 0.0f) return;
  m_fBurnTimer -= kFixedStep;
  if (m_fBurnTimer > 0.0f) return;
  m_fBurnTimer = 0.0f;
  SetFrame(0);
}

// The timer runs down from kExplosionTime: bursts come between 4.5 and 1 second left, smoke joins
// at 2, and at 0 the stone is cleared.
void cBarrier::UpdateExplosion() {
  if (m_fExplosionTimer <= 0.0f) return;
  m_fExplosionTimer -= kFixedStep;
  if (m_fExplosionTimer <= 0.0f) {
    m_fExplosionTimer = 0.0f;
    // The fuse and the smoke are ended before SetState, which frees the road and posts the event.
    m_bExploding = false;
    m_aEffects[0].Stop();
    SetState(kBarrierCleared);
    if (!CurrentLevelRules().Has(kRuleDynamiteEarnsNothing)) UnlockObjectAchievement("achieve_007");
    return;
  }
  if (m_fExplosionTimer < kSmokeFrom) {
    const cParticleEmitterInfo* pEmitter = m_aEffects[0].GetMainEmitter();
    // Restarts the smoke only while its emitter is not emitting; otherwise every step of the last
    // two seconds would begin it anew.
    if (!pEmitter || pEmitter->GetEmitRate() <= 0.0f) m_aEffects[0].Restart();
  }
  if (m_fExplosionTimer > kSparksFrom && m_fExplosionTimer < kSparksUntil) {
    // Starts at zero, so the first burst comes on the first step of the window and the next ones
    // kSparkInterval apart, about twelve in all.
    m_fSparkTimer -= kFixedStep;
    if (m_fSparkTimer <= 0.0f) AddExplosionBurst();
  }
}

void cBarrier::AddExplosionBurst() {
  const rect frame = cGameObject::GetFrameRect();
  // Half the shorter side keeps the bursts in a centred square: a 100 by 60 frame gives h = 30,
  // where a fraction of 0 lands at -30 and 0.5 at the centre.
  const float h = std::min(frame.w, frame.h) * 0.5f;
  const float r1 = DrawAppFraction();
  const float r2 = DrawAppFraction();
  m_Explosions.Add("effect_explosion", GetDrawPosition() + vec2{r1 * 2.0f * h - h, r2 * 2.0f * h - h});
  // The remainder picks one of explosion0, explosion1 and explosion2.
  PlayObjectSound(qel::Format("explosion%i", DrawAppRandom15() % 3));
  m_fSparkTimer = kSparkInterval;
}

uint32_t cBarrier::GetColor() const { return ShadeColour(cGameObject::GetColor(), m_fShade); }

void cBarrier::Draw() {
  // A turned barrier is drawn by DrawBatched alone, without the steps below.
  if (GetAngle() != 0.0f) {
    DrawBatched();
    return;
  }
  if (!m_bEffectOnly) cGameObject::Draw();
  cBaseWidget* pScene = GetScene();
  qel::cSpriteBatch* pBatch = pScene ? pScene->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  // Drawn after the barrier's own sprite, in the same shaded colour.
  if (m_bExploding && m_Fuse.HasTexture()) DrawSpriteFrame(m_Fuse, pBatch, GetDrawPosition(), GetColor());
  for (cEffect& effect : m_aEffects) effect.Draw(pScene->GetCamera().GetMatrix());
  m_Explosions.DrawToBatch(pBatch);
}

void cBarrier::DrawOverlay() {
  cGameObject::DrawOverlay();
  // Matches the conditions under which UpdateBurning counts down, so the bar is hidden whenever
  // the countdown rests.
  if (!m_bBurning || m_bEffectOnly || m_fBurnTime <= 0.0f || m_fBurnTimer <= 0.0f || GetRemainingWork() > 0.0f) return;
  if (g_pLevelServices && GetScene()) {
    const vec2 point = GetScene()->SceneToScreen(GetPosition() + vec2{0.0f, -24.0f});
    g_pLevelServices->DrawProgressBar(point, m_fBurnTimer / m_fBurnTime);
  }
}
