/*
 * Moves sprites along arcs and reports their arrival. Add queues a flight, Update waits out its
 * delay, moves it and drops it once its time is up, and Draw shows the flights whose delay has run
 * out. Items are plain pointers that are not owned, so an item must outlive its flight.
 */
#include "game/scene/overlays/FlyingIcons.h"

#include <algorithm>
#include <cstdint>
#include <numbers>

#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"
#include "game/scene/Object.h"
#include "engine/util/MathConstants.h"

namespace {

constexpr float kArcHeight = 0.25f;  // the arc's height as a share of the distance flown

}  // namespace

void cFlyingIcons::Add(cObject* pItem, vec2 start, vec2 end, float fDuration, float fDelay) {
  // Update divides by the duration, so it must not be zero.
  if (fDuration < qel::kFloatEpsilon) return;
  m_vFlights.push_back(tFlight{fDuration, start, end, pItem, fDelay, 0.0f, start});
}

void cFlyingIcons::SetArrivalCallback(tIconArrived pArrived, void* pContext) {
  m_pArrived = pArrived;
  m_pContext = pContext;
}

void cFlyingIcons::Update(float fDt) {
  for (tFlight& flight : m_vFlights) {
    // The update that uses up the delay does not move the icon yet; flying starts with the next
    // one.
    if (flight.m_fDelay > 0.0f) {
      flight.m_fDelay -= fDt;
      continue;
    }
    flight.m_fElapsed += fDt;
    const float s = flight.m_fElapsed / flight.m_fDuration;
    flight.m_Current = flight.m_Start + (flight.m_End - flight.m_Start) * s;
    // Adds half a sine wave: over a distance of 100 the icon is 25 units off the straight line at
    // half time.
    flight.m_Current.y +=
        (flight.m_End - flight.m_Start).Length() * std::sin(s * std::numbers::pi_v<float>) * kArcHeight;
    // The same test as in the erase below, so a flight reports its arrival once.
    if (flight.m_fElapsed >= flight.m_fDuration && m_pArrived) m_pArrived(m_pContext, flight.m_pItem);
  }
  std::erase_if(m_vFlights, [](const tFlight& flight) { return flight.m_fElapsed >= flight.m_fDuration; });
}

void cFlyingIcons::Draw(qel::cSpriteBatch* pBatch) const {
  if (!pBatch) return;
  for (const tFlight& flight : m_vFlights) {
    const tSpriteInfoEx* pSprite = flight.m_pItem ? flight.m_pItem->GetSprite() : nullptr;
    if (flight.m_fDelay > 0.0f || !pSprite || !pSprite->m_pTexture || pSprite->m_iFrameCount < 1) continue;
    const vec2 size = pSprite->m_pSizes ? pSprite->m_pSizes[0] : vec2{};
    const rect& uv = pSprite->m_pFrames[0];
    const float fFade = std::clamp(2.0f * flight.m_fElapsed / flight.m_fDuration, 0.0f, 1.0f);
    const std::uint32_t uColour = qel::WhiteWithAlpha(fFade);
    pBatch->AddQuad(pSprite->m_pTexture, {uv.x, uv.y, uv.w, uv.h},
                    {flight.m_Current.x - size.x / 2.0f, flight.m_Current.y - size.y / 2.0f, size.x, size.y},
                    uColour);
  }
}
