#pragma once
// Glowing spots that wobble and pulse (the light round a bonfire): textured squares whose owner
// switches them on and off and advances their phase.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/scene/Vec2.h"

namespace qel {
class cSpriteBatch;
class cTexture;
}  // namespace qel

struct tGlowSpot {
  bool m_bOn = true;
  std::shared_ptr<qel::cTexture> m_pTexture;  // none when its name was not registered
  float m_fX = 0.0f;                          // corner: centre minus radius
  float m_fY = 0.0f;
  float m_fWidth = 0.0f;  // twice the radius
  float m_fHeight = 0.0f;
  float m_fRed = 0.0f;  // 0..1
  float m_fGreen = 0.0f;
  float m_fBlue = 0.0f;
  float m_fPhase = 0.0f;  // radians, advanced by the owner
};

class cGlowSpots {
 public:
  // A spot round the centre in the colour 0xRRGGBB; answers its index. A texture name the map does not
  // hold gives a spot that is never drawn.
  int Add(const std::string& sTexture, vec2 centre, float fRadius, std::uint32_t uColour);
  // Clears the batch, draws every spot that is on and has a texture, flushes.
  void Draw(float fBrightness, qel::cSpriteBatch* pBatch) const;

  tGlowSpot& GetSpot(int i) { return m_vSpots[static_cast<size_t>(i)]; }
  int GetCount() const { return static_cast<int>(m_vSpots.size()); }
  // Emptying the array is left to the owner.
  void Clear() { m_vSpots.clear(); }

 private:
  std::vector<tGlowSpot> m_vSpots;
};
