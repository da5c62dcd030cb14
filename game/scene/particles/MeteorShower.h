#pragma once
// The meteor shower: meteors that fall from the upper right onto their targets with a burning tail,
// shake the level where they land and leave smoke. The level scene owns it and drives it.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/scene/anim/AnimSprite.h"
#include "game/scene/particles/Effect.h"
#include "game/scene/particles/EffectSound.h"
#include "game/scene/Vec2.h"

namespace qel {
class cSpriteBatch;
}

inline constexpr float kMeteorFallSpeed = 200.0f;  // units of height a second

// Told where a meteor struck, with the context it was set with.
using tMeteorImpact = void (*)(void* pContext, vec2 target);

struct cMeteor {
  // The point drawn: the target seen from the fall's direction of 240 degrees at the height.
  vec2 GetDrawPoint() const;

  float m_fHeight = 0.0f;  // distance still to fall
  vec2 m_Target;
  float m_fAngle = 0.0f;  // radians
  cAnimSprite m_Meteor;
  cAnimSprite m_Shadow;
  float m_fShadowAlpha = 0.0f;        // 0..1
  std::unique_ptr<cEffect> m_pTail;   // "fire_tail" with "smoke_tail"
  std::unique_ptr<cEffect> m_pSmoke;  // "meteor_smoke", from the impact on
};

class cMeteorShower {
 public:
  explicit cMeteorShower(qel::cSpriteBatch* pBatch);

  // A meteor aimed at the point, from a height of 768 to 1536 drawn from the application's generator.
  void Launch(float x, float y);
  // Falls, sounds, impacts; landed meteors go once their fire and smoke are gone.
  void Update(float fDt);
  // Clears the batch, draws each meteor with its shadow, tail and smoke, flushes.
  void Draw() const;
  void Clear() { m_vMeteors.clear(); }

  void SetImpactCallback(tMeteorImpact pImpact, void* pContext);
  void SetSoundPlayer(tPlaySound pPlay) { m_pPlaySound = pPlay; }
  int GetCount() const { return static_cast<int>(m_vMeteors.size()); }
  const cMeteor& GetMeteor(int i) const { return *m_vMeteors[static_cast<size_t>(i)]; }

 private:
  // One meteor's step.
  void Fall(cMeteor& meteor, float fDt);
  // The sound followed by a variant 0 to 3 from the application's generator.
  void PlayVariant(const char* pSound) const;

  qel::cSpriteBatch* m_pBatch;
  std::vector<std::unique_ptr<cMeteor>> m_vMeteors;
  tMeteorImpact m_pImpact = nullptr;
  void* m_pImpactContext = nullptr;
  tPlaySound m_pPlaySound;
};
