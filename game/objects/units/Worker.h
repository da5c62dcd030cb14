#pragma once
// The worker: the general unit. It clears barriers, builds and repairs buildings and bases, gathers
// items, animals and bonuses, closes gas taps, calls the plane, tends bonfires, and carries dynamite
// to its stone and blows it up (state 17). Its home is the workers' base.
#include "game/objects/units/Man.h"

class cWorker : public cMan {
 public:
  static constexpr float kBaseSpeed = 220.0f;  // pixels per second
  static constexpr float kWorkTime = 5.0f;     // seconds a serving unit works on a worker

  explicit cWorker(cBaseWidget* pScene);

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  // The walking series, the state animations and the work table.
  void SetKind(const std::string& sKind) override;
  void Process() override;
  int OnStateChange(int iOldState, int iNewState) override;
  float GetSpeed() const override;
  float GetWorkSpeed() const override;
  // Animals and bonuses are carried home even without resources.
  bool IsTargetEmpty(const cGameObject* pTarget) const override;
  // Facing the dynamite's stone while standing at it.
  vec2 GetDirection() const override;

  cGameObject* GetDynamiteBarrier() const { return m_pDynamiteBarrier; }
  cGameObject* GetLeftBase() const { return m_pLeftBase; }

 private:
  void ProcessWorking();
  void ProcessDynamite();
  void CountWorkersOut();

  cGameObject* m_pDynamiteBarrier = nullptr;  // not owned
  cGameObject* m_pLeftBase = nullptr;         // not owned
};
