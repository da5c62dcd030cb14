#pragma once
// The delivery place: a worker sent there calls a plane, the plane drops a parachute package over
// the place, and when it lands the items linked to the place come back, each with an icon flying to
// it. The worker goes home once the plane has left the screen.
#include <memory>

#include "game/objects/buildings/Build.h"
#include "game/objects/transport/Parachute.h"
#include "game/scene/overlays/FlyingIcons.h"

class cPlane;

class cDeliverPlacePlane : public cBuild {
 public:
  static constexpr int kPrice = 100;          // money for one delivery
  static constexpr int kSendNoPlane = 6;      // every plane is away: the level shows no hint
  static constexpr float kIconFlight = 1.0f;  // s of each item's icon flight

  explicit cDeliverPlacePlane(cBaseWidget* pScene);

  int GetType() const override { return kTypePlaneDeliveryPlace; }
  bool IsKindOf(int iType) const override {
    return iType == kTypePlaneDeliveryPlace || cBuild::IsKindOf(iType);
  }
  void SetKind(const std::string& sKind) override;
  void Update() override;
  void Draw() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  int HitTest(vec2 point) const override { return cGameObject::HitTest(point); }
  int CanSendUnit() override;
  std::string GetHint() const override;
  int GetServiceType() const override { return kTypeWorker; }
  // The worker's work: call a plane, then wait until it has crossed the screen.
  int UpdateTimer(float fSeconds) override;

  cPlane* GetCalledPlane() const { return m_pPlane; }
  const cParachute& GetPackage() const { return m_Package; }
  int GetIconCount() const { return m_pIcons ? m_pIcons->GetCount() : 0; }

 private:
  void BringItemsBack();

  cPlane* m_pPlane = nullptr;  // owned by the scene
  cParachute m_Package;
  std::unique_ptr<cFlyingIcons> m_pIcons;
  cAnimSprite m_Highlight;
};

// The first plane of the scene that is away and free, or null.
cPlane* FindFreePlane(const cBaseWidget* pScene);
