#pragma once
// The mobile crane: drives from its base to the big bridges only it can raise, unfolds into the
// working pose that faces the bridge, works under a cloud of building dust and drives home.
#include <string>

#include "game/objects/vehicles/Vehicle.h"

class cCrane : public cVehicle {
 public:
  static constexpr float kSpeed = 100.0f;    // pixels per second
  static constexpr float kWorkTime = 10.0f;  // seconds
  static constexpr int kDirections = 16;

  explicit cCrane(cBaseWidget* pScene);

  // The working pose that faces the heading sector (0 to 15): "vert", "left" or "right".
  static const char* PoseOfSector(int iSector);

  void SetKind(const std::string& sKind) override;
  float GetSpeed() const override;
  float GetWorkSpeed() const override;
  // Never leaves a trail.
  void SetTrail(bool bOn) override;
  int OnStateChange(int iOldState, int iNewState) override;

 protected:
  void OnWorkStarted(cGameObject& target) override;
  void OnWorkFinished(cGameObject& target) override;
};
