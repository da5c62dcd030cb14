/*
 * Gives planes, trains and their places a lookup for a single object of a type and a shared
 * arrival handler for icon flights.
 */
#include "game/objects/transport/TransportLinks.h"

#include "game/scene/BaseWidget.h"

cObject* FirstObjectOfType(const cBaseWidget* pScene, int iType) {
  if (!pScene) return nullptr;
  const tObjectList vFound = pScene->FindObjectsByType(iType, -1);
  return vFound.empty() ? nullptr : vFound.front();
}

#include "game/scene/GameObject.h"
#include "game/scene/LevelServices.h"
#include "game/scene/overlays/FlyingIcons.h"

namespace {
// Static cast without a check: the flights must carry game objects as their items.
void RespawnCallback(void*, cObject* pItem) {
  if (g_pLevelServices && pItem) g_pLevelServices->Respawn(static_cast<cGameObject*>(pItem));
}
}  // namespace

void SetRespawnArrival(cFlyingIcons& icons) { icons.SetArrivalCallback(&RespawnCallback, nullptr); }
