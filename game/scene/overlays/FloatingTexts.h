#pragma once
// Texts that rise over the scene and fade out (what a click earned), drawn through the camera.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/Matrix.h"
#include "game/scene/Vec2.h"

namespace qel {
class cFont;
class cSpriteBatch;
}  // namespace qel

inline constexpr float kFloatingTextLife = 2.0f;  // seconds a floating text lives

class cFloatingTexts {
 public:
  // A font name the font map does not hold leaves the texts without font (nothing is drawn).
  cFloatingTexts(qel::cSpriteBatch* pBatch, const std::string& sFont);

  // A white text centred on the point; one more at the same point before the next update starts a
  // line below the ones there, so that each can be read.
  void Add(const std::string& sText, vec2 point);
  // Rising 12 units a second, fading over the last second; gone after its life.
  void Update(float fDt);
  // Clears the batch, draws each text at its point mapped by the transform, flushes.
  void Draw(const qel::Matrix4& transform) const;

  int GetCount() const { return static_cast<int>(m_vTexts.size()); }
  vec2 GetPosition(int i) const { return m_vTexts[static_cast<size_t>(i)].m_Position; }
  std::uint32_t GetColour(int i) const { return m_vTexts[static_cast<size_t>(i)].m_uColour; }

 private:
  struct tText {
    float m_fLife = kFloatingTextLife;
    std::string m_sText;
    vec2 m_Position;
    std::uint32_t m_uColour = 0xFFFFFFFFu;
    vec2 m_Start;            // the point it was asked for
    float m_fHeight = 0.0f;  // the line it takes
    bool m_bNew = true;      // added since the last update
  };

  qel::cSpriteBatch* m_pBatch;
  std::vector<tText> m_vTexts;
  qel::cFont* m_pFont;
};
