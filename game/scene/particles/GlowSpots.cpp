/*
 * Keeps textured squares and draws them with edges and brightness that follow each spot's phase.
 * Add fixes the resting square and colour, the owner changes phase and switch through GetSpot, and
 * Draw derives the moving values afresh without storing them.
 */
#include "game/scene/particles/GlowSpots.h"

#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/util/ColourByte.h"
#include "game/scene/particles/ParticlesInfo.h"

namespace {

constexpr float kWobble = 15.0f;         // units a spot's edges move either way with its phase
constexpr float kPulse = 0.02f;          // brightness a spot gains at the peak of its pulse, and its mean
constexpr float kPulseFrequency = 6.0f;  // pulses per turn of the phase
constexpr float kByte = 255.0f;

}  // namespace

int cGlowSpots::Add(const std::string& sTexture, vec2 centre, float fRadius, std::uint32_t uColour) {
  tGlowSpot spot;
  // A spot without a texture is still appended, so indices follow the order of the Add calls.
  if ((spot.m_pTexture = qel::FindTexture(sTexture))) {
    spot.m_fX = centre.x - fRadius;
    spot.m_fY = centre.y - fRadius;
    spot.m_fWidth = spot.m_fHeight = 2.0f * fRadius;
    spot.m_fRed = static_cast<float>(uColour >> 16 & 0xFFu) / kByte;
    spot.m_fGreen = static_cast<float>(uColour >> 8 & 0xFFu) / kByte;
    spot.m_fBlue = static_cast<float>(uColour & 0xFFu) / kByte;
  }
  m_vSpots.push_back(std::move(spot));
  return GetCount() - 1;
}

void cGlowSpots::Draw(float fBrightness, qel::cSpriteBatch* pBatch) const {
  if (!pBatch) return;
  pBatch->Clear();
  for (const tGlowSpot& spot : m_vSpots) {
    if (!spot.m_bOn || !spot.m_pTexture) continue;
    const float c = std::cos(spot.m_fPhase), s = std::sin(spot.m_fPhase);
    // The gain runs from 0 to 0.04, so the pulse only brightens; it is added before scaling, so a
    // brightness of 0 still gives black.
    const float k = std::sin(kPulseFrequency * spot.m_fPhase) * kPulse + kPulse;
    // Channels past full brightness are clamped, not wrapped.
    const std::uint32_t uColour = 0xFF000000u |
                                  qel::ClampColorByte((spot.m_fRed + k) * fBrightness * kByte) << 16 |
                                  qel::ClampColorByte((spot.m_fGreen + k) * fBrightness * kByte) << 8 |
                                  qel::ClampColorByte((spot.m_fBlue + k) * fBrightness * kByte);
    // The corner moves by half of what the size gains, which keeps the centre still. At phase 0 a
    // spot of radius 100 is 230 wide and 200 high; a quarter turn later it is the reverse.
    pBatch->AddQuad(spot.m_pTexture.get(), qel::kWholeTexture,
                    {spot.m_fX - kWobble * c, spot.m_fY - kWobble * s, spot.m_fWidth + 2.0f * kWobble * c,
                     spot.m_fHeight + 2.0f * kWobble * s},
                    uColour);
  }
  pBatch->Flush();
}
