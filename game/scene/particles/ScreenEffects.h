#pragma once
// The screen weather and sparkle layer: four fixed particle systems (rain, snow, stars, light rays) to
// which the level, the results window and some objects add emitters by preset name. The systems own
// the emitters; callers keep the returned emitter to move it or to end it with Finish.
#include <cstdint>
#include <memory>

#include "engine/util/Matrix.h"
#include "game/scene/particles/AttachedParticleSystem.h"
#include "game/scene/particles/ParticleSystem.h"
#include "game/scene/SceneLayers.h"
#include "game/scene/Vec2.h"

namespace qel {
class cSpriteBatch;
}

inline constexpr int kSnowParticles = 550;   // pool of the screen snow
inline constexpr int kStarParticles = 1000;  // pool of the stars, sparks and fly tails
inline constexpr int kStarLayer = -1;        // the layer pass after which the stars are drawn

// A new ray emitter from "sunshine": rays of the length turning about the point (not owned yet).
std::unique_ptr<cRayEmitterInfo> NewSunshineEmitter(float fLength, vec2 point);

class cScreenEffects {
 public:
  cScreenEffects();
  cScreenEffects(const cScreenEffects&) = delete;
  cScreenEffects& operator=(const cScreenEffects&) = delete;

  // Binds the four systems to the batch and looks up their textures ("part_rain", "part_snow",
  // "part_star", "part_shine"); a texture not registered leaves its system without one.
  void Init(qel::cSpriteBatch* pBatch);

  // After the layer pass: the stars after -1; after 9 rain and snow under the transform, then the rays
  // in screen coordinates with additive blending, which stays set for the caller to reset. The
  // transform is the renderer's view, as the scene sets it for its layers; the rays put it back.
  void Draw(const qel::Matrix4& transform, int iLayer);
  // Rain, snow, stars and rays, in this order.
  void Update(float fDt);
  // Every emitter deleted, every particle dead.
  void Clear();

  cParticleEmitterInfo* AddRain(vec2 point, float fRadius);
  cParticleEmitterInfo* AddSnow(vec2 point, float fRadius);
  // From "fly_tail"; the caller positions it.
  cParticleEmitterInfo* AddFlyTail();
  // From "star_spark" at the rate (0 emits nothing), fading from the colour (ARGB) to opaque black.
  cParticleEmitterInfo* AddStarSpark(float fRate, vec2 point, std::uint32_t uColour, float fRadius);
  // Rays of the length from "sunshine", turning about the point.
  cRayEmitterInfo* AddSunshine(float fLength, vec2 point);

  qel::cSpriteBatch* GetOwner() const { return m_pOwner; }
  cRainParticleSystem& GetRain() { return m_Rain; }
  cParticleSystem& GetSnow() { return m_Snow; }
  cParticleSystem& GetStars() { return m_Stars; }
  cAttachedParticleSystem& GetRays() { return m_Rays; }

 private:
  // A new emitter from the preset at the point with the radius, appended to the system.
  static cParticleEmitterInfo* AddFromPreset(cParticleSystem& system, const char* pPreset, vec2 point,
                                             float fRadius);

  qel::cSpriteBatch* m_pOwner = nullptr;
  cRainParticleSystem m_Rain;
  cParticleSystem m_Snow{kSnowParticles};
  cParticleSystem m_Stars{kStarParticles};
  cAttachedParticleSystem m_Rays;
};
