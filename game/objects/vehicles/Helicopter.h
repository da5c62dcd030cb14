#pragma once
// The helicopter: flies in and lands on its heliport once that is built. Given an order it starts
// its rotor, takes off, flies to the target, hovers down while it does the target's work, climbs
// with its passenger, flies home, lands and sets the passenger down at the heliport.
#include "game/scene/GameObject.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/anim/Tween.h"

class cBuild;
struct cWorkOrder;

enum tHelicopterState : int {
  kHeliOutOfService = 0,  // its heliport is not built; not drawn
  kHeliIdle = 1,          // on the heliport
  kHeliRotorStart = 2,
  kHeliTakeOff = 3,
  kHeliFlying = 4,
  kHeliHovering = 5,  // at the target, doing its work
  kHeliLanding = 6,
  kHeliRotorStop = 7,
};

class cHelicopter : public cGameObject {
 public:
  static constexpr float kLowHeight = 40.0f;  // of the take-off and of the hover
  static constexpr float kCruiseHeight = 100.0f;
  static constexpr float kFlightStartHeight = 50.0f;
  static constexpr float kRotorTime = 0.6f;         // seconds to start or stop the rotor
  static constexpr float kClimbRate = 70.0f;        // height per second taking off and landing
  static constexpr float kCruiseClimbRate = 75.0f;  // height per second from 40 to 100 in 0.8 s
  static constexpr float kHoverRate = 30.0f;        // height per second lowering to a passenger
  static constexpr float kAcceleration = 230.0f;    // per second squared
  static constexpr float kTopSpeed = 190.0f;        // per second
  static constexpr float kCrawlSpeed = 19.0f;       // the least speed while braking
  static constexpr float kBrakeDistance = 78.4f;
  static constexpr float kBonusStep = 1.6f;      // the step factor while the helicopter bonus runs
  static constexpr float kCooldown = 2.0f;       // seconds after landing
  static constexpr float kHeadingSpeed = 15.0f;  // frames per second of the turn

  explicit cHelicopter(cBaseWidget* pScene);

  // The order to serve from the heliport; null clears it.
  virtual void SetOrder(cWorkOrder* pOrder);
  // Leaves the level for a point outside it.
  virtual void FlyOffScene();
  virtual float GetDistanceToDestination() const;

  void Update() override;
  void Draw() override;
  void DrawPass2() override;
  int OnStateChange(int iOldState, int iNewState) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;
  void SetKind(const std::string& sKind) override;
  // The draw position: raised by the flight height.
  vec2 GetPosition() const override;
  vec2 GetDrawPosition() const override;
  int HitTest(vec2 point) const override;

  void SetHeliport(cBuild* pHeliport) { m_pHeliport = pHeliport; }
  cBuild* GetHeliport() const { return m_pHeliport; }
  cWorkOrder* GetOrder() const { return m_pOrder; }
  cGameObject* GetPassenger() const { return m_pPassenger; }
  float GetHeight() const { return m_fHeight; }
  float GetSpeed() const { return m_fSpeed; }
  float GetTimer() const { return m_fTimer; }
  float GetCooldown() const { return m_fCooldown; }
  vec2 GetDestination() const { return m_Destination; }
  // Whether the dispatch may hand it an order.
  bool IsReady() const { return GetState() == kHeliIdle && !m_pPassenger && !m_pOrder; }

 private:
  // The step length: longer while the helicopter bonus runs.
  float StepLength() const;
  void Fly(float dt);
  void Hover(float dt);
  void EnterLevel();
  void SetDown();
  void StartFlight();
  // A point outside the level at a random angle from its centre.
  vec2 PointOutside() const;
  cGameObject* OrderTarget() const;

  cBuild* m_pHeliport = nullptr;        // not owned
  cWorkOrder* m_pOrder = nullptr;       // the level's
  cGameObject* m_pPassenger = nullptr;  // not owned
  float m_fTimer = 0.0f;                // seconds, or the distance flown
  float m_fHeight = 0.0f;
  vec2 m_Start;
  vec2 m_Destination;
  float m_fFlightLength = 0.0f;
  float m_fSpeed = 0.0f;
  float m_fAcceleration = 0.0f;
  bool m_bWorkDone = false;
  tweenInt m_Heading;
  cAnimSprite m_RotorSlow;
  cAnimSprite m_RotorFast;
  cAnimSprite m_Shadow;
  float m_fCooldown = 0.0f;
  bool m_bFlyingOff = false;
};
