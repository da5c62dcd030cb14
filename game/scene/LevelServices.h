#pragma once
// What the playing level does for the objects on it: the operations the level objects call, without
// the objects knowing the level scene. The level scene implements them and is reached through
// g_pLevelServices while it exists.
#include <functional>
#include <string>
#include <vector>

#include "game/scene/ScenePopups.h"
#include "game/scene/Vec2.h"
#include "game/scene/WorkOrder.h"
#include "game/scene/Resources.h"

class cObject;
class cGameObject;

// Whether a candidate unit may be chosen for a route.
using tUnitPredicate = std::function<bool(const cGameObject&)>;

// Bits of the granted building kinds: the build window offers only these.
enum tGrantedBuilding : int {
  kGrantedSawmill = 1,
  kGrantedBurger = 2,
  kGrantedHouse = 4,
  kGrantedDerrick = 8,
  kGrantedDogFood = 16,
  kGrantedAll = 31,
};

class cLevelServices {
 public:
  virtual ~cLevelServices() = default;

  // The level.
  virtual const std::string& GetLevelName() const = 0;
  virtual bool IsEditorMode() const = 0;
  virtual int GetDirection(vec2 direction, int iSectors) const = 0;

  // Resources.
  virtual bool HasResources(const cResources& cost) const = 0;
  virtual bool SpendResources(const cResources& cost) = 0;
  virtual void AddResources(const cResources& amounts) = 0;
  virtual const cResources& GetStock() const = 0;

  // Roads and routes.
  virtual void AddRoadObject(cObject* pObject) = 0;
  virtual void RemoveRoadObject(cObject* pObject) = 0;
  virtual int AttachToRoad(cGameObject* pObject) = 0;
  virtual int FindNearestNode(vec2 point) const = 0;
  virtual std::vector<int> GetRoadPoints(const cGameObject* pObject) const = 0;
  virtual bool HasRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource, bool bTarget) const = 0;
  virtual std::vector<vec2> FindRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource,
                                      bool bTarget) = 0;
  virtual std::vector<vec2> FindNearestUnitRoute(cGameObject* pTarget, cGameObject** ppUnit, int iUnitType,
                                                 bool bSource, bool bTarget, const tUnitPredicate& isMatch,
                                                 int iLayer) = 0;
  virtual std::vector<vec2> FindRouteToObject(cGameObject* pObject, int iMaxHops, int iMinHops) = 0;
  virtual std::vector<vec2> FindRouteToPoint(cGameObject* pObject, vec2 point, bool bSource, bool bTarget) = 0;
  virtual void InvalidateReachability() = 0;
  virtual int CanSendUnitTo(const cGameObject* pObject) = 0;

  // Work orders.
  virtual bool AddWorkOrder(cGameObject* pTarget, int iValue, int iUnitType, bool bFree = false) = 0;
  virtual void RemoveWorkOrder(const cWorkOrder& order) = 0;
  // The level waits for the player's first paid order (the clock stands still meanwhile).
  virtual bool IsNoOrderYet() const = 0;
  virtual void SetNoOrderYet(bool bNoOrder) = 0;

  // Display.
  virtual tPopupHandle ShowObjectText(const std::string& sText, cGameObject* pObject, float fSeconds = 0.0f) = 0;
  virtual void DrawProgressBar(vec2 point, float fProgress) = 0;
  virtual bool HasOrderSign() const = 0;
  virtual float GetOrderSignWidth() const = 0;
  virtual void DrawOrderSign(vec2 point) = 0;

  // Darkness.
  virtual bool HasDarkness() const = 0;
  virtual bool IsDark() const = 0;
  virtual bool IsUnderLight(const cGameObject* pObject) const = 0;

  // Buildings and their places.
  virtual cGameObject* BuildOnPlace(cGameObject* pPlace, const std::string& sKind) = 0;
  virtual cGameObject* DestroyBuild(cGameObject* pBuilding) = 0;
  virtual int GetBuildMaxUp() const = 0;
  virtual bool IsBuildDestroyEnabled() const = 0;
  virtual int GetGrantedBuildings() const = 0;
  virtual void SetGrantedBuildings(int iMask) = 0;
  // The build place or building whose build or upgrade window is open; null for none.
  virtual cGameObject* GetSelectedObject() const = 0;
  virtual void SetSelectedObject(cGameObject* pObject) = 0;
  // A building reached level 0 from nothing.
  virtual void AddBuildCount() = 0;
  virtual int GetBuildCount() const = 0;

  // The end of the level.
  virtual void GameOver(const std::string& sReasonKey) = 0;
  virtual int GetFinishFlags() const = 0;

  // The tallies of the finish achievements.
  virtual void AddStandingBarrier(int iDelta) = 0;
  virtual void ClearBonfireFlag() = 0;
  virtual void ClearNoBoatFlag() = 0;
};

// The level scene while it exists; null otherwise.
extern cLevelServices* g_pLevelServices;
