#pragma once
// The leaking gas tap on a pipeline: a worker paid for turns its wheel and it closes for good.
#include "game/objects/ObjectTypes.h"
#include "game/scene/GameObject.h"
#include "game/scene/Resources.h"

enum tTapState : int {
  kTapOpen = 1,
  kTapClosed = 2,
};

class cTap : public cGameObject {
 public:
  static constexpr int kFoodPrice = 50;
  static constexpr float kWorkTime = 3.0f;  // seconds

  explicit cTap(cBaseWidget* pScene);

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  void SetKind(const std::string& sKind) override;
  // The wheel turns only while it is worked on.
  void Update() override;
  cResources GetPrice() const override;
  std::string GetHint() const override;
  int CanSendUnit() override;
  int GetServiceType() const override;
  rect GetGroundRect() const override;
  // The worker's work: the wheel turns, and at the end the tap closes.
  int UpdateTimer(float fSeconds) override;

 private:
  void Close();

  cResources m_Price;
};
