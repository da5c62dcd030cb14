#pragma once
// A small level for the level objects' tests: a plain scene that answers the level services with a
// real road graph, a work-order queue, a stock and the bonus and level values the test sets, and
// records the level events posted to it and the sounds the objects play.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "game/level/rules/RuleTable.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/items/Item.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/LevelServices.h"
#include "game/scene/SpriteAreas.h"
#include "game/scene/WorkOrder.h"
#include "game/scene/anim/SpriteAnimList.h"
#include "game/scene/road/RoadGameData.h"
#include "tests/support/SpriteAreaLua.h"
#include "tests/support/WhiteTexture.h"

namespace qel::test {

struct tLevelEventSeen {
  int m_iEvent = 0;
  tMessageParam m_Value = 0;
  bool operator==(const tLevelEventSeen&) const = default;
};

// The sounds the objects played and the achievements they unlocked, in order; shared because the
// sound player and the unlocker are plain functions.
inline std::vector<std::string>& PlayedSounds() {
  static std::vector<std::string> vSounds;
  return vSounds;
}
inline std::vector<std::string>& UnlockedAchievements() {
  static std::vector<std::string> vIds;
  return vIds;
}

class cFakeLevel : public cBaseWidget, public cLevelServices {
 public:
  cFakeLevel() : cBaseWidget("fake_level") {
    g_pLevelServices = this;
    PlayedSounds().clear();
    UnlockedAchievements().clear();
    SetObjectSoundPlayer([](const std::string& sName) { PlayedSounds().push_back(sName); });
    SetObjectAchievementUnlocker([](const std::string& sId) { UnlockedAchievements().push_back(sId); });
  }
  ~cFakeLevel() override {
    Clear();
    g_pLevelServices = nullptr;
    SetObjectSoundPlayer(nullptr);
    SetObjectAchievementUnlocker(nullptr);
  }

  // The road: nodes along the points, linked where they lie 48 units apart or closer.
  void MakeRoad(const std::vector<vec2>& vNodes) {
    m_Road.ClearNodes();
    for (vec2 node : vNodes) m_Road.AddNode(node);
    m_Road.BuildGraph();
  }
  cRoadGameData& Road() { return m_Road; }

