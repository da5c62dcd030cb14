#pragma once
// A particle effect standing at a point (type 5): its kind names the preset, its tag the options.
// The effect runs on the per-frame update; states 1 and 2 switch its emission on and off.
#include <memory>
#include <string>

#include "game/scene/particles/Effect.h"
#include "game/scene/Object.h"

enum tParticlesDecorState : int {
  kParticlesEmitting = 1,  // emits at the preset's rate
  kParticlesStopped = 2,   // emits nothing; the particles in flight live on
};

class cParticlesDecor : public cObject {
 public:
  static constexpr float kHalfSide = 50.0f;          // units: editor square around an effect
  static constexpr float kHalfSideNoEffect = 20.0f;  // units: around a decoration without one

  using cObject::cObject;

  void Update() override;  // nothing: the effect runs on the per-frame update
  // The emitters move to the position, then the effect runs for the frame's seconds.
  void UpdateBlend(float fSeconds) override;
  // The effect under the scene's camera.
  void Draw() override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 5 and 1
  // Replaces the effect with one made from the preset of the kind and the tag's options; a preset
  // that does not exist leaves none.
  void SetKind(const std::string& sKind) override;
  // State 1 emits again at the preset's rate, state 2 stops emitting; the particles live on.
  void SetState(int iState) override;
  // The square the editor selects the decoration by.
  rect GetFrameRect(int iFrame = -1) const override;

  const cEffect* GetEffect() const { return m_pEffect.get(); }
  // The editor's line for the decoration: "^1%i^^" of the scan bound of the effect's plain system,
  // else of its tiled one; empty without an effect.
  std::string GetDebugText() const;

 private:
  std::unique_ptr<cEffect> m_pEffect;
};
