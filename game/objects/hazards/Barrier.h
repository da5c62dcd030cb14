#pragma once
// The barrier: every obstacle that stands on a level (broken road pieces, stones, fallen trees,
// broken bridges, the stone only dynamite removes, insect swarms and floods, standing fires and fog
// banks). It blocks the road nodes it stands on until a unit has worked it off; trees and bridges
// can also catch fire. The kind text alone sets a barrier up.
#include <array>
#include <string>

#include "game/objects/ObjectTypes.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/particles/Effect.h"
#include "game/scene/GameObject.h"
#include "game/scene/anim/SpriteAnimList.h"

inline constexpr int kRecountFires = kTaskFires;  // the recount event's value for fire tasks

enum tBarrierState : int {
  kBarrierStanding = 0,  // blocks the road nodes under it
  kBarrierCleared = 1,
};

class cBarrier : public cGameObject {
 public:
  static constexpr float kExplosionTime = 5.0f;  // seconds from the lit fuse to the cleared stone
  static constexpr float kSparkInterval = 0.3f;
  static constexpr float kLowestShade = 0.3f;

  // Counts itself among the level's live barriers.
  explicit cBarrier(cBaseWidget* pScene);

  virtual bool CanCatchFire() const;
  virtual bool IsBurning() const;
  virtual void SetOnFire();
  // Whether a gas tap named like the tag is still open, on the levels where each check applies.
  virtual bool IsTapOpenA() const;
  virtual bool IsTapOpenB() const;
  virtual bool IsTapOpenC() const;

  void Update() override;
  void Draw() override;
  void DrawOverlay() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;
  // Applies the kind table, then stands (state 0).
  void SetKind(const std::string& sKind) override;
  uint32_t GetColor() const override;
  rect GetFrameRect(int iFrame = -1) const override;
  tFrameQuad GetFrameQuad(int iFrame = -1) const override;
  int HitTest(vec2 point) const override;
  int OnStateChange(int iOldState, int iNewState) override;
  // A cleared barrier comes back when the earthquake reaches its end.
  void OnEarthquake(float fProgress) override;
  int CanSendUnit() override;
  cResources GetPrice() const override;
  cResources GetProfit() const override;
  std::string GetHint() const override;
  int GetServiceType() const override;
  int UpdateTimer(float fSeconds) override;
  float GetRadius() const override;
  vec2 FindNearest(vec2 point) const override;

  bool IsDynamite() const { return m_bDynamite; }
  bool IsSwarm() const { return m_bSwarm; }
  bool IsFlammable() const { return m_bFlammable; }
  bool IsEffectOnly() const { return m_bEffectOnly; }
  bool IsExploding() const { return m_bExploding; }
  bool HidesOnClear() const { return m_bHideOnClear; }
  float GetEffectRadius() const { return m_fEffectRadius; }
  float GetBurnTime() const { return m_fBurnTime; }
  float GetBurnTimer() const { return m_fBurnTimer; }
  float GetExplosionTimer() const { return m_fExplosionTimer; }
  float GetShade() const { return m_fShade; }
  // Where the flames of the effect slot sit while burning, from the draw position.
  vec2 GetFlameOffset(int iSlot) const;
  // The emitters of both effects stop, as for a new effect (the editor's key B).
  virtual void StopEffects();

 private:
  // One row of the kind table.
  void ApplyKind(const std::string& sKind);
  void SetEffect(int iSlot, const std::string& sPreset, const std::string& sOptions);
  void PrepareEffects();
  void UpdateEffects();
  void UpdateBurning();
  void UpdateExplosion();
  void AddExplosionBurst();
  void Extinguish();
  bool IsTapOpen() const;
  // Whether a tap named like the tag is open.
  bool FindOpenTap() const;
  bool IsCleared() const { return GetState() == kBarrierCleared; }

  cResources m_Price;
  cResources m_Profit;
  std::array<cEffect, 2> m_aEffects;
  bool m_bHideOnClear = true;
  bool m_bDynamite = false;
  bool m_bSwarm = false;
  float m_fExplosionTimer = 0.0f;
  float m_fSparkTimer = 0.0f;
  cAnimSprite m_Fuse;
  cSpriteAnimList m_Explosions;
  bool m_bExploding = false;
  bool m_bFlammable = false;
  bool m_bBurning = false;
  float m_fBurnTimer = 0.0f;
  float m_fBurnTime = 0.0f;
  float m_fShade = 1.0f;
  bool m_bEffectOnly = false;
  float m_fEffectRadius = 24.0f;
};
