#pragma once
// A bird (type 6) that flies across the scene from edge to edge with its shadow below it and waits
// between flights. In the editor it stays at its home position, which its record keeps after the
// plain object record.
#include <string>

#include "game/scene/anim/AnimSprite.h"
#include "game/scene/Object.h"

class cFlyDecor : public cObject {
 public:
  enum tFlight : int {
    kNotStarted = 0,
    kWaiting = 1,
    kFlying = 2,
  };
  enum tDirection : int {
    kLeftToRight = 0,
    kRightToLeft = 1,
    kUpward = 3,
  };

  using cObject::cObject;

  void Update() override;
  // The shadow and the bird while flying; always in the editor, at the home position.
  void Draw() override;
  // At the end of an idle or action animation the next one is chosen.
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 6 and 1
  // "idle area;action area;shadow area;height"; a tag "wait min;wait max;speed" sets the timing.
  void SetKind(const std::string& sKind) override;
  bool Read(qel::cByteReader& reader, int iVersion) override;
  bool Write(qel::cByteWriter& writer) override;
  // In the editor these read, set and move the home position.
  vec2 GetDrawPosition() const override;
  void SetPositionV(vec2 position) override;
  void MoveBy(vec2 delta) override;

  // The end points of the next flight in the current direction, across the scene.
  virtual void ChooseFlight();

  const cAnimSprite& GetShadow() const { return m_Shadow; }
  float GetHeight() const { return m_fHeight; }
  float GetWaitMin() const { return m_fWaitMin; }
  float GetWaitMax() const { return m_fWaitMax; }
  float GetSpeed() const { return m_fSpeed; }
  vec2 GetHome() const { return m_Home; }
  void SetHome(vec2 home) { m_Home = home; }
  int GetFlightState() const { return m_iFlightState; }
  float GetProgress() const { return m_fProgress; }
  float GetWait() const { return m_fWait; }
  vec2 GetFlightStart() const { return m_Start; }
  vec2 GetFlightEnd() const { return m_End; }

 private:
  bool IsEditing() const;

  cAnimSprite m_Shadow;
  float m_fHeight = 0.0f;  // from the bird down to its shadow
  int m_iDirection = kLeftToRight;
  float m_fWaitMin = 0.0f;  // seconds between flights
  float m_fWaitMax = 5.0f;
  float m_fSpeed = 15.0f;  // units per second
  vec2 m_Home;
  int m_iFlightState = kNotStarted;
  float m_fProgress = 0.0f;  // waiting: seconds waited; flying: distance flown
  float m_fWait = 0.0f;      // seconds to wait this time
  vec2 m_Start;
  vec2 m_End;
};
