#pragma once
// The rescue dog: runs from its kennel to people buried under rubble and digs them out, searches
// rubble sites and barks when somebody is under them, swims people out of the water to the shore
// point "rescuedogwater", and fights snakes under a smoke cloud.
#include "game/objects/vehicles/Vehicle.h"
#include "game/scene/anim/AnimSprite.h"

class cCrowd;

class cRescueDog : public cVehicle {
 public:
  static constexpr float kRunSpeed = 180.0f;  // pixels per second on land
  static constexpr float kSwimSpeed = 50.0f;  // pixels per second in the water area
  static constexpr float kWorkTime = 10.0f;   // seconds
  static constexpr int kWaterGroup = 2097;    // the group of the crowd object that is the water area
  static constexpr float kNobodyIcon = 3.0f;  // seconds the icon shows that nobody was found
  static constexpr float kIconShown = 0.1f;   // the icon shows while this much time is left

  explicit cRescueDog(cBaseWidget* pScene);

  void SetKind(const std::string& sKind) override;
  float GetSpeed() const override;
  float GetWorkSpeed() const override;
  void SetTrail(bool bOn) override;
  void Process() override;
  int OnStateChange(int iOldState, int iNewState) override;
  void Draw() override;

  bool IsSwimming() const { return m_bSwimming; }
  bool IsVisible() const { return m_bVisible; }
  float GetIconTimer() const { return m_fIconTimer; }
  const cCrowd* GetWaterArea() const { return m_pWater; }

 protected:
  void OnWorkStarted(cGameObject& target) override;
  void OnWorkFinished(cGameObject& target) override;

 private:
  void UpdateWater();
  // Follows the road to the last shore point that has a route, swimming; false without one.
  bool SwimToShore();
  void DrawCarried(cGameObject& person);

  cAnimSprite m_Icon;          // "no_people_ico"
  float m_fIconTimer = 0.0f;   // seconds
  cCrowd* m_pWater = nullptr;  // not owned
  bool m_bSwimming = false;
  cGameObject* m_pCurrentTarget = nullptr;  // not owned; for drawing
  bool m_bVisible = true;
};
