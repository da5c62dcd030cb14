/*
 * Owns a set of running effects, advances them, drops the finished ones and draws the rest as one
 * batch between a clear and a flush.
 */
#include "game/scene/particles/EffectList.h"

#include <algorithm>

#include "engine/render/SpriteBatch.h"

void cEffectList::AddTrembleSmoke(float x, float y) {
  auto pEffect = std::make_unique<cEffect>();
  pEffect->Create(m_pBatch, "tremble_smoke", "");
  pEffect->SetPosition({x, y});
  m_vEffects.push_back(std::move(pEffect));
}

void cEffectList::Update(float fDt) {
  for (const auto& pEffect : m_vEffects) pEffect->Update(fDt);
  std::erase_if(m_vEffects, [](const std::unique_ptr<cEffect>& pEffect) {
    // Only the main emitter's interval is tested; living particles from either emitter still keep
    // the effect.
    const cParticleEmitterInfo* pMain = pEffect->GetMainEmitter();
    return (!pMain || pMain->m_fInterval == 0.0f) && pEffect->IsEmpty();
  });
}

void cEffectList::Draw() const {
  if (!m_pBatch) return;
  m_pBatch->Clear();
  const qel::Matrix4 identity;
  for (const auto& pEffect : m_vEffects) pEffect->Draw(identity);
  m_pBatch->Flush();
}
