#pragma once
// The playable level scene's base: a scene that keeps the level's resource stock, the queue of paid
// work orders, the road graph every level holds with the route questions over it, and the small
// display services its game objects use (the hint popup, the work bar, the order sign).
//
// Several operations are stand-ins until the level scene is built; each says so where it is declared.
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "game/level/WorkOrder.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/anim/FrameAnim.h"
#include "game/scene/Resources.h"
#include "game/scene/SpriteAreas.h"

class cGameObject;
class cRoad;
class cRoadGameData;

inline constexpr const char* kLevelSceneName = "level";  // the level scene's widget name
inline constexpr const char* kLevelWindow = "level";     // the level's window, shown when play begins

// Whether a candidate unit may be chosen for a route.
using tUnitPredicate = std::function<bool(const cGameObject&)>;

class cLevelWidget : public cBaseWidget, public cLevelServices {
 public:
  explicit cLevelWidget(const std::string& sName);

  // Reads the progress and order-sign sprites after the base.
  void InitLevel(const std::string& sLevelName) override;
  // The base's loading, then a road and a hover highlight when the level brings none; streams of
  // version 300 and older are moved right for the wider screen.
  int LoadLevel(qel::cByteReader& reader, const std::string& sSource) override;
  // The base's start, then the road graph is built and every game object attached to the road.
  void Start() override;
  // The base's types, then the hover highlight (13); a road made becomes the level's road, whose
  // graph the route questions use.
  cObject* CreateObject(int iType, int iId) override;
  // The base's clearing, then the stock, the orders and the road are forgotten.
  void Clear() override;
  // Clears the input flags and the hover; starts the dialogue when talk lines are queued, otherwise
  // shows the level window when it is wanted.
  int OnEnterPlay() override;
  // In the editor, or about to return to it.
  bool IsEditorMode() const override;

  // The sector 0..n-1 of a direction; sector 0 is centred on +x.
  virtual int GetDirection(vec2 direction, int iSectors) const;

  // Resources: the stock pays a cost when every counter it has is at least the cost's entry.
  bool HasResources(const cResources& cost) const override;
  // Subtracts the cost when the stock has it; false and no change otherwise.
  virtual bool SpendResources(const cResources& cost);
  virtual void AddResources(const cResources& amounts);
  const cResources& GetStock() const { return m_Stock; }
  void SetStock(const cResources& stock) { m_Stock = stock; }

  // Work orders. Pays the target's price and queues the order; the target hears 5108 with it.
  virtual bool AddWorkOrder(cGameObject* pTarget, int iValue, int iUnitType);
  // Erases every queued order equal to the given one (which may be a queued one itself).
  virtual void RemoveWorkOrder(const cWorkOrder& order);
  const std::list<cWorkOrder>& GetWorkOrders() const { return m_lWorkOrders; }
  // Set when a level starts; the first order clears it, and the level clock waits for that.
  bool IsNoOrderYet() const { return m_bNoOrderYet; }
  void SetNoOrderYet(bool bNoOrder) { m_bNoOrderYet = bNoOrder; }

  // The level's road object; null while the level has none.
  cRoad* GetRoad() const { return m_pRoad; }
  // The road graph the route questions go to; null while the level has none.
  cRoadGameData* GetRoadGraph() const { return m_pRoadGraph; }
  void SetRoadGraph(cRoadGameData* pGraph) { m_pRoadGraph = pGraph; }
  // Registers the object on the road nodes it covers (they block searches) and attaches a game
  // object to the road; nothing without a road graph.
  virtual void AddRoadObject(cObject* pObject);
  virtual void RemoveRoadObject(cObject* pObject);
  // The object's road nodes become the nodes its frame covers, or the one nearest to it; answers the
  // number of covering nodes.
  virtual int AttachToRoad(cGameObject* pObject);
  // The node nearest to the point; 0 without a road graph.
  virtual int FindNearestNode(vec2 point) const;
  // Whether a route joins the two objects' nodes; bSource and bTarget exempt their nodes from
  // blocking.
  virtual bool HasRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource, bool bTarget) const;
  // Whether some unit of the type that passes the predicate (every one without) can reach the
  // target (tUnitReach): kReachNoUnit when no such unit stands on the road.
  virtual int HasUnitRoute(const cGameObject* pTarget, int iUnitType, bool bSource, bool bTarget,
                           const tUnitPredicate& isMatch, int iLayer) const;
  // Stand-in until the level scene is built: no unit is found and the route is empty.
  virtual std::vector<vec2> FindNearestUnitRoute(cGameObject* pTarget, cGameObject** ppUnit, int iUnitType,
                                                 bool bSource, bool bTarget, const tUnitPredicate& isMatch,
                                                 int iLayer);
  // Stand-in until the level scene is built: the route is empty.
  virtual std::vector<vec2> FindRouteToObject(cGameObject* pObject, int iMaxHops, int iMinHops);

  // Opens the object's hint popup with the text, or with its own hint when the text is empty; an
  // empty hint closes it. The given text stays for 30 x seconds, then the hint takes over. Answers
  // the popup handle.
  int ShowObjectText(const std::string& sText, cGameObject* pObject, float fSeconds = 0.0f) override;
  // The work bar centred on the screen point, filled by the progress; nothing without its sprite.
  void DrawProgressBar(vec2 point, float fProgress) override;
  // The sign drawn over an object once per service place while orders are queued.
  bool HasOrderSign() const override {
    return m_OrderSign.m_pTexture != nullptr && m_OrderSign.m_iFrameCount > 0;
  }
  float GetOrderSignWidth() const override;
  void DrawOrderSign(vec2 point) override;

  bool GetShowLevelWindow() const { return m_bShowLevelWindow; }
  void SetShowLevelWindow(bool bShow) { m_bShowLevelWindow = bShow; }
  void SetReturnToEditor(bool bReturn) { m_bReturnToEditor = bReturn; }

 private:
  // The units of the type that pass the predicate, by the road node they stand on (a later unit on
  // a node replaces an earlier one).
  std::vector<int> FindUnitNodes(int iUnitType, const tUnitPredicate& isMatch, int iLayer,
                                 std::vector<cGameObject*>* pUnits) const;

  tSpriteInfoEx m_ProgressSprite;
  tSpriteInfoEx m_OrderSign;
  cFrameAnim m_OrderSignAnim;
  cResources m_Stock;
  std::list<cWorkOrder> m_lWorkOrders;    // a list: targets keep pointers to their orders
  cRoad* m_pRoad = nullptr;               // owned by the layers
  cRoadGameData* m_pRoadGraph = nullptr;  // owned by the road object of the layers
  bool m_bShowLevelWindow = true;
  bool m_bReturnToEditor = false;
  bool m_bNoOrderYet = false;
};
