#pragma once
// The police officer: chases a marauder on the road and fights it, and drives marauders out of the
// buildings they occupy. Its home is the police station.
#include "game/objects/units/ServiceUnit.h"

class cCop : public cServiceUnit {
 public:
  explicit cCop(cBaseWidget* pScene);

  // With an order: closer to the target than the target's radius.
  virtual bool IsTargetInReach() const;
  // With an order: the target neither stands on the road nor creeps to a building any more.
  virtual bool IsTargetGone() const;

  void SetKind(const std::string& sKind) override;
  int OnStateChange(int iOldState, int iNewState) override;
  // The chase of a marauder: the route is asked again whenever its end is reached.
  void Process() override;

 private:
  void Chase();
};
