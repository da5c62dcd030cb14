#pragma once
// The generator and the water pump: a machine that a worker switches on and off. While it runs it
// costs gas every second and gives a second of work to every object linked to it by name (the insect
// swarms and floods); once all of them are cleared it stops for good. On some levels a stopped
// generator is switched on only at night.
#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/scene/GameObject.h"

enum tGeneratorState : int {
  kGeneratorOff = 0,
  kGeneratorRunning = 1,
  kGeneratorFinished = 2,  // every linked object cleared: no more orders
};

class cGenerator : public cGameObject {
 public:
  static constexpr int kGeneratorGas = 2;  // gas a running second of a generator
  static constexpr int kPumpGas = 8;       // of any other machine

  explicit cGenerator(cBaseWidget* pScene);

  // The game objects other than itself that bear its name join its linked list; nothing without a name.
  virtual void LinkObjects();
  // What one running second costs.
  const cResources& GetRunningCost() const { return m_RunningCost; }
  const std::vector<cGameObject*>& GetLinked() const { return m_vLinked; }
  bool IsGenerator() const { return GetKind() == "generator"; }

  void Update() override;
  void Draw() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override { return kTypeGenerator; }
  bool IsKindOf(int iType) const override { return iType == kTypeGenerator || cGameObject::IsKindOf(iType); }
  // "generator" for an empty kind; the switching order takes a worker's gathering time.
  void SetKind(const std::string& sKind) override;
  int HitTest(vec2 point) const override;
  int OnStateChange(int iOldState, int iNewState) override;
  int CanSendUnit() override;
  std::string GetHint() const override;
  int GetServiceType() const override { return kTypeWorker; }

 private:
  // One running second: the linked objects' work and the gas; false when the stock is short.
  void RunSecond();

  float m_fRunningTimer = 0.0f;  // seconds since the last running second
  cResources m_RunningCost;
  std::vector<cGameObject*> m_vLinked;  // owned by the layers
};
