/*
 * Keeps a list of pulses, each of which sends out growing rings on its own timer. Update ages the
 * rings and adds new ones, and Draw puts the rings of all pulses into one batch. Callers hold ids
 * and reach a pulse through Find, for example to stop it.
 */
#include "game/scene/overlays/HighlightList.h"

#include <algorithm>

#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"

namespace {

constexpr float kRingGrowth = 0.02f;  // scale a ring gains per update (per fixed step: 0.6 a second)
constexpr float kRingPeriod = 1.0f;   // seconds between rings
constexpr float kRingLife = 5.0f;     // seconds

}  // namespace

void cHighlightPulse::Update(float fDt) {
  std::erase_if(m_vRings, [](const tHighlightRing& ring) { return ring.m_fLife <= 0.0f; });
  for (tHighlightRing& ring : m_vRings) {
    ring.m_fLife -= fDt;
    ring.m_Scale += vec2{kRingGrowth, kRingGrowth};
  }
  // The timer starts at 0, so the first update sends a ring at once. It also runs while the pulse
  // is stopped, when the rings already out live on to their end.
  m_fRingTimer -= fDt;
  if (m_fRingTimer <= 0.0f && !m_bStopped) {
    m_fRingTimer = kRingPeriod;
    // A ring starts at scale 0 and grows from the next update on.
    m_vRings.push_back(tHighlightRing{kRingLife, 0.0f, vec2{}});
  }
}

void cHighlightPulse::Draw(qel::cSpriteBatch* pBatch) const {
  for (const tHighlightRing& ring : m_vRings) {
    // The remaining life serves as alpha: with 0.5 s left a ring is half transparent.
    const auto uAlpha = qel::ColourByte(ring.m_fLife);
    DrawSpriteFrameEx(m_Sprite, ring.m_fAngle, pBatch, m_Position, ring.m_Scale, uAlpha << 24 | 0x00FFFFFFu);
  }
}

int cHighlightList::Add(const std::string& sArea, int iFrame, float x, float y) {
  auto pPulse = std::make_unique<cHighlightPulse>();
  pPulse->m_iId = m_iNextId++;
  pPulse->m_Sprite.Set(sArea, cFrameAnim::kStopped, false);
  pPulse->m_Sprite.m_Anim.SetFrame(iFrame > 0 ? iFrame : 0);
  pPulse->m_Position = {x, y};
  // The list holds pointers, so a pulse found earlier keeps its address while others are added.
  m_vPulses.push_back(std::move(pPulse));
  return m_vPulses.back()->m_iId;
}

cHighlightPulse* cHighlightList::Find(int iId) {
  for (const auto& pPulse : m_vPulses)
    if (pPulse->m_iId == iId) return pPulse.get();
  return nullptr;
}

void cHighlightList::Remove(int iId) {
  std::erase_if(m_vPulses,
                [iId](const std::unique_ptr<cHighlightPulse>& pPulse) { return pPulse->m_iId == iId; });
}

void cHighlightList::Update(float fDt) {
  for (const auto& pPulse : m_vPulses) pPulse->Update(fDt);
}

void cHighlightList::Draw() const {
  if (m_vPulses.empty() || !m_pBatch) return;
  m_pBatch->Clear();
  for (const auto& pPulse : m_vPulses) pPulse->Draw(m_pBatch);
  m_pBatch->Flush();
}

void cHighlightList::Clear() {
  m_vPulses.clear();
  m_iNextId = 1;
}
