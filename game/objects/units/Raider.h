#pragma once
// The raiders of the dens: the marauder, whom a police officer drives off, and the snake, which a
// rescue dog chases away. Either stands on the road as an obstacle or creeps from its den into a
// building (the marauder occupies it); when the serving unit starts on it, it dodges round a point
// by the road, and when the work is done it flees to its den.
#include <string>

#include "game/objects/units/Man.h"
#include "game/scene/anim/MoveLine.h"

class cBuild;

// The raiders' states beside kRaiderOnRoad (17) and kRaiderInside (19, neither drawn nor hit).
enum tRaiderState : int {
  kRaiderCreeping = 18,  // creeping to a building
  kRaiderDodging = 20,   // dodging round a point while it is fought
};

// What sets the two raiders apart.
struct tRaiderClass {
  int m_iType;
  const char* m_pKind;       // the kind they always take
  const char* m_pSprites;    // the stem of their sprite areas
  int m_iServiceType;        // the unit that drives them off
  int m_iPriceKind;          // the resource 100 of which that costs
  const char* m_pFearSound;  // when they flee
  bool m_bOccupies;          // it moves into the building it creeps to
};

class cRaider : public cMan {
 public:
  static constexpr float kCreepSpeed = 12.0f;  // pixels a second
  static constexpr float kRunSpeed = 170.0f;
  static constexpr float kWorkTime = 5.0f;      // seconds of the serving unit's work
  static constexpr float kHalfSide = 24.0f;     // of the square a click hits, and of the dodging
  static constexpr float kDodgeSeconds = 0.5f;  // between two dodges

  cRaider(cBaseWidget* pScene, const tRaiderClass& raiderClass);

  // Out of the den toward the building, when it is in the den and the building takes it in.
  virtual bool Raid(cBuild* pBuilding);

  void Process() override;
  float GetSpeed() const override;
  vec2 GetDirection() const override;
  void Draw() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override { return m_Class.m_iType; }
  bool IsKindOf(int iType) const override { return iType == m_Class.m_iType || cMan::IsKindOf(iType); }
  // Always its own kind, whatever the level file says.
  void SetKind(const std::string& sKind) override;
  int HitTest(vec2 point) const override;
  int OnStateChange(int iOldState, int iNewState) override;
  cResources GetPrice() const override;
  int GetServiceType() const override { return m_Class.m_iServiceType; }
  int UpdateTimer(float fSeconds) override;
  float GetRadius() const override { return kHalfSide; }

  cBuild* GetRaidTarget() const { return m_pTarget; }
  const cMoveLine& GetMover() const { return m_Mover; }
  vec2 GetDodgeCentre() const { return m_DodgeCentre; }

 private:
  void Creep();
  void Dodge();

  const tRaiderClass& m_Class;
  cBuild* m_pTarget = nullptr;  // owned by the layers
  cMoveLine m_Mover{100.0f};    // pixels a second
  float m_fDodgeTimer = 0.0f;
  vec2 m_DodgeCentre;
};

class cMarauder : public cRaider {
 public:
  explicit cMarauder(cBaseWidget* pScene);
};

class cSnake : public cRaider {
 public:
  explicit cSnake(cBaseWidget* pScene);
};
