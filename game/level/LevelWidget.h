#pragma once
// The playable level scene's base: a scene that keeps the level's tasks and their recount, the
// resource stock, the queue of paid work orders, the road graph and the highlight every level holds,
// the route questions over the road graph, the firework show, the game mode of the active profile,
// and the small display services its game objects use (the hint popup, the work bar, the order sign).
#include <list>
#include <string>
#include <vector>

#include "game/level/LevelTask.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/Resources.h"
#include "game/scene/SpriteAreas.h"
#include "game/scene/anim/FrameAnim.h"
#include "game/scene/anim/SpriteAnimList.h"

class cGameObject;
class cRoad;
class cRoadGameData;

inline constexpr const char* kLevelWindow = "level";     // the level's window, shown when play begins
inline constexpr int kLevelWindowRecounted = 6000;       // window message: the tasks were recounted
inline constexpr int kLevelWindowIncome = 6001;          // window message: resources came in or lack
inline constexpr uint32_t kAmountsAddedParam = 1;        // 6001's param: the level's window amounts came in
inline constexpr uint32_t kAmountsLackingData = 1;       // 6001's data: the window amounts lack for an order

// The level's reading of the active profile's "game_mode".
enum tLevelGameMode : int {
  kLevelModeOther = 0,
  kLevelModeSingle = 1,  // "single": a click needs an idle unit that can reach the object
  kLevelModeRelax = 2,   // "relax": no level clock
};

class cLevelWidget : public cBaseWidget, public cLevelServices {
 public:
  explicit cLevelWidget(const std::string& sName);
  ~cLevelWidget() override;

  // Makes the level's rules for its name and reads the progress and order-sign sprites after the base.
  void InitLevel(const std::string& sLevelName) override;
  // The base's loading, then a road and a highlight when the level brings none; streams of version
  // 300 and older are moved right for the wider screen.
  int LoadLevel(qel::cByteReader& reader, const std::string& sSource) override;
  // The base's start, the game mode from the profile, then the road graph is built and every game
  // object attached to the road.
  void Start() override;
  // The base's types, then the highlight (13); a road made becomes the level's road.
  cObject* CreateObject(int iType, int iId) override;
  // The base's clearing, then the highlight, fireworks, orders (without refunds), stock, tasks,
  // dialogue and road are forgotten.
  void Clear() override;
  // Sorts the unit layer, steps the objects, then the firework show.
  void UpdateObjects() override;
  // Back to the editor once the textures are loaded when the editor restarted the level.
  void UpdateLoading() override;
  // 5504 recounts the tasks; every event then goes on to the base.
  int OnPlayEvent(int iEvent, tMessageParam param) override;
  // Clears the input flags and the hover; starts the dialogue when talk lines are queued, otherwise
  // shows the level window when it is wanted.
  int OnEnterPlay() override;
  // Every window closes.
  int OnLeavePlay() override;
  // In the editor, or about to return to it.
  bool IsEditorMode() const override;

  // Road editing (RoadEditing.cpp): while it is on, the mouse and keys of the editor act on the road's
  // nodes instead of on objects.
  void DrawEditor(qel::cSpriteBatch* pBatch) override;
  // The base's command bar, then "_road" as its fifth cell.
  void CreateEditorPanels() override;
  void OnEditorKey(int iKey) override;
  void OnEditorMouseDown(int iButton) override;
  void OnEditorMouseUp(int iButton) override;
  void OnEditorMouseMove(vec2 cursor) override;
  int OnEditorCommand(int iType, const std::string& sCommand, int iIndex) override;
  // On only while the level has its road and the flag is set.
  virtual bool IsRoadEditing() const;
  // Both selections emptied, the flag set or cleared and the command bar's cell shown with it.
  virtual void SetRoadEditing(bool bOn);
  const std::vector<int>& GetNodeSelection() const { return m_vNodeSelection; }
  const std::string& GetLevelName() const override { return cBaseWidget::GetLevelName(); }
  const cLevelRules& GetRules() const override { return m_Rules; }

