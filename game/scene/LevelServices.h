#pragma once
// What the level objects ask of the playing level: the road and its routes, the work orders, the
// stock, and the level's values they read or write. The level scene implements it; objects reach it
// through g_pLevelServices, null while no level scene exists (tools, the menu scenes).
#include <functional>
#include <string>
#include <vector>

#include "game/scene/Vec2.h"
#include "game/shell/Resources.h"

class cObject;
class cGameObject;
class cSpriteAnimList;
class cBuild;
class cBuildPlace;
struct cWorkOrder;

// Bits of the level's granted-building mask.
enum tGrantedBuilding : int {
  kGrantedSawmill = 1,
  kGrantedBurger = 2,
  kGrantedHouse = 4,
  kGrantedDerrick = 8,
  kGrantedDogFood = 16,
};

// Whether a candidate object may be chosen for a route.
using tUnitPredicate = std::function<bool(const cGameObject&)>;

class cLevelServices {
 public:
  virtual ~cLevelServices() = default;

  // Road and routes.
  virtual void AddRoadObject(cObject* pObject) = 0;
  virtual void RemoveRoadObject(cObject* pObject) = 0;
  virtual int AttachToRoad(cGameObject* pObject) = 0;
  virtual int FindNearestNode(vec2 point) const = 0;
  virtual int GetDirection(vec2 direction, int iSectors) const = 0;
  virtual bool HasRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource, bool bTarget) const = 0;
  virtual std::vector<vec2> FindRoute(cGameObject* pFrom, cGameObject* pTo, bool bSource, bool bTarget) = 0;
  virtual std::vector<vec2> FindNearestUnitRoute(cGameObject* pTarget, cGameObject** ppUnit, int iUnitType,
                                                 bool bSource, bool bTarget, const tUnitPredicate& isMatch,
                                                 int iLayer) = 0;
  virtual std::vector<vec2> FindRouteToObject(cGameObject* pObject, int iMaxHops, int iMinHops) = 0;

  // Display.
  virtual void DrawProgressBar(vec2 point, float fProgress) = 0;
  // The build place or building whose "build" or "build_update" window is open, or null.
  virtual cGameObject* GetSelectedObject() const = 0;
  virtual void SetSelectedObject(cGameObject* pObject) = 0;
  // Hides the "build" window when it is shown.
  virtual void HideBuildWindow() = 0;
  // The level's one-shot sprite animations (salutes, bursts).
  virtual cSpriteAnimList& GetSpriteEffects() = 0;

  // Work orders.
  virtual void RemoveWorkOrder(const cWorkOrder& order) = 0;
  virtual cGameObject* GetOrderTarget(const cWorkOrder& order) const = 0;

  // Stock.
  virtual bool HasResources(const cResources& cost) const = 0;
  virtual bool SpendResources(const cResources& cost) = 0;
  virtual void AddResources(const cResources& amounts) = 0;
  virtual const cResources& GetStock() const = 0;

  // Buildings on places: takes the building off the scene and answers its build place.
  virtual cBuildPlace* DestroyBuild(cBuild* pBuilding) = 0;

  // Brings a collected item back.
  virtual void Respawn(cGameObject* pObject) = 0;

  // Bonuses.
  virtual bool IsBonusActive(int iKind) const = 0;
  virtual void StartBonus(int iKind) = 0;

  // The level's values.
  virtual const std::string& GetLevelName() const = 0;
  virtual int GetBuildMaxUp() const = 0;
  virtual bool IsBuildDestroyEnabled() const = 0;
  virtual int GetGrantedMask() const = 0;
  virtual void SetGrantedMask(int iMask) = 0;
  virtual int GetBuildCount() const = 0;
  // A building was built from nothing.
  virtual void IncreaseBuildCount() = 0;
  // Bit 0: the level is finished.
  virtual int GetFinishFlags() const = 0;
  virtual int GetLiveBarrierCount() const = 0;
  virtual void SetLiveBarrierCount(int iCount) = 0;
};

extern cLevelServices* g_pLevelServices;

// The sector 0..n-1 of a direction: sector 0 is centred on +x and they count anticlockwise; a
// direction exactly between two sectors falls into the higher one, (0, 0) into sector 0.
int DirectionSector(vec2 direction, int iSectors);