  // Road and routes.
  void AddRoadObject(cObject* pObject) override { m_Road.AddBlocker(pObject, pObject->GetFrameRect()); }
  void RemoveRoadObject(cObject* pObject) override { m_Road.RemoveBlocker(pObject); }
  int AttachToRoad(cGameObject* pObject) override {
    std::vector<int> vNodes;
    const int iCovering = m_Road.FindObjectNodes(vNodes, pObject->GetFrameRect());
    if (vNodes.empty()) vNodes.push_back(m_Road.FindNearestNode(pObject->GetPosition()));
    pObject->SetRoadNodes(vNodes);
    return iCovering;
  }
  int FindNearestNode(vec2 point) const override { return m_Road.FindNearestNode(point); }
  vec2 GetNearestNodePoint(vec2 point) const override { return m_Road.GetNodePosition(m_Road.FindNearestNode(point)); }
  int GetDirection(vec2 direction, int iSectors) const override {
    return DirectionSector(direction, iSectors);
  }
  bool HasRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource, bool bTarget) const override {
    const std::vector<int> vFrom = pFrom->GetRoadNodes(), vTo = pTo->GetRoadNodes();
    return m_Road.HasRoute(vFrom, vTo, Flags(bSource, bTarget));
  }
  std::vector<vec2> FindRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource,
                              bool bTarget) override {
    std::vector<vec2> vPoints;
    const std::vector<int> vFrom = pFrom->GetRoadNodes(), vTo = pTo->GetRoadNodes();
    if (m_Road.FindRoute(vPoints, vFrom, vTo, Flags(bSource, bTarget)) < 0) return {};
    AddEnds(vPoints, *pFrom, *pTo);
    return vPoints;
  }
  std::vector<vec2> FindNearestUnitRoute(cGameObject* pTarget, cGameObject** ppUnit, int iUnitType,
                                         bool bSource, bool bTarget, const tUnitPredicate& isMatch,
                                         int) override {
    *ppUnit = nullptr;
    std::map<int, cGameObject*> mByNode;
    std::vector<int> vNodes;
    for (cObject* pObject : FindObjectsByKind(iUnitType, -1)) {
      auto* pCandidate = static_cast<cGameObject*>(pObject);
      if (isMatch && !isMatch(*pCandidate)) continue;
      for (int iNode : pCandidate->GetRoadNodes()) {
        if (mByNode.emplace(iNode, pCandidate).second) vNodes.push_back(iNode);
      }
    }
    std::sort(vNodes.begin(), vNodes.end());
    std::vector<vec2> vPoints;
    const std::vector<int> vFrom = pTarget->GetRoadNodes();
    const int iReached = m_Road.FindRoute(vPoints, vFrom, vNodes, Flags(bSource, bTarget));
    if (iReached < 0) return {};
    *ppUnit = mByNode[iReached];
    AddEnds(vPoints, *pTarget, **ppUnit);
    return vPoints;
  }
  std::vector<vec2> FindRouteToObject(cGameObject*, int, int) override { return {}; }
  // The road from the object to the node nearest to the point, then the point.
  std::vector<vec2> FindRouteToPoint(cGameObject* pObject, vec2 point, bool bSource, bool bTarget) override {
    std::vector<vec2> vPoints;
    const std::vector<int> vFrom = pObject->GetRoadNodes(), vTo = {m_Road.FindNearestNode(point)};
    if (m_Road.FindRoute(vPoints, vFrom, vTo, Flags(bSource, bTarget)) < 0) return {};
    vPoints.insert(vPoints.begin(), pObject->GetPosition());
    vPoints.push_back(point);
    return vPoints;
  }
  std::vector<int> GetRoadPoints(const cGameObject* pObject) const override {
    std::vector<int> vNodes;
    m_Road.FindObjectNodes(vNodes, pObject->GetFrameRect());
    return vNodes;
  }
  void InvalidateReachability() override {}
  int CanSendUnitTo(const cGameObject*) override { return kReachOk; }  // some worker can reach everything

  void DrawProgressBar(vec2, float fProgress) override { m_vBars.push_back(fProgress); }
  tPopupHandle ShowObjectText(const std::string&, cGameObject*, float) override { return {}; }
  bool HasOrderSign() const override { return false; }
  float GetOrderSignWidth() const override { return 0.0f; }
  void DrawOrderSign(vec2) override {}
  bool HasDarkness() const override { return false; }
  bool IsDark() const override { return m_bDark; }
  bool IsUnderLight(const cGameObject*) const override { return false; }
  int AddGlowSpot(const std::string&, vec2, float, uint32_t) override {
    m_vGlowSpots.push_back(false);
    return static_cast<int>(m_vGlowSpots.size()) - 1;
  }
  void SwitchGlowSpot(int iIndex, bool bOn) override { m_vGlowSpots[static_cast<size_t>(iIndex)] = bOn; }
  // The pulses' ids count from 1; m_vPulses[id - 1] is whether that pulse still shows.
  int AddPulseHighlight(const std::string&, vec2) override {
    m_vPulses.push_back(true);
    return static_cast<int>(m_vPulses.size());
  }
  void StopPulseHighlight(int iId) override {
    m_vStoppedHighlights.push_back(iId);
    if (iId >= 1 && iId <= static_cast<int>(m_vPulses.size()))
      m_vPulses[static_cast<size_t>(iId - 1)] = false;
  }
  bool IsEditorMode() const override { return cBaseWidget::IsEditorMode(); }
  cGameObject* GetSelectedObject() const override { return m_pSelected; }
  void SetSelectedObject(cGameObject* pObject) override { m_pSelected = pObject; }
  void HideBuildWindow() override { ++m_iBuildWindowHides; }
  cSpriteAnimList& GetSpriteEffects() override { return m_SpriteEffects; }

  // Work orders.
  cWorkOrder& AddOrder(cGameObject* pTarget, int iUnitType) {
    m_lOrders.push_back({pTarget, 0, nullptr, iUnitType, {}});
    return m_lOrders.back();
  }
  bool AddWorkOrder(cGameObject* pTarget, int, int iUnitType, bool) override {
    AddOrder(pTarget, iUnitType);
    return true;
  }
  bool IsNoOrderYet() const override { return m_bNoOrderYet; }
  void SetNoOrderYet(bool bNoOrder) override { m_bNoOrderYet = bNoOrder; }
  void RemoveWorkOrder(const cWorkOrder& order) override {
    const cWorkOrder copy = order;
    m_lOrders.remove(copy);
  }
  cGameObject* GetOrderTarget(const cWorkOrder& order) const override { return order.m_pTarget; }
  const std::list<cWorkOrder>& Orders() const { return m_lOrders; }

  // Stock.
  bool HasResources(const cResources& cost) const override { return m_Stock.Covers(cost); }
  bool SpendResources(const cResources& cost) override {
    if (!HasResources(cost)) return false;
    m_Stock -= cost;
    return true;
  }
  void AddResources(const cResources& amounts) override {
    m_Stock += amounts;
    ++m_iIncomes;
  }
  const cResources& GetStock() const override { return m_Stock; }

  bool IsBonusActive(int iKind) const override {
    return (m_bPeopleBonus && iKind == 0) || (iKind >= 0 && (m_iBonusMask & (1 << iKind)) != 0);
  }
  cBuild* BuildOnPlace(cBuildPlace*, const std::string&) override { return nullptr; }
  cBuildPlace* DestroyBuild(cBuild* pBuilding) override {
    m_vDestroyed.push_back(pBuilding);
    return nullptr;
  }
  void Respawn(cGameObject* pObject) override {
    m_vRespawned.push_back(pObject);
    if (pObject->IsKindOf(kTypeItem)) static_cast<cItem*>(pObject)->SetPresent(true);
  }
  void StartBonus(int iKind, const std::string&) override { m_vBonusesStarted.push_back(iKind); }
  const std::string& GetLevelName() const override { return m_sLevel.empty() ? cBaseWidget::GetLevelName() : m_sLevel; }
  // The rules room's answers for the name the test gave.
  const cLevelRules& GetRules() const override {
    m_Rules = MakeLevelRules(GetLevelName());
    return m_Rules;
  }
  int GetBuildMaxUp() const override { return m_iBuildMaxUp; }
  bool IsBuildDestroyEnabled() const override { return m_bDestroyEnabled; }
  int GetGrantedMask() const override { return m_iGranted; }
  void SetGrantedMask(int iMask) override { m_iGranted = iMask; }
  int GetBuildCount() const override { return m_iBuildCount; }
  void IncreaseBuildCount() override { ++m_iBuildCount; }
  int GetFinishFlags() const override { return m_iFinishFlags; }
  int GetLiveBarrierCount() const override { return m_iLiveBarriers; }
  void AddLiveBarriers(int iDelta) override { m_iLiveBarriers = std::max(m_iLiveBarriers + iDelta, 0); }
  void GameOver(const std::string& sReasonKey) override {
    // As the level does: the loss finishes it.
    m_sGameOver = sReasonKey;
    ++m_iGameOvers;
    m_iFinishFlags |= 1;
  }
  void AddPlaneLanding() override { ++m_iLandings; }
  const cResources& GetTrainPrice() const override { return m_TrainPrice; }
  void ClearBonfireFlag() override { m_bBonfireFlag = false; }
  void ClearNoBoatFlag() override {}

  void PostGameEvent(int iEvent, tMessageParam value) override { m_vPosted.push_back({iEvent, value}); }
  void AddFloatingText(const std::string& sText, vec2) override { m_vFloatingTexts.push_back(sText); }
  int CountPosted(int iEvent) const {
    return static_cast<int>(
        std::count_if(m_vPosted.begin(), m_vPosted.end(),
                      [iEvent](const tLevelEventSeen& e) { return e.m_iEvent == iEvent; }));
  }

  // One fixed step of every object, layer by layer.
  void Step() {
    for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer) {
      const std::vector<cObject*> vObjects = GetLayer(iLayer);
      for (cObject* pObject : vObjects) pObject->Update();
    }
  }

  cResources m_Stock;
  int m_iIncomes = 0;
  std::vector<bool> m_vPulses;  // true while the pulse runs
  int m_iLandings = 0;
  cResources m_TrainPrice;
  bool m_bPeopleBonus = false;
  int m_iBonusMask = 0;  // the timed bonuses running, one bit by kind
  std::string m_sLevel;  // the level's name for its rules; empty: the scene's
  std::vector<int> m_vBonusesStarted;
  std::vector<cGameObject*> m_vRespawned;
  std::vector<cBuild*> m_vDestroyed;
  int m_iBuildMaxUp = 0;
  bool m_bDestroyEnabled = true;
  int m_iGranted = 0;
  int m_iBuildCount = 0;
  int m_iFinishFlags = 0;
  int m_iLiveBarriers = 0;
  std::string m_sGameOver;
  int m_iGameOvers = 0;
  bool m_bBonfireFlag = true;
  bool m_bNoOrderYet = false;
  bool m_bDark = false;
  std::vector<bool> m_vGlowSpots;  // on or off, by index
  std::vector<int> m_vStoppedHighlights;
  std::vector<tLevelEventSeen> m_vPosted;
  std::vector<std::string> m_vFloatingTexts;
  std::vector<float> m_vBars;  // progress of the bars drawn
  cGameObject* m_pSelected = nullptr;
  int m_iBuildWindowHides = 0;
  cSpriteAnimList m_SpriteEffects;

 private:
  static int Flags(bool bSource, bool bTarget) {
    return (bSource ? cRoadGameData::kPassSources : 0) | (bTarget ? cRoadGameData::kPassTargets : 0);
  }
  static void AddEnds(std::vector<vec2>& vPoints, const cGameObject& from, const cGameObject& to) {
    vPoints.insert(vPoints.begin(), from.GetPosition());
    vPoints.push_back(to.GetPosition());
  }

  mutable cRoadGameData m_Road;
  mutable cLevelRules m_Rules;
  std::list<cWorkOrder> m_lOrders;
};

