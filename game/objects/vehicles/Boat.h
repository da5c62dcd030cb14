#pragma once
// The boat: sails from its seaport to loads floating on the water and to people waiting for a boat,
// works there, and sails home with the load or the person. It rocks on the water the whole time.
#include "game/objects/vehicles/Vehicle.h"

class cBoat : public cVehicle {
 public:
  static constexpr float kSpeed = 80.0f;          // units per second
  static constexpr float kBonusFactor = 2.2f;     // while the boat bonus runs
  static constexpr float kBonusWorkSpeed = 2.0f;  // work rate while the boat bonus runs
  static constexpr float kWorkTime = 10.0f;       // seconds
  static constexpr int kDirections = 24;

  explicit cBoat(cBaseWidget* pScene);

  void SetKind(const std::string& sKind) override;
  float GetSpeed() const override;
  float GetWorkSpeed() const override;
  int OnStateChange(int iOldState, int iNewState) override;
};
