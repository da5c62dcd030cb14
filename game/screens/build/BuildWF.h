#pragma once
// The build menu of a build place: the five producing buildings on a ring about the place, each with
// its price. An option the level did not grant shows its lock; an option that cannot be paid for, or
// whose place no worker can reach, ignores the mouse. Choosing one puts the building on the place
// and places its paid work order.
#include <array>
#include <cstdint>

#include "game/screens/build/MenuButtonGroup.h"
#include "game/screens/build/MenuPlacement.h"
#include "game/screens/build/RingMenuWF.h"

// The kind of a build option and the product its place's items take.
struct tBuildOption {
  const char* m_pKind;
  const char* m_pProduct;
};
inline constexpr std::array<tBuildOption, kBuildOptionCount> kBuildOptions{{
    {"sawmill", "wood"},
    {"burger", "food"},
    {"house", "money"},
    {"derrick", "gas"},
    {"dogfood", "bone"},
}};

class cBuildWF : public cRingMenuWF {
 public:
  const tMenuButtonGroup& GetGroup(int iOption) const { return m_aGroups[static_cast<size_t>(iOption)]; }
  // Granted, the place takes a worker and the stock covers the price.
  bool IsUsable(int iOption, cGameObject& target) const;

 protected:
  bool OnCreate(qel::cWindow& window) override;
  void OnShow(qel::cWindow& window, cGameObject& target) override;
  bool OnStep(cGameObject& target) override;
  void OnChoice(qel::cWindow& window, cGameObject& target, uint32_t uControl) override;
  bool IsOverButton(float x, float y) const override;
  bool ClearsTargetOnRemoval() const override { return true; }

 private:
  // The price of a new building of every kind, asked of a building made for it and taken away.
  static std::array<cResources, kBuildOptionCount> AskPrices();

  std::array<tMenuButtonGroup, kBuildOptionCount> m_aGroups;
};
