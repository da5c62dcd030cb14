#pragma once
// The game object: the base of every object the player can give work to (units, buildings,
// obstacles, items). Over the scene object it keeps how many units may be ordered to it at once, the
// queued orders and the working units, a work timer with its progress bar, a price and a profit, a
// hint shown in a popup while the pointer rests on it, the road nodes at which units reach it, and
// the check the level runs before it accepts a click on it.
#include <string>
#include <vector>

#include "game/scene/Object.h"
#include "game/scene/Resources.h"
#include "game/scene/ScenePopups.h"

inline constexpr int kGameObjectTypeId = 10;  // cGameObject::GetType

// Answers of cGameObject::CanSendUnit; the classes add their own.
enum tSendResult : int {
  kSendPlacesTaken = -2,      // every service place is taken
  kSendNothingToDo = -1,      // nothing to do
  kSendOk = 0,                // an order can be placed
  kSendPathBlocked = 1,       // no road leads to the object
  kSendShortOfResources = 2,  // the stock cannot pay the price
  kSendNoUnit = 3,            // no unit of the serving type
  kSendNotUnderLight = 4,     // dark, and the object is not under a light
  kSendDynamiteBlocked = 5,   // the path to the dynamite is blocked
  kSendOnlyAtNight = 7,       // a generator works only at night
};

// Answers of cGameObject::UpdateTimer.
enum tWorkTimer : int {
  kTimerIdle = 0,     // finished, or there is no work
  kTimerRunning = 1,  // work goes on
  kTimerStarted = 2,  // the work began with this call
};

// What cMagicWidget::CanSendUnitTo answers for an object.
enum tUnitReach : int {
  kReachNone = 0,    // no unit of the serving type can reach the object
  kReachOk = 1,      // one can
  kReachNoUnit = 2,  // there is no such unit
};

class cGameObject : public cObject {
 public:
  explicit cGameObject(cBaseWidget* pScene);
  // Closes an open hint popup through the scene.
  ~cGameObject() override;

  void Update() override;
  void DrawOverlay() override;
  void DrawDebug() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;
  int HitTest(vec2 point) const override;
  // The not-yet-ordered flag.
  bool ReturnTrue() const override;
  bool GetFlag() const { return ReturnTrue(); }
  // The tutorial waits for a further order on the object.
  void SetNotYetOrdered(bool bNotYet) { m_bNotYetOrdered = bNotYet; }

  // 0 accepts the change; asked through 5100.
  virtual int OnStateChange(int iOldState, int iNewState);
  // The level shakes the object; progress 0..1.
  virtual void OnEarthquake(float fProgress);
  // The check before a click places an order (tSendResult).
  virtual int CanSendUnit();
  virtual cResources GetPrice() const;
  virtual cResources GetProfit() const;
  // The text of the hint popup; empty: no popup.
  virtual std::string GetHint() const;
  // The object type id of the unit that serves this object.
  virtual int GetServiceType() const;
  virtual std::string GetSecondHint() const;
  // One step of work by the working unit (tWorkTimer); sends itself 5105 when the work is done.
  virtual int UpdateTimer(float fSeconds);
  // 1 - remaining / work time; 0 without a work time.
  virtual float GetWorkProgress() const;
  virtual void SetWorkTime(float fSeconds);
  virtual rect GetRect() const;
  // Half the current frame's width; 0 with children attached.
  virtual float GetRadius() const;
  // The footprint on the ground: the frame's width by width / 2.5 around the draw position, grown by
  // 0.3 width on every side.
  virtual rect GetGroundRect() const;
  virtual std::vector<int> GetRoadNodes() const;
  virtual int GetChildCount() const;
  virtual cObject* GetChild(int iIndex) const;
  // The draw position of the attached child nearest to the point; the own one without children.
  virtual vec2 FindNearest(vec2 point) const;
  virtual bool ReturnFalse() const;
  // The animations keyPrefix0.. on the sprite areas areaPrefix0.. .
  virtual void AddSpriteSeries(const std::string& sKeyPrefix, const std::string& sAreaPrefix, int iCount);

  // Kept by the level scene and the classes.
  void SetRoadNodes(std::vector<int> vNodes) { m_vRoadNodes = std::move(vNodes); }
  const std::vector<int>& RoadNodes() const { return m_vRoadNodes; }
  // The next CanSendUnit asks the level again whether a unit can reach the object.
  void MarkRouteCheck() { m_bRouteCheckPending = true; }
  bool IsRouteCheckPending() const { return m_bRouteCheckPending; }
  int GetRouteResult() const { return m_iRouteResult; }
  bool IsWorking() const { return m_bWorking; }
  int GetServicePlaces() const { return m_iServicePlaces; }
  void SetServicePlaces(int iPlaces) { m_iServicePlaces = iPlaces; }
  int GetWorkingUnits() const { return m_iWorkingUnits; }
  // An object whose work never ends on its own (a fed bonfire) lets its units go by these.
  void SetWorkingUnits(int iUnits) { m_iWorkingUnits = iUnits; }
  void SetWorking(bool bWorking) { m_bWorking = bWorking; }
  void SetQueuedOrders(int iOrders) { m_iQueuedOrders = iOrders; }
  int GetQueuedOrders() const { return m_iQueuedOrders; }
  // Forgets the queued orders and the working units (a delivery that ended without its unit).
  void ClearServiceCounts() { m_iQueuedOrders = m_iWorkingUnits = 0; }
  float GetRemainingWork() const { return m_fRemainingWork; }
  float GetWorkTime() const { return m_fWorkTime; }
  tPopupHandle GetHintPopup() const { return m_iHintPopup; }
  // The level scene opens the hint popup; the counter runs up to the next refresh.
  void SetHintPopup(tPopupHandle handle, int iRefreshCounter);
  // Closes the hint popup, if any.
  void CloseHint();
  void SetProgressBarOffset(vec2 offset) { m_ProgressBarOffset = offset; }
  void SetOrderIconOffset(vec2 offset) { m_OrderIconOffset = offset; }

 protected:
  // The work on the object is over: no unit works on it any more, and a new order may come.
  void EndWork();

 private:
  static constexpr size_t kRoadNodeRoom = 16;   // road nodes reserved at creation
  static constexpr int kHintRefreshSteps = 15;  // fixed steps between two refreshes of an open hint

  void RefreshHint();

  std::vector<int> m_vRoadNodes;
  bool m_bRouteCheckPending = true;
  int m_iRouteResult = kReachNone;
  bool m_bWorking = false;
  int m_iServicePlaces = 1;
  int m_iWorkingUnits = 0;
  int m_iQueuedOrders = 0;
  bool m_bNotYetOrdered = true;
  float m_fRemainingWork = 0.0f;  // seconds
  float m_fWorkTime = 0.0f;       // seconds of one work run
  tPopupHandle m_iHintPopup = kNoPopup;
  int m_iPopupRefresh = 0;   // fixed steps while the popup is open
  vec2 m_ProgressBarOffset;  // from the draw position
  vec2 m_OrderIconOffset;    // from frame 0's top-right corner
};
