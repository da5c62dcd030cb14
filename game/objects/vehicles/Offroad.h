#pragma once
// The off-road vehicle: drives from its garage to people waiting for it and to off-road loads, and
// brings them home. Its exhaust smoke is switched on by the trigger areas it crosses and pauses while
// it works.
#include "game/objects/vehicles/Vehicle.h"

class cOffroad : public cVehicle {
 public:
  static constexpr float kSpeed = 100.0f;         // pixels per second
  static constexpr float kBonusFactor = 2.2f;     // while the off-road bonus runs
  static constexpr float kBonusWorkSpeed = 2.0f;  // work rate while the off-road bonus runs
  static constexpr float kWorkTime = 10.0f;       // seconds
  static constexpr int kDirections = 16;

  explicit cOffroad(cBaseWidget* pScene);

  void SetKind(const std::string& sKind) override;
  float GetSpeed() const override;
  float GetWorkSpeed() const override;
  int OnStateChange(int iOldState, int iNewState) override;

 protected:
  void OnWorkFinished(cGameObject& target) override;
};
