#pragma once
// What the playing level does for the objects on it: the road and its routes, the work orders, the
// stock, the display services and the level's values they read or write, without the objects knowing
// the level scene. The level scene implements them; objects reach it through g_pLevelServices, null
// while no level scene exists (tools, the menu scenes).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/scene/LevelRules.h"
#include "game/scene/Resources.h"
#include "game/scene/ScenePopups.h"
#include "game/scene/Vec2.h"
#include "game/scene/WorkOrder.h"

inline constexpr const char* kLevelSceneName = "level";  // the level scene's widget name

class cObject;
class cGameObject;
class cSpriteAnimList;
class cBuild;
class cBuildPlace;

// Whether a candidate object may be chosen for a route.
using tUnitPredicate = std::function<bool(const cGameObject&)>;

// Bits of the level's granted-building mask: the build window offers only these.
enum tGrantedBuilding : int {
  kGrantedSawmill = 1,
  kGrantedBurger = 2,
  kGrantedHouse = 4,
  kGrantedDerrick = 8,
  kGrantedDogFood = 16,
  kGrantedAll = 31,
};

inline constexpr int kFinishedBit = 1;  // of the finish flags: the level is finished, won or lost

class cLevelServices {
 public:
  virtual ~cLevelServices() = default;

  // The level.
  virtual const std::string& GetLevelName() const = 0;
  // What the level does by its name.
  virtual const cLevelRules& GetRules() const = 0;
  virtual bool IsEditorMode() const = 0;
  virtual int GetDirection(vec2 direction, int iSectors) const = 0;

  // Stock.
  virtual bool HasResources(const cResources& cost) const = 0;
  virtual bool SpendResources(const cResources& cost) = 0;
  virtual void AddResources(const cResources& amounts) = 0;
  virtual const cResources& GetStock() const = 0;

  // Road and routes. bSource and bTarget exempt the search's source and target nodes from blocking.
  virtual void AddRoadObject(cObject* pObject) = 0;
  virtual void RemoveRoadObject(cObject* pObject) = 0;
  virtual int AttachToRoad(cGameObject* pObject) = 0;
  virtual int FindNearestNode(vec2 point) const = 0;
  // Where the road node nearest to the point stands.
  virtual vec2 GetNearestNodePoint(vec2 point) const = 0;
  virtual std::vector<int> GetRoadPoints(const cGameObject* pObject) const = 0;
  virtual bool HasRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource,
                        bool bTarget) const = 0;
  virtual std::vector<vec2> FindRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource,
                                      bool bTarget) = 0;
  virtual std::vector<vec2> FindNearestUnitRoute(cGameObject* pTarget, cGameObject** ppUnit, int iUnitType,
                                                 bool bSource, bool bTarget, const tUnitPredicate& isMatch,
                                                 int iLayer) = 0;
  virtual std::vector<vec2> FindRouteToObject(cGameObject* pObject, int iMaxHops, int iMinHops) = 0;
  virtual std::vector<vec2> FindRouteToPoint(cGameObject* pObject, vec2 point, bool bSource,
                                             bool bTarget) = 0;
  virtual void InvalidateReachability() = 0;
  virtual int CanSendUnitTo(const cGameObject* pObject) = 0;

  // Work orders.
  virtual bool AddWorkOrder(cGameObject* pTarget, int iValue, int iUnitType, bool bFree = false) = 0;
  virtual void RemoveWorkOrder(const cWorkOrder& order) = 0;
  virtual cGameObject* GetOrderTarget(const cWorkOrder& order) const = 0;
  // The level waits for the player's first paid order (the clock stands still meanwhile).
  virtual bool IsNoOrderYet() const = 0;
  virtual void SetNoOrderYet(bool bNoOrder) = 0;

  // Display.
  virtual tPopupHandle ShowObjectText(const std::string& sText, cGameObject* pObject,
                                      float fSeconds = 0.0f) = 0;
  virtual void DrawProgressBar(vec2 point, float fProgress) = 0;
  virtual bool HasOrderSign() const = 0;
  virtual float GetOrderSignWidth() const = 0;
  virtual void DrawOrderSign(vec2 point) = 0;
  // The level's one-shot sprite animations (salutes, bursts).
  virtual cSpriteAnimList& GetSpriteEffects() = 0;

  // Darkness and its lights.
  virtual bool HasDarkness() const = 0;
  virtual bool IsDark() const = 0;
  virtual bool IsUnderLight(const cGameObject* pObject) const = 0;
  // A glow spot of the texture round the centre (colour 0xRRGGBB), drawn at night; answers its index,
  // -1 without a level that draws them.
  virtual int AddGlowSpot(const std::string& sTexture, vec2 centre, float fRadius, uint32_t uColour) = 0;
  virtual void SwitchGlowSpot(int iIndex, bool bOn) = 0;
  // A pulse highlight of the sprite at the point in the level's highlight list; answers its id (0: none).
  // A stopped highlight starts no new rings; an unknown id is ignored.
  virtual int AddPulseHighlight(const std::string& sSprite, vec2 point) = 0;
  virtual void StopPulseHighlight(int iId) = 0;

  // Buildings and their places. Building on a place answers the new building; destroying takes the
  // building off the scene and answers its build place.
  virtual cBuild* BuildOnPlace(cBuildPlace* pPlace, const std::string& sKind) = 0;
  virtual cBuildPlace* DestroyBuild(cBuild* pBuilding) = 0;
  virtual int GetBuildMaxUp() const = 0;
  virtual bool IsBuildDestroyEnabled() const = 0;
  virtual int GetGrantedMask() const = 0;
  virtual void SetGrantedMask(int iMask) = 0;
  // The build place or building whose "build" or "build_update" window is open; null for none.
  virtual cGameObject* GetSelectedObject() const = 0;
  virtual void SetSelectedObject(cGameObject* pObject) = 0;
  // Hides the "build" window when it is shown.
  virtual void HideBuildWindow() = 0;
  // A building reached level 0 from nothing.
  virtual void IncreaseBuildCount() = 0;
  virtual int GetBuildCount() const = 0;

  // Items and bonuses.
  // Brings a collected item back.
  virtual void Respawn(cGameObject* pObject) = 0;
  virtual bool IsBonusActive(int iKind) const = 0;
  // Starts the kind's timer and shows it with the icon in a gauge of the level window.
  virtual void StartBonus(int iKind, const std::string& sIcon) = 0;

  // Transport. The plane came to a stop on the runway (counted for the finish).
  virtual void AddPlaneLanding() = 0;
  // What calling the train costs on this level; nothing where it comes by itself.
  virtual const cResources& GetTrainPrice() const = 0;

  // The end of the level.
  virtual void GameOver(const std::string& sReasonKey) = 0;
  // Bit 0: the level is finished.
  virtual int GetFinishFlags() const = 0;

  // The tallies of the finish achievements. The live-barrier count moves by the delta (a barrier
  // made or blocking again +1, one cleared -1) and never goes below 0.
  virtual int GetLiveBarrierCount() const = 0;
  virtual void AddLiveBarriers(int iDelta) = 0;
  virtual void ClearBonfireFlag() = 0;
  virtual void ClearNoBoatFlag() = 0;
};

// The level scene while it exists; null otherwise.
extern cLevelServices* g_pLevelServices;

// The rules of the level being played; none while no level scene exists.
const cLevelRules& CurrentLevelRules();

// The sector 0..n-1 of a direction: sector 0 is centred on +x and they count anticlockwise; a
// direction exactly between two sectors falls into the higher one, (0, 0) into sector 0.
int DirectionSector(vec2 direction, int iSectors);
