/*
 * Sets up a build that uses the same heliport pictures whatever kind it is given, and asks for
 * wood and work time only while it is still unbuilt.
 */
#include "game/objects/buildings/Heliport.h"

#include "game/scene/Resources.h"

cHeliport::cHeliport(cBaseWidget* pScene) : cBuild(pScene) {}

int cHeliport::GetType() const { return kTypeHeliport; }

bool cHeliport::IsKindOf(int iType) const { return iType == kTypeHeliport || cBuild::IsKindOf(iType); }

void cHeliport::SetKind(const std::string& sKind) {
  AddSprite("0_br", "heliport_br");
  AddSprite("0", "heliport");
  cBuild::SetKind(sKind);
}

void cHeliport::ResetPrices() {
  if (GetLevel() != kBuildNotBuilt) return;
  SetWorkTime(kWorkTime);
  SetPriceOf(kResourceWood, kWoodPrice);
}
