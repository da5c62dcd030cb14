#pragma once
// The bonus pickup: a worker gathers it and the level's timed bonus of its kind starts; a sticker is
// recorded in the player's profile instead.
#include <array>
#include <string>

#include "game/objects/ObjectTypes.h"
#include "game/scene/GameObject.h"
#include "game/scene/SpriteAreas.h"

// The bonus kinds; the first seven are the level's timed bonuses.
enum BonusKind : int {
  kBonusNone = -1,
  kBonusFastPeople = 0,
  kBonusFastFood = 1,
  kBonusFastWood = 2,
  kBonusFastMoney = 3,
  kBonusFastHelicopter = 4,
  kBonusFastBoat = 5,
  kBonusFastOffroad = 6,
  kBonusSticker = 7,
};

class cBonus : public cGameObject {
 public:
  explicit cBonus(cBaseWidget* pScene);

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  // The bonus kind and sprite by the kind text; the work time is the worker's gathering gesture.
  void SetKind(const std::string& sKind) override;
  int HitTest(vec2 point) const override;
  std::string GetHint() const override;
  int GetServiceType() const override;
  // The work ends: the bonus is gone and its kind starts the level's bonus or records the sticker.
  int UpdateTimer(float fSeconds) override;
  // The glow turns, in play and in the editor alike.
  void Update() override;
  // Four turning glow layers under the sprite; nothing once gathered in play.
  void Draw() override;
  // One glow layer: the rectangle with the texture turned about its centre by the angle.
  virtual void DrawGlow(const tSpriteInfoEx& texture, const rect& area, float fAngle, uint32_t uColour);

  float GetGlowPhase() const { return m_fGlowPhase; }

  bool IsPresent() const { return m_bPresent; }
  int GetBonusKind() const { return m_iBonusKind; }

 private:
  bool m_bPresent = true;
  int m_iBonusKind = kBonusNone;
  std::string m_sSprite;  // of a timed bonus's kind
  std::array<tSpriteInfoEx, 4> m_aParticleSprites;
  float m_fGlowPhase = 0.0f;  // radians, in [0, 2 pi)
};
