#pragma once
// A gauge with two looks (the bonfire's thermometer: large at the top of the screen, small beside the
// fire), each a back and a progress sprite; a blend moves and cross-fades it from one look to the other.
#include <string>

#include "game/scene/Vec2.h"
#include "game/scene/SpriteAreas.h"

namespace qel {
class cSpriteBatch;
}

class cThermometer {
 public:
  // Look A's sprites are the areas sNameA + "_back" and sNameA + "_progress", look B's likewise.
  void Load(const std::string& sNameA, float xA, float yA, const std::string& sNameB, float xB, float yB);
  // Nothing unless all four sprites have a texture. Look B fades out as the blend goes to 1, look A in.
  void Draw(qel::cSpriteBatch* pBatch) const;

  float m_fMinimum = 0.0f;
  float m_fMaximum = 1.0f;  // the owner keeps it above the minimum
  float m_fValue = 0.0f;
  float m_fBlend = 0.0f;       // 0 shows look B, 1 look A
  float m_fBlendSpeed = 0.0f;  // per second; the owner integrates and clamps the blend

 private:
  struct tLook {
    tSpriteInfoEx m_Back;
    tSpriteInfoEx m_Progress;
    vec2 m_Position{683.0f, 384.0f};
  };
  static void LoadLook(tLook& look, const std::string& sName, float x, float y);

  tLook m_A;
  tLook m_B;
};
