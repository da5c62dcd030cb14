#pragma once
// The build place: an empty plot where the player has a worker build one of the production
// buildings the level grants. The place stays underneath the building, hidden once the worker starts,
// and hands its resource items to the building. It can catch fire from a neighbouring fire.
#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Fires.h"
#include "game/scene/GameObject.h"

class cBuild;
class cItem;

class cBuildPlace : public cGameObject {
 public:
  static constexpr float kFireWorkTime = 6.0f;  // seconds a firefighter works on a burning place

  explicit cBuildPlace(cBaseWidget* pScene);

  virtual void AddItem(cItem* pItem);
  // The items take the product's name ("2" appended for big ones); a present item of another kind
  // stays as it is.
  virtual void SetItemsKind(const std::string& sProduct);
  // Not started, not burning, not worked on and not the place whose build window is open.
  virtual bool CanCatchFire() const;
  virtual bool IsBurning() const;
  // Closes the build window open for it, then lights the fires.
  virtual void SetOnFire();

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  void SetKind(const std::string& sKind) override;
  void Update() override;
  void Draw() override;
  // The debug drawing and a red line to each item.
  void DrawDebug() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  uint32_t GetColor() const override;
  int HitTest(vec2 point) const override;
  int CanSendUnit() override;
  cResources GetPrice() const override;
  std::string GetHint() const override;
  int GetServiceType() const override;
  // A firefighter stands at the nearest red marker; others at the nearest child or the place.
  vec2 FindNearest(vec2 point) const override;
  // The unit the next FindNearest is asked for (the level sets it when it routes a unit here).
  void SetApproachingType(int iType) { m_iApproachingType = iType; }

  const std::vector<cItem*>& GetItems() const { return m_vItems; }
  bool IsStarted() const { return m_bStarted; }
  void SetStarted(bool bStarted) { m_bStarted = bStarted; }
  bool HasBuilding() const { return m_bHasBuilding; }
  void SetHasBuilding(bool bHas) { m_bHasBuilding = bHas; }
  cBuild* GetBuilding() const { return m_pBuilding; }
  void SetBuilding(cBuild* pBuilding) { m_pBuilding = pBuilding; }
  float GetShade() const { return m_fShade; }

 private:
  bool IsSelected() const;

  std::vector<cItem*> m_vItems;  // not owned
  bool m_bStarted = false;
  bool m_bHasBuilding = false;
  bool m_bBurning = false;
  tFires m_aFires;
  float m_fShade = 1.0f;
  cBuild* m_pBuilding = nullptr;  // not owned
  int m_iApproachingType = 0;
};
