#pragma once
// The landing beacon: a light that blinks on and off by the numbers of its tag ("on;off;delay" in
// seconds). An unnamed beacon is lit for good; a named one is dark until a generator powers it and
// goes dark two seconds after the power stops. The night tint never darkens it.
#include "game/objects/ObjectTypes.h"
#include "game/scene/GameObject.h"

class cBeacon : public cGameObject {
 public:
  enum tBeaconState : int {
    kBeaconDark = 1,
    kBeaconLit = 2,
  };
  static constexpr float kPowerTime = 2.0f;  // s a work step keeps the beacon powered
  static constexpr const char* kDefaultBlink = "1.0;0.5;0";

  explicit cBeacon(cBaseWidget* pScene);

  int GetType() const override { return kTypeBeacon; }
  bool IsKindOf(int iType) const override { return iType == kTypeBeacon || cGameObject::IsKindOf(iType); }
  void SetKind(const std::string& sKind) override;
  void Update() override;
  void Draw() override;
  void DrawPass2() override { cObject::Draw(); }
  int OnStateChange(int iOldState, int iNewState) override;
  // Powers the beacon for two seconds; a dark beacon lights (started), a lit one goes on (running).
  int UpdateTimer(float fSeconds) override;
  int CanSendUnit() override { return kSendNothingToDo; }
  float GetRadius() const override { return 0.0f; }
  rect GetGroundRect() const override { return GetFrameRect(); }
  int HitTest(vec2) const override { return 0; }

  // Whether the light shows now: lit, and in the on phase or steady.
  bool IsShining() const { return GetState() == kBeaconLit && (m_fOnTimer > 0.0f || m_fOnTime == 0.0f); }
  bool IsPermanent() const { return m_bPermanent; }
  float GetOnTime() const { return m_fOnTime; }
  float GetOffTime() const { return m_fOffTime; }
  float GetInitialDelay() const { return m_fInitialDelay; }

 private:
  float m_fDelayTimer = 0.0f;
  float m_fInitialDelay = 0.0f;
  float m_fOnTimer = 0.0f;
  float m_fOnTime = 0.0f;
  float m_fOffTimer = 0.0f;
  float m_fOffTime = 0.0f;
  float m_fPowerTimer = 0.0f;
  bool m_bPermanent = true;
};
