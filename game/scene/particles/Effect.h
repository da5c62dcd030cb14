#pragma once
// A small effect made from a particle preset by name and an option string ("radius=32",
// "color=255;0;0;128", "ex=smoke_tail"). Its owner positions, updates and draws it; its systems copy
// their quads into the sprite batch it was made with.
#include <memory>
#include <string>

#include "engine/util/Matrix.h"
#include "game/scene/particles/ParticleSystem.h"
#include "game/scene/Vec2.h"

class cEffect {
 public:
  cEffect() = default;
  ~cEffect() { Clear(); }
  cEffect(const cEffect&) = delete;
  cEffect& operator=(const cEffect&) = delete;

  // Destroys both systems with their emitters.
  void Clear();
  // Clears, then makes the effect from the preset; an unknown name leaves it empty.
  void Create(qel::cSpriteBatch* pBatch, const std::string& sName, const std::string& sOptions);
  // A new emitter from the preset, in a tiled system when the preset has a texture grid, else a plain one.
  void AddEmitter(qel::cSpriteBatch* pBatch, const cParticlesInfo& info, bool bExtra);

  void Update(float fDt);
  // The plain system, then the tiled one, into their batch, spanned by the transform's axes.
  void Draw(const qel::Matrix4& transform);
  // No particle lives in either system.
  bool IsEmpty() const;
  // Empty and emitting nothing: an update would change nothing.
  bool IsIdle() const;
  void SetPosition(vec2 point);
  // Both emitters stop emitting (interval and timer 0); their particles live on.
  void Stop();
  // Both emitters emit again at the rates they were made with.
  void Restart();
  // Aims the main emitter: speeds within pi/16 either side of the direction; (0, 0) is ignored.
  void SetDirection(float fSpeed, vec2 direction);

  cParticleSystem* GetPlainSystem() const { return m_pPlainSystem.get(); }
  cTiledParticleSystem* GetTiledSystem() const { return m_pTiledSystem.get(); }
  cParticleEmitterInfo* GetMainEmitter() const { return m_pMainEmitter; }
  cParticleEmitterInfo* GetExtraEmitter() const { return m_pExtraEmitter; }
  float GetMainRate() const { return m_fMainRate; }
  float GetExtraRate() const { return m_fExtraRate; }

 private:
  // Applies one "key=value" option to the preset copy.
  void ApplyOption(qel::cSpriteBatch* pBatch, const std::string& sOption, cParticlesInfo& info);

  std::unique_ptr<cParticleSystem> m_pPlainSystem;
  std::unique_ptr<cTiledParticleSystem> m_pTiledSystem;
  cParticleEmitterInfo* m_pMainEmitter = nullptr;   // owned by its system
  cParticleEmitterInfo* m_pExtraEmitter = nullptr;  // owned by its system
  float m_fMainRate = 0.0f;                         // particles per second when it was made
  float m_fExtraRate = 0.0f;
};
