#pragma once
// The vehicles: units that drive, sail or run for the crew and carry a passenger or a load home. They
// rest visibly at their base, sort by the bottom edge of their picture, are never free on the way
// home, and may raise smoke (exhaust, dust or a cloud) from a particle effect of their own.
#include <cstdint>

#include "game/objects/units/Man.h"
#include "game/scene/particles/Effect.h"

class cVehicle : public cMan {
 public:
  static constexpr int kSpeedCoeff = 6;  // the shop's coefficient of every vehicle's speed

  // The vehicle of the type, at home in bases of the base type, its pictures in so many headings.
  cVehicle(cBaseWidget* pScene, int iType, int iBaseType, int iDirections);

  // The first emitter's colours: transparent, opaque and transparent again in the RGB given.
  virtual void SetSmokeColor(std::uint32_t uRgb);
  // Every emitter emits at its preset's rate when on (and the rate is not 0), else not at all.
  virtual void EnableSmoke(bool bOn);
  virtual bool IsSmokeEnabled() const;

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  // Not drawn while it waits at a base that cannot take it, nor in state 13; no shadow, no icon.
  void Draw() override;
  void DrawPass2() override;
  // The middle of the picture's bottom edge.
  vec2 GetPosition() const override;
  bool IsFree() const override;
  // One step: the smoke follows, then the work on the order's target.
  void Process() override;
  // Home to the berth of its own name at the base, when the base has one.
  bool GoToBase() override;
  // Back in base the passenger is set down and walks home.
  int OnStateChange(int iOldState, int iNewState) override;

  cMan* GetPassenger() const { return m_pPassenger; }
  const cEffect& GetSmoke() const { return m_Smoke; }

 protected:
  // The smoke from the preset with the options, placed at the vehicle and switched off.
  void CreateSmoke(const char* pPreset, const char* pOptions);
  // Moves the emitters to the point and advances the particles by a step.
  void StepSmoke(vec2 point);
  // Stops every emitter without changing whether the smoke is meant to be on.
  void PauseSmoke();
  void DrawSmoke();
  // The unit's step on the work timer of the order's target; the classes add their reactions.
  void WorkOnTarget();
  // The work on the target started (the timer answered 2).
  virtual void OnWorkStarted(cGameObject& target);
  // The work is done and the order gone: by default a unit becomes the passenger, any other target's
  // profit the load, and the vehicle heads home.
  virtual void OnWorkFinished(cGameObject& target);
  // "boat_start" when the vehicle sets off, "boat_stop" when it stops.
  static void PlayDriveSound(int iOldState, int iNewState);
  void SetPassenger(cMan* pPassenger) { m_pPassenger = pPassenger; }

 private:
  void UnloadPassenger();

  int m_iType;
  cMan* m_pPassenger = nullptr;  // not owned
  cEffect m_Smoke;
  bool m_bSmokeEnabled = false;
};