// A work target whose type, kind, profit and work time the test sets; it counts its messages.
class cTarget : public cGameObject {
 public:
  cTarget(cBaseWidget* pScene, int iType) : cGameObject(pScene), m_iType(iType) {}
  int GetType() const override { return m_iType; }
  bool IsKindOf(int iType) const override { return iType == m_iType || cGameObject::IsKindOf(iType); }
  cResources GetProfit() const override { return m_Profit; }
  int OnMessage(int iMessage, tMessageParam param) override {
    ++m_mMessages[iMessage];
    return cGameObject::OnMessage(iMessage, param);
  }
  int m_iType;
  cResources m_Profit;
  std::map<int, int> m_mMessages;
};

// Sprite areas made in code, for the objects' animations.
class cObjectSprites {
 public:
  cObjectSprites() : m_pTexture(MakeWhiteTexture("objects_tex")) {}
  cTextureInfoEx* DefineArea(const std::string& sName, vec2 size, int iFrames = 1) {
    tSpriteFrames frames;
    frames.m_pTexture = m_pTexture;
    frames.m_fFrameRate = 10.0f;
    for (int i = 0; i < iFrames; ++i) {
      frames.m_vRects.push_back({0.0f, 0.0f, 1.0f, 1.0f});
      frames.m_vOffsets.push_back({size.x * 0.5f, 0.0f});
      frames.m_vSizes.push_back(size);
    }
    cTextureInfoEx* pArea = GetSpriteAreas().Create(sName);
    pArea->SetFrames(std::move(frames));
    return pArea;
  }
  void DefineSeries(const std::string& sPrefix, vec2 size, int iFrames = 1) {
    for (int i = 0; i < 8; ++i) DefineArea(sPrefix + std::to_string(i), size, iFrames);
  }

