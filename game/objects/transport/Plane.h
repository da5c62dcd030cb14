#pragma once
// The delivery and evacuation plane. It is no road unit: it flies along the transport line across the
// screen with its shadow under it. On a drop flight it tells its target (message 6000) when it passes
// over it; on a landing flight it descends onto the runway between the objects named "landing" and
// "takeoffing", rolls to a stop and takes off again when the level says so. The flight runs in the
// per-frame update with the real frame time.
#include <memory>

#include "game/objects/ObjectTypes.h"
#include "game/objects/transport/TransportLinks.h"
#include "game/scene/GameObject.h"
#include "game/scene/WorkOrder.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/anim/Tween.h"

namespace qel {
class cSound;
}
class cEffect;

class cPlane : public cGameObject {
 public:
  enum tPlaneState : int {
    kPlaneAway = 1,      // off the screen, ready for the next call (not drawn)
    kPlaneCruising = 2,  // at full height
    kPlaneDescent = 3,
    kPlaneRollOut = 4,
    kPlaneStanding = 5,  // on the runway, waiting for the evacuees
    kPlaneWaiting = 6,   // engines running up before the take-off roll
    kPlaneTakeOff = 7,
    kPlaneClimb = 8,
  };
  static constexpr float kCruiseSpeed = 220.0f;     // px/s along the line
  static constexpr float kCruiseHeight = 250.0f;    // px above the ground point
  static constexpr float kAwayX = 1426.0f;          // ground x past which the plane has left
  static constexpr float kStartStep = 50.0f;        // px back along the line while the plane shows
  static constexpr float kLandingReach = 500.0f;    // px in x from the landing point where descent begins
  static constexpr float kSpeedRate = 73.333336f;   // px/s per second of descent and climb
  static constexpr float kMinDescentSpeed = 80.0f;  // px/s
  static constexpr float kTakeOffSpeed = 120.0f;    // px/s at the end of the take-off roll
  static constexpr float kNoseUpSpeed = 84.0f;      // px/s above which the nose rises on the roll
  static constexpr float kDefaultRunway = 300.0f;   // px of roll without a take-off point
  static constexpr float kClimbLength = 600.0f;     // px of ground travel of the climb
  static constexpr float kBounce = 30.0f;           // px of the sine on the descent and climb
  static constexpr float kClimbOutX = 1666.0f;      // position x at which the climb ends at the latest
  static constexpr float kTakeOffWait = 2.0f;       // s before the take-off roll
  static constexpr float kEngineFadeOut = 2.0f;     // s
  static constexpr float kEngineFadeIn = 3.0f;      // s
  static constexpr float kEngineRunUp = 4.0f;       // s

  explicit cPlane(cBaseWidget* pScene);
  ~cPlane() override;

  // The ground point moves onto the line through the point, back until the plane is off the left edge.
  virtual void SetStartPoint(vec2 point);
  // A drop flight over the target.
  virtual void FlyOver(cGameObject* pTarget);
  // A landing flight onto the runway; a warning and nothing more without a "landing" object.
  virtual void FlyWithLanding();
  virtual void TakeOff();

  int GetType() const override { return kTypePlane; }
  bool IsKindOf(int iType) const override { return iType == kTypePlane || cGameObject::IsKindOf(iType); }
  void SetKind(const std::string& sKind) override;
  void Draw() override;
  void DrawPass2() override { cObject::Draw(); }
  int HitTest(vec2) const override { return 0; }
  int OnStateChange(int iOldState, int iNewState) override;
  // The order the level gave the plane is kept until the plane has left the screen.
  int OnMessage(int iMessage, tMessageParam param) override;
  // The flight step with the frame time.
  void UpdateBlend(float fSeconds) override;

  vec2 GetGroundPoint() const { return m_GroundPoint; }
  float GetSpeed() const { return m_fSpeed; }
  float GetHeight() const { return m_fHeight; }
  float GetAcceleration() const { return m_fAcceleration; }
  cGameObject* GetDropTarget() const { return m_pDropTarget; }

 private:
  void Move(float fSeconds) { m_GroundPoint += kTransportLine * (m_fSpeed * fSeconds); }
  void StepFlight(float fSeconds);
  void StepCruise();
  // The runway half between the landing and take-off points, or the default without both.
  float RunwayLength() const;

  vec2 m_GroundPoint;
  float m_fSpeed = kCruiseSpeed;
  float m_fAcceleration = 0.0f;
  float m_fHeight = kCruiseHeight;
  cGameObject* m_pDropTarget = nullptr;  // owned by the scene
  cObject* m_pLandingPoint = nullptr;    // owned by the scene
  cObject* m_pTakeOffPoint = nullptr;    // owned by the scene
  std::unique_ptr<qel::cSound> m_pEngine;
  vec2 m_SegmentStart;
  cAnimSprite m_Shadow;
  tween m_WaitTimer;
  std::unique_ptr<cEffect> m_pSmoke;
  cWorkOrder m_Order;  // the level's order being flown; no target while none
};
