#pragma once
// The person in danger: a civilian on the level, ill, stranded on a roof, in water, buried, or waiting
// for the helicopter or the off-road vehicle. A click sends the unit that serves its waiting state;
// when that unit's work is done the person is carried away or walks home to a workers' base. A
// stranded person first looks for a free gathering point.
#include "game/objects/units/Man.h"

class cPerson : public cMan {
 public:
  static constexpr float kWorkTime = 5.0f;     // seconds a serving unit works on a person
  static constexpr float kBaseSpeed = 170.0f;  // pixels per second
  static constexpr float kRadius = 24.0f;
  static constexpr int kGatheringPoints = 11;  // "node_person0" .. "node_person10"

  explicit cPerson(cBaseWidget* pScene);

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  // One of four looks drawn at random, with its walk and its waiting poses.
  void SetKind(const std::string& sKind) override;
  float GetSpeed() const override;
  float GetRadius() const override;
  // Stranded: the first free gathering point before the nearest workers' base.
  bool GoToBase() override;
  bool CanTakeOrder() const override;
  // The serving unit's work on the person; on the pier levels a named person on a roof walks to the
  // pier first.
  int UpdateTimer(float fSeconds) override;
  // With a child attached, the road node nearest to the child.
  std::vector<int> GetRoadNodes() const override;
  int OnStateChange(int iOldState, int iNewState) override;
  void Process() override;

  // The look the person was given: "man", "man1", "wman" or "wman1".
  const std::string& GetLook() const { return m_sLook; }

 private:
  // Whether this named person follows the pier rule of its level.
  bool FollowsPierRule() const;

  std::string m_sLook;
};
