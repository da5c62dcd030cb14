#pragma once
// The crew's service units besides the worker: the firefighter, the medic and the police officer. Each
// lives in a base of its own, walks at the crew's speed with the shop's coefficient, waits with the
// idle poses of its class, is free again on the way home unless it carries resources, and makes the
// level look again at what its units can reach whenever it comes home.
#include "game/objects/units/Man.h"

class cServiceUnit : public cMan {
 public:
  static constexpr float kBaseSpeed = 170.0f;  // pixels per second
  static constexpr float kWorkTime = 5.0f;     // seconds a serving unit works on one of them
  static constexpr int kSpeedCoeff = 7;        // the shop's coefficient of their speed

  // The unit of the type, at home in bases of the base type; its sprites begin with the prefix.
  cServiceUnit(cBaseWidget* pScene, int iType, int iBaseType, const char* pPrefix);

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  float GetSpeed() const override;
  // The waiting poses; the classes add their walk and their work.
  void SetKind(const std::string& sKind) override;

  const std::string& GetPrefix() const { return m_sPrefix; }

 protected:
  // The prefix followed by the name: "medic" and "_run" give "medic_run".
  std::string Sprite(const char* pName) const { return m_sPrefix + pName; }
  // Coming home refreshes the level's reach; walking home forgets the carried type.
  void OnServiceStateChange(int iNewState);
  // Whether the idle poses also stand for the roof (state 10).
  virtual bool WaitsOnRoofIdle() const { return false; }

 private:
  int m_iType;
  std::string m_sPrefix;
};
