#pragma once
// One-shot frame animations played at points (explosions, firework bursts) and salutes that fire such
// bursts several times with sounds. Drawn through a sprite batch, outside the scene's layers.
#include <string>
#include <vector>

#include "game/scene/particles/EffectSound.h"
#include "game/scene/Vec2.h"
#include "game/scene/SpriteAreas.h"

namespace qel {
class cSpriteBatch;
}

inline constexpr int kSaluteBursts = 5;                          // bursts of one salute
inline constexpr const char* kFireworkArea = "effect_firework";  // the animation of a salute's burst

class cSpriteAnimList {
 public:
  cSpriteAnimList();

  // Plays the area once at the point; nothing when the area has no texture.
  void Add(const std::string& sArea, vec2 point);
  // Ages the animations; one is removed in the update in which its last frame has been shown a frame time.
  void Update(float fDt);
  // Clears the batch, draws every animation, flushes.
  void Draw(qel::cSpriteBatch* pBatch) const;
  // Draws every animation into a batch its caller clears and flushes.
  void DrawToBatch(qel::cSpriteBatch* pBatch) const;

  // Five bursts within the radius of the centre, the first at the next update, then one every interval.
  // The sound (its name followed by 0, 1 or 2) plays at the bursts whose count left is a multiple of
  // period + 1 (every burst for 0, never for a negative period).
  void AddSalute(vec2 centre, float fRadius, float fInterval, const std::string& sSound, int iSoundPeriod);
  // Update, then the salutes.
  void UpdateWithSalutes(float fDt);

  void SetSoundPlayer(tPlaySound pPlay) { m_pPlaySound = pPlay; }
  int GetAnimCount() const { return static_cast<int>(m_vAnims.size()); }
  int GetSaluteCount() const { return static_cast<int>(m_vSalutes.size()); }

 private:
  struct tAnim {
    float m_fElapsed = 0.0f;
    vec2 m_Position;
    tSpriteInfoEx m_Info;
    float m_fFrameTime = 0.0f;  // 1 / frame rate, 0 for a rate of 0
  };
  struct tSalute {
    vec2 m_Centre;
    float m_fRadius = 0.0f;
    int m_iBurstsLeft = kSaluteBursts;
    float m_fInterval = 0.0f;
    float m_fTimer = 0.0f;
    std::string m_sSound;
    int m_iSoundPeriod = 0;
  };

  // Fires one burst; false when the salute has no bursts left.
  bool Fire(tSalute& salute);

  std::vector<tAnim> m_vAnims;
  std::vector<tSalute> m_vSalutes;
  tPlaySound m_pPlaySound;
};
