#pragma once
// The upgrade menu of a built building: "update" raises it one level for its price, shown while it
// is below its top level; "destroy" takes it down to its build place, shown while the level allows
// it. The buttons sit beside the building, turned away from the screen edges.
#include <cstdint>

#include "game/screens/build/MenuButtonGroup.h"
#include "game/screens/build/RingMenuWF.h"

class cBuild;

class cBuildUpdateWF : public cRingMenuWF {
 public:
  const tMenuButtonGroup& GetUpdateGroup() const { return m_Update; }
  const tMenuButtonGroup& GetDestroyGroup() const { return m_Destroy; }

 protected:
  bool OnCreate(qel::cWindow& window) override;
  void OnShow(qel::cWindow& window, cGameObject& target) override;
  bool OnStep(cGameObject& target) override;
  void OnChoice(qel::cWindow& window, cGameObject& target, uint32_t uControl) override;
  bool IsOverButton(float x, float y) const override;
  bool ClearsTargetOnRemoval() const override { return false; }

 private:
  // The update can be ordered: its button is shown and the stock covers the next level's price.
  bool CanUpdate(const cGameObject& target) const;
  void Destroy(cBuild& building);

  tMenuButtonGroup m_Update;
  tMenuButtonGroup m_Destroy;
};