  cSpriteAreaLua m_Areas;  // empties the sprite areas and the textures before and after
  std::shared_ptr<cTexture> m_pTexture;
};

// A level with a straight road of five nodes 40 apart along y = 100, from x = 100 to 260, in play.
class cObjectLevelTest : public ::testing::Test {
 protected:
  cObjectLevelTest() {
    m_Level.MakeRoad({{100, 100}, {140, 100}, {180, 100}, {220, 100}, {260, 100}});
    m_Level.SetMode(kModePlay);
  }
  // A new object of the class added to the level at the position.
  template <typename tObject, typename... tArgs>
  tObject* Add(vec2 position, tArgs... args) {
    auto* pObject = new tObject(&m_Level, args...);
    pObject->SetPosition(position.x, position.y);
    m_Level.AddObject(pObject, 0);
    return pObject;
  }
  // A new unit of the class set up with an empty kind and standing on the road.
  template <typename tUnit>
  tUnit* AddUnit(vec2 position) {
    tUnit* pUnit = Add<tUnit>(position);
    pUnit->SetKind("");
    m_Level.AttachToRoad(pUnit);
    return pUnit;
  }
  // A built base of the class at the position, on the road.
  template <typename tBase>
  tBase* AddBase(vec2 position) {
    tBase* pBase = Add<tBase>(position);
    pBase->SetKind("");
    pBase->SetLevel(0);
    m_Level.AttachToRoad(pBase);
    return pBase;
  }

  cObjectSprites m_Sprites;
  cFakeLevel m_Level;
};

}  // namespace qel::test
