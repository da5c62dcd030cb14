#pragma once
// The medicine drop place: the sick persons named "medic_place" wait on the cure timer, which starts
// at the place's group number in seconds. The player orders a plane, whose package restarts the
// timer; when the timer runs out first the level is lost ("GameOver_TimerCure"). Once no linked
// person waits any more the place is settled and its timer stops. Under 30 s left a pulse highlight
// marks the place and the temperature gauge grows to the top of the screen.
#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/objects/transport/Parachute.h"
#include "game/scene/GameObject.h"
#include "game/scene/anim/Tween.h"
#include "game/scene/overlays/Thermometer.h"

class cMan;

class cMedicPlacePlane : public cGameObject {
 public:
  static constexpr int kPrice = 100;          // gas for one drop
  static constexpr float kAlarmTime = 30.0f;  // s left below which the alarm shows
  static constexpr float kGaugeRate = 0.8f;   // gauge travel per second between its two looks
  static constexpr float kGaugeRest = 0.5f;   // gauge value after a drop
  static constexpr float kGaugeFloor = 0.3f;  // gauge value with the full time left
  static constexpr int kCureCoeff = 5;        // shop coefficient kind that stretches the cure time
  static constexpr const char* kSickName = "medic_place";

  explicit cMedicPlacePlane(cBaseWidget* pScene);

  int GetType() const override { return kTypeMedicPlacePlane; }
  bool IsKindOf(int iType) const override {
    return iType == kTypeMedicPlacePlane || cGameObject::IsKindOf(iType);
  }
  void SetKind(const std::string& sKind) override;
  void Update() override;
  void Draw() override;
  void DrawOverlay() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  cResources GetPrice() const override { return m_Price; }
  std::string GetHint() const override;
  int GetServiceType() const override { return kTypePlane; }

  // The cure timer runs again from the seconds down to 0 (also the level's own restart).
  void RestartCureTimer(float fSeconds);
  float GetTimeLeft() const { return m_CureTimer.GetCurrent(); }
  float GetCureTime() const { return m_fCureTime; }
  bool IsSettled() const { return m_bSettled; }
  bool HasAlarm() const { return m_bAlarm; }
  const cThermometer& GetGauge() const { return m_Gauge; }
  const cParachute& GetPackage() const { return m_Package; }
  int GetSickCount() const { return static_cast<int>(m_vSick.size()); }

 private:
  void FindSickPersons();
  bool IsOrderPending() const;
  void UpdateAlarm();

  cResources m_Price;
  float m_fCureTime = 0.0f;
  tween m_CureTimer;
  cThermometer m_Gauge;
  int m_iHighlight = -1;  // the level's pulse, -1 for none
  bool m_bAlarm = false;
  cParachute m_Package;
  std::vector<cMan*> m_vSick;  // owned by the scene
  bool m_bSettled = false;
  bool m_bLost = false;
};

// "TimeLeft" and the remaining whole minutes and seconds as " %02i:%02i".
std::string TimeLeftText(float fSeconds);
