#pragma once
// The bonfire: a fire that keeps the people waiting by it warm on the cold levels. Its temperature
// falls while it is out and rises while a worker stands at it and feeds it wood from the stock, one
// unit a second; below 0.4 a thermometer flies in and the fire is highlighted, below 0 with people
// still waiting the level is lost to the cold. A bonfire with a group number is a lamp of the dark
// levels instead: the group is its light radius, it glows at night and has no temperature.
#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/scene/GameObject.h"
#include "game/scene/overlays/Thermometer.h"
#include "game/scene/particles/Effect.h"

class cBonfire : public cGameObject {
 public:
  static constexpr float kDefaultLightRadius = 300.0f;
  static constexpr float kLightReach = 0.8f;         // share of the light radius the light rule counts
  static constexpr float kAlarm = 0.4f;              // temperature under which the alarm is on
  static constexpr float kHeatCold = 0.0026666666f;  // a fed step's warming below the alarm
  static constexpr float kHeatWarm = 0.0006f;        // and from it on
  static constexpr float kCooling = 0.001f;          // an unfed step's cooling, before the shop's coefficient
  static constexpr float kGaugeFly = 0.8f;           // the gauge's blend a second

  explicit cBonfire(cBaseWidget* pScene);

  // The player clicked the burning fire: the worker goes and the fire dies on the next step.
  virtual void StopFeeding();
  virtual void Light();
  virtual void Extinguish();
  // The fire's flames emit.
  virtual bool IsLit() const;
  // The reach of its light for the light rule.
  virtual float GetLightRadius() const;

  void Update() override;
  void Draw() override;
  void DrawPass2() override;
  void DrawOverlay() override;
  int GetType() const override { return kTypeBonfire; }
  bool IsKindOf(int iType) const override { return iType == kTypeBonfire || cGameObject::IsKindOf(iType); }
  // Always "bonfire", whatever the level file says; a group number makes it a lamp.
  void SetKind(const std::string& sKind) override;
  // The not-yet-ordered flag: a bonfire is always open to a first order.
  bool ReturnTrue() const override { return true; }
  int CanSendUnit() override;
  cResources GetPrice() const override;
  std::string GetHint() const override;
  int GetServiceType() const override { return kTypeWorker; }
  // The work of the feeding worker: the fire lights when it starts, then wood goes each second.
  int UpdateTimer(float fSeconds) override;

  float GetTemperature() const { return m_fTemperature; }
  // The level's script may set it.
  void SetTemperature(float fTemperature) { m_fTemperature = fTemperature; }
  bool IsLightOnly() const { return m_bLightOnly; }
  bool ArePeopleGone() const { return m_bPeopleGone; }
  const std::vector<cGameObject*>& GetPeople() const { return m_vPeople; }
  const cThermometer& GetGauge() const { return m_Gauge; }
  int GetHighlightId() const { return m_iHighlightId; }
  int GetGlowIndex() const { return m_iGlowIndex; }
  const cEffect& GetFire() const { return m_Fire; }

 private:
  void GatherPeople();
  void UpdateGauge();
  void SetAlarm(bool bOn);

  float m_fLightRadius = kDefaultLightRadius;
  float m_fWoodOwed = 0.0f;
  float m_fWoodRate = 1.0f;  // wood a second of burning
  float m_fSecondTimer = 0.0f;
  cEffect m_Fire;
  cEffect m_Smoke;
  cThermometer m_Gauge;
  int m_iHighlightId = -1;
  float m_fTemperature = 1.0f;
  std::vector<cGameObject*> m_vPeople;  // units named "bonfire", owned by the layers
  bool m_bPeopleGone = false;
  bool m_bLightOnly = false;
  int m_iGlowIndex = -1;
};
