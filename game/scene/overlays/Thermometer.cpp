/*
 * Draws a gauge that can stand between two looks, A and B, each made of a back and a progress
 * sprite. Load fetches the sprites of both, and Draw blends position and size by the blend value,
 * where 0 is B alone and 1 is A alone. In between, both looks are drawn into the same rectangles
 * with opposite alphas, so one turns into the other.
 */
#include "game/scene/overlays/Thermometer.h"

#include <cstdint>

#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"

namespace {

// The frame-0 rectangle of a sprite placed at the point, its height cut to the share.
rect PlaceFrame0(const tSpriteInfoEx& sprite, vec2 point, float fShare) {
  // A sprite without offsets sits right at the point, and one without sizes gets an empty
  // rectangle.
  const vec2 offset = sprite.m_pOffsets ? sprite.m_pOffsets[0] : vec2{};
  const vec2 size = sprite.m_pSizes ? sprite.m_pSizes[0] : vec2{};
  return rect{point.x - offset.x, point.y - offset.y, size.x, size.y * fShare};
}

rect Blend(const rect& from, const rect& to, float t) {
  return rect{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.w + (to.w - from.w) * t,
              from.h + (to.h - from.h) * t};
}

qel::tFloatRect ToFloatRect(const rect& r) { return {r.x, r.y, r.w, r.h}; }

// Draw reads frame 0 of all four sprites, so it draws nothing until each passes this test.
bool HasFrame(const tSpriteInfoEx& sprite) { return sprite.m_pTexture && sprite.m_iFrameCount > 0; }

}  // namespace

void cThermometer::LoadLook(tLook& look, const std::string& sName, float x, float y) {
  look.m_Back = GetSpriteAreas().GetSpriteInfoEx(sName + "_back", true);
  look.m_Progress = GetSpriteAreas().GetSpriteInfoEx(sName + "_progress", true);
  look.m_Position = {x, y};
}

void cThermometer::Load(const std::string& sNameA, float xA, float yA, const std::string& sNameB, float xB,
                        float yB) {
  LoadLook(m_A, sNameA, xA, yA);
  LoadLook(m_B, sNameB, xB, yB);
}

void cThermometer::Draw(qel::cSpriteBatch* pBatch) const {
  if (!pBatch || !HasFrame(m_A.m_Back) || !HasFrame(m_A.m_Progress) || !HasFrame(m_B.m_Back) ||
      !HasFrame(m_B.m_Progress))
    return;
  const float t = m_fBlend;
  const vec2 point = m_B.m_Position + (m_A.m_Position - m_B.m_Position) * t;
  // An empty range (which owners never set) shows an empty gauge rather than dividing by zero.
  const float fRange = m_fMaximum - m_fMinimum;
  // A value of 50 between 0 and 200 gives 0.25.
  const float f = fRange > 0.0f ? (m_fValue - m_fMinimum) / fRange : 0.0f;
  const rect back = Blend(PlaceFrame0(m_B.m_Back, point, 1.0f), PlaceFrame0(m_A.m_Back, point, 1.0f), t);
  const rect progress =
      Blend(PlaceFrame0(m_B.m_Progress, point, f), PlaceFrame0(m_A.m_Progress, point, f), t);
  auto drawLook = [&](const tLook& look, float fAlpha) {
    const std::uint32_t uColour = qel::WhiteWithAlpha(fAlpha);
    rect uvProgress = look.m_Progress.m_pFrames[0];
    // The texture is cut by the same share as the height, so the progress picture is uncovered
    // rather than squeezed.
    uvProgress.h *= f;
    pBatch->AddQuad(look.m_Back.m_pTexture, ToFloatRect(look.m_Back.m_pFrames[0]), ToFloatRect(back),
                    uColour);
    pBatch->AddQuad(look.m_Progress.m_pTexture, ToFloatRect(uvProgress), ToFloatRect(progress), uColour);
  };
  // At a blend of 0.25, B is drawn with alpha 0.75 and then A over it with 0.25; at either end the
  // invisible look is left out.
  if (t < 1.0f) drawLook(m_B, 1.0f - t);
  if (t > 0.0f) drawLook(m_A, t);
}