  virtual cObject* FindObjectByName(const std::string& sName, int iLayer) const;
  // The sector 0..n-1 of a direction; sector 0 is centred on +x.
  int GetDirection(vec2 direction, int iSectors) const override;
  // Posts the finish (5507).
  virtual void FinishLevel();

  // Resources: the stock pays a cost when every counter it has is at least the cost's entry.
  bool HasResources(const cResources& cost) const override;
  // Subtracts the cost when the stock has it; false and no change otherwise.
  bool SpendResources(const cResources& cost) override;
  void AddResources(const cResources& amounts) override;
  const cResources& GetStock() const override { return m_Stock; }
  void SetStock(const cResources& stock) { m_Stock = stock; }

  // Routes. bSource and bTarget exempt the search's source and target nodes from blocking.
  // Whether some unit of the type that passes the predicate (every one without) can reach the
  // target (tUnitReach): kReachNoUnit when no such unit stands on the road.
  virtual int HasUnitRoute(const cGameObject* pTarget, int iUnitType, bool bSource, bool bTarget,
                           const tUnitPredicate& isMatch, int iLayer) const;
  bool HasRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource, bool bTarget) const override;
  // The points from one object to the other with their approach points; empty for no route.
  std::vector<vec2> FindRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource,
                              bool bTarget) override;
  // The unit of the type nearest to the target by road: the points run from the target to it.
  std::vector<vec2> FindNearestUnitRoute(cGameObject* pTarget, cGameObject** ppUnit, int iUnitType,
                                         bool bSource, bool bTarget, const tUnitPredicate& isMatch,
                                         int iLayer) override;
  // A route to a node picked at random between the minimum and maximum hops from the object.
  std::vector<vec2> FindRouteToObject(cGameObject* pObject, int iMaxHops, int iMinHops) override;
  // A route to the node nearest to the point, then the point itself.
  std::vector<vec2> FindRouteToPoint(cGameObject* pObject, vec2 point, bool bSource, bool bTarget) override;
  // The nodes the object's frame covers; the object is not changed.
  std::vector<int> GetRoadPoints(const cGameObject* pObject) const override;
  // The node nearest to the point; 0 without a road graph.
  int FindNearestNode(vec2 point) const override;
  // The position of the node nearest to the point.
  virtual vec2 ConnectToNearestNode(vec2& out, vec2 point) const;
  vec2 GetNearestNodePoint(vec2 point) const override {
    vec2 out;
    return ConnectToNearestNode(out, point);
  }
  // The object's road nodes become the nodes its frame covers, or the one nearest to it; answers the
  // number of covering nodes.
  int AttachToRoad(cGameObject* pObject) override;
  // Completes a route with the approach points of its ends (either may be null).
  virtual std::vector<vec2>& AddRouteEnds(std::vector<vec2>& vPoints, const cGameObject* pFrom,
                                          const cGameObject* pTo) const;
  // Every game object asks the level again whether a unit can reach it.
  void InvalidateReachability() override;
  // Registers the object on the road nodes it covers (they block searches) and attaches a game
  // object to the road; nothing without a road graph.
  void AddRoadObject(cObject* pObject) override;
  void RemoveRoadObject(cObject* pObject) override;
  // The base knows no units: none can reach.
  int CanSendUnitTo(const cGameObject*) override { return 0; }

  // Display.
  // Opens the object's hint popup with the text, or with its own hint when the text is empty; an
  // empty hint closes it. The given text stays for 30 x seconds, then the hint takes over.
  tPopupHandle ShowObjectText(const std::string& sText, cGameObject* pObject, float fSeconds = 0.0f) override;
  // The work bar centred on the screen point, filled by the progress; nothing without its sprite.
  void DrawProgressBar(vec2 point, float fProgress) override;
  // The sign drawn over an object once per service place while orders are queued.
  bool HasOrderSign() const override;
  float GetOrderSignWidth() const override;
  void DrawOrderSign(vec2 point) override;

  // Work orders. Pays the target's price (nothing for a free order) and queues the order; the target
  // hears 5108 with it. False, and nothing queued, for no target or a price the stock cannot pay.
  bool AddWorkOrder(cGameObject* pTarget, int iValue, int iUnitType, bool bFree = false) override;
  // Erases every queued order equal to the given one (which may be a queued one itself).
  void RemoveWorkOrder(const cWorkOrder& order) override;
  cGameObject* GetOrderTarget(const cWorkOrder& order) const override { return order.m_pTarget; }
  // Every order that can still be cancelled is withdrawn from its target (5110), refunded and erased.
  virtual void CancelWorkOrders();
  // An object taken off the scene takes the orders no unit has taken yet with it, refunded; a unit on
  // its way lets go of its order by itself.
  void RemoveObject(cObject* pObject) override;
  // Whether the order may be cancelled; the level scene sends its unit home.
  virtual bool CanCancelWorkOrder(cWorkOrder&) { return false; }
  // Gives units to the waiting orders.
  virtual void DispatchUnits() {}
  const std::list<cWorkOrder>& GetWorkOrders() const { return m_lWorkOrders; }
  bool IsNoOrderYet() const override { return m_bNoOrderYet; }
  void SetNoOrderYet(bool bNoOrder) override { m_bNoOrderYet = bNoOrder; }

  // Game mode.
  virtual bool IsSingleMode() const { return m_iGameMode == kLevelModeSingle; }
  virtual bool IsRelaxMode() const { return m_iGameMode == kLevelModeRelax; }
  int GetGameMode() const { return m_iGameMode; }

  // Tasks.
  virtual void AddTask(int iType, const std::string& sKind, int iTarget, const std::string& sName,
                       int iMinLevel);
  virtual int GetTaskCount() const { return static_cast<int>(m_vTasks.size()); }
  // The task's text: the key name_count first, else the name's text with the count.
  virtual std::string GetTaskText(int iIndex) const;
  virtual bool IsTaskDone(int iIndex) const;
  // The task's current count; the level scene counts.
  virtual int CountTask(const cLevelTask&) { return 0; }
  const std::vector<cLevelTask>& GetTasks() const { return m_vTasks; }
  bool IsAllDone() const { return m_bAllDone; }
  void SetNoAutoFinish(bool bNoAutoFinish) { m_bNoAutoFinish = bNoAutoFinish; }

  // What the game's level scene decides; a plain level scene has no darkness, no buildings, no tallies.
  bool HasDarkness() const override { return false; }
  bool IsDark() const override { return false; }
  bool IsUnderLight(const cGameObject*) const override { return false; }
  int AddGlowSpot(const std::string&, vec2, float, uint32_t) override { return -1; }
  void SwitchGlowSpot(int, bool) override {}
  int AddPulseHighlight(const std::string&, vec2) override { return 0; }
  void StopPulseHighlight(int) override {}
  cBuild* BuildOnPlace(cBuildPlace*, const std::string&) override { return nullptr; }
  cBuildPlace* DestroyBuild(cBuild*) override { return nullptr; }
  int GetBuildMaxUp() const override { return 0; }
  bool IsBuildDestroyEnabled() const override { return true; }
  int GetGrantedMask() const override { return kGrantedAll; }
  void SetGrantedMask(int) override {}
  cGameObject* GetSelectedObject() const override { return nullptr; }
  void SetSelectedObject(cGameObject*) override {}
  void HideBuildWindow() override {}
  void IncreaseBuildCount() override {}
  int GetBuildCount() const override { return 0; }
  void GameOver(const std::string&) override { FinishLevel(); }
  int GetFinishFlags() const override { return 0; }
  void AddPlaneLanding() override {}
  const cResources& GetTrainPrice() const override { return m_NoPrice; }
  void Respawn(cGameObject*) override {}
  bool IsBonusActive(int) const override { return false; }
  void StartBonus(int, const std::string&) override {}
  int GetLiveBarrierCount() const override { return 0; }
  void AddLiveBarriers(int) override {}
  void ClearBonfireFlag() override {}
  void ClearNoBoatFlag() override {}

  // The level's road object; null while the level has none.
  cRoad* GetRoad() const { return m_pRoad; }
  // The road graph the route questions go to; null while the level has none.
  cRoadGameData* GetRoadGraph() const { return m_pRoadGraph; }
  void SetRoadGraph(cRoadGameData* pGraph) { m_pRoadGraph = pGraph; }
  cObject* GetHighlight() const { return m_pHighlight; }
  // The level's one-shot sprite animations: the firework show and the buildings' salutes.
  cSpriteAnimList& GetSpriteEffects() override { return m_SpriteEffects; }

  bool GetShowLevelWindow() const { return m_bShowLevelWindow; }
  void SetShowLevelWindow(bool bShow) { m_bShowLevelWindow = bShow; }
  void SetReturnToEditor(bool bReturn) { m_bReturnToEditor = bReturn; }

 protected:
  std::list<cWorkOrder>& WorkOrders() { return m_lWorkOrders; }
  // While held, the unit searches of one type and layer reuse their candidates, so that one dispatch
  // does not gather them again for every order; a unit taking an order ends the reuse.
  void HoldCandidates(bool bHold) {
    m_bHoldCandidates = bHold;
    m_iHeldType = -1;
  }
  // Fills the scratch list with the objects of the kind in the layer (all for a negative one).
  const tObjectList& CollectKind(int iType, int iLayer) const;

 private:
  // The units of the type that pass the predicate by the road node they stand on, in ascending node
  // order (a later unit on a node replaces an earlier one), into the scratch lists.
  void FindUnitNodes(int iUnitType, const tUnitPredicate& isMatch, int iLayer) const;
  void Recount(int iType);

  tSpriteInfoEx m_ProgressSprite;
  tSpriteInfoEx m_OrderSign;
  cFrameAnim m_OrderSignAnim;
  cObject* m_pHighlight = nullptr;  // owned by the layers
  cSpriteAnimList m_SpriteEffects;
  int m_iGameMode = kLevelModeOther;
  bool m_bReturnToEditor = false;
  std::vector<int> m_vNodeSelection;   // road nodes selected in road editing
  std::vector<vec2> m_vRoadClipboard;  // positions of the copied nodes, moved on by each paste
  cResources m_Stock;
  cLevelRules m_Rules;
  std::list<cWorkOrder> m_lWorkOrders;  // a list: targets and units keep pointers to their orders
  std::vector<cLevelTask> m_vTasks;
  bool m_bShowLevelWindow = true;
  cRoad* m_pRoad = nullptr;               // owned by the layers
  cRoadGameData* m_pRoadGraph = nullptr;  // owned by the road object of the layers
  bool m_bNoOrderYet = false;
  bool m_bNoAutoFinish = false;
  bool m_bAllDone = false;
  // Scratch of the route questions, reused so that a step's searches do not allocate.
  mutable tObjectList m_vScratchObjects;
  struct tNodeCandidate {
    int m_iNode;
    int m_iOrder;  // place in the object query
    cGameObject* m_pUnit;
  };
  mutable std::vector<tNodeCandidate> m_vScratchByNode;
  mutable std::vector<int> m_vScratchNodes;
  mutable std::vector<cGameObject*> m_vScratchUnits;
  bool m_bHoldCandidates = false;
  mutable int m_iHeldType = -1;  // the type whose candidates the scratch lists hold; -1 none
  mutable int m_iHeldLayer = 0;
  cResources m_NoPrice;  // what a plain level scene asks for its train
};
