#pragma once
// The unit base: every level object that walks the road graph on its own. It carries the unit state
// machine (in the base, walking to a target, working on it through the target's work timer, idle,
// walking home, and the waiting states of people in danger), the walk along a path curve at the
// unit's speed, the carrying of the target's profit home, the headings and the animations by
// heading, the weighted idle animations, the motion trail and the start of a work with its sound.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/anim/Curve.h"
#include "game/scene/GameObject.h"
#include "game/scene/Resources.h"

namespace qel {
class cSound;
class cTexture;
}  // namespace qel

struct cWorkOrder;

// The states of every unit; 17 to 20 belong to the worker, the marauder and the snake.
enum UnitState : int {
  kUnitInBase = 1,        // hidden inside its base, counted by it
  kUnitToTarget = 2,      // walking to a work target
  kUnitWorking = 3,       // working on the target
  kUnitIdle = 4,          // idle
  kUnitToBase = 5,        // walking home
  kUnitNoBase = 6,        // no reachable base
  kUnitWaitMedic = 7,     // waiting for a medic
  kUnitWaitHeli = 8,      // waiting for the helicopter
  kUnitInWaterBoat = 9,   // in water, waiting for the boat
  kUnitWaitBoat = 10,     // waiting for the boat
  kUnitCarried = 11,      // carried in a vehicle, hidden
  kUnitToPlace = 12,      // walking to a place without work
  kUnitArrived = 13,      // arrived there
  kUnitWaitOffroad = 14,  // waiting for the off-road vehicle
  kUnitBuried = 15,       // buried, waiting for the rescue dog
  kUnitInWaterDog = 16,   // in water, waiting for the rescue dog
  kWorkerDynamite = 17,   // the worker carries dynamite to its stone
  kRaiderOnRoad = 17,     // a marauder or snake standing on the road
  kUnitCreeping = 18,     // a marauder or snake creeping to a building
  kRaiderInside = 19,     // a marauder inside the building it occupies
  kUnitFought = 20,       // a marauder or snake being fought, running about near the road
};

// One work a unit class can do: on targets of the type (0: any) and the kind (or of any kind), the
// animation series played in the mode, and the sound, repeated from the delay on every period (0 or
// less: once).
struct tWorkEntry {
  int m_iTargetType = 0;
  std::string m_sTargetKind;
  std::string m_sAnimation;
  int m_iMode = 0;
  std::string m_sSound;
  float m_fDelay = 0.0f;    // seconds of work before the first repeat
  float m_fPeriod = 0.0f;   // seconds
  bool m_bAnyKind = false;  // the service units work on targets of every kind
};

// An animation of a waiting state and its weight in the weighted choice.
struct tStateAnimation {
  std::string m_sName;
  float m_fWeight = 0.0f;
};

// A fading copy of the unit's frame left behind while the trail is on.
struct tTrailImage {
  std::shared_ptr<qel::cTexture> m_pTexture;
  rect m_TextureRect;
  tFrameQuad m_Corners;
  float m_fLife = 0.0f;  // seconds
};

// Whether a work entry's kind takes the target's kind: the target's kind begins with a non-empty
// entry kind ("tree" takes "tree00"); an empty entry kind takes only an empty target kind.
bool MatchesWorkKind(const std::string& sEntryKind, const std::string& sTargetKind);

// Accepts a candidate home base.
using tBaseMatch = bool (*)(const cGameObject* pBase);

class cMan : public cGameObject {
 public:
  static constexpr int kDirectionCount = 8;
  static constexpr float kIdleSeconds = 5.0f;
  static constexpr float kTrailLife = 0.7f;  // seconds
  static constexpr int kTrailStepsPerMark = 2;

  explicit cMan(cBaseWidget* pScene);
  ~cMan() override;

  // One fixed step of the state machine.
  virtual void Process();
  // May the dispatcher give this unit a new order.
  virtual bool IsFree() const;
  // May an order for this unit type be accepted.
  virtual bool CanTakeOrder() const;
  // Pixels per second.
  virtual float GetSpeed() const;
  // Factor on the work time the unit does per second.
  virtual float GetWorkSpeed() const;
  // The path curve through the points, keyed by the length walked; answers the total length.
  virtual float SetPath(const std::vector<vec2>& vPoints);
  virtual void GoToTarget(const std::vector<vec2>& vPoints, cWorkOrder* pOrder);
  // The level cancelled the order: the unit lets go of it and leaves the queue to the level.
  void ForgetOrder() { m_pOrder = nullptr; }
  // To the nearest accepted base of the home type by road: state 5, or 6 when there is none.
  virtual bool GoToBase();
  // Walks to the object without work (state 12).
  virtual bool GoTo(cGameObject* pObject, int iLimit);
  virtual bool IsTargetEmpty(const cGameObject* pTarget) const;
  virtual cGameObject* GetBase() const;
  // The unit's base from now on (the level links each unit to the base it stands in).
  void SetBase(cGameObject* pBase) { m_pBase = pBase; }
  // Appends the entry and its animation series for the unit's directions.
  virtual void AddWorkAnimation(const tWorkEntry& entry);
  // The work animation and sound for the current target.
  virtual void StartWork();
  virtual void AddStateAnimation(int iState, const std::string& sName, float fWeight);
  // The state's first animation from a random frame, played once.
  virtual void PlayStateAnimation(int iState);
  // The unit's heading, of length 1, or (0, 0).
  virtual vec2 GetDirection() const;
  virtual int GetDirectionIndex(vec2 heading) const;
  // Plays the base name followed by the heading sector.
  void SetAnimation(const std::string& sBaseName, int iMode) override;
  // Turns the animation to the heading sector when it changed, keeping the stride.
  virtual void UpdateAnimationDirection();
  virtual void SetTrail(bool bOn);
  virtual void AddTrailMark();
  virtual void DrawTrail();
  virtual void ClearTrail();

  void Update() override;
  void Draw() override;
  void DrawPass2() override;
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;
  // Every unit has a ground shadow and an exclamation icon.
  void SetKind(const std::string& sKind) override;
  // Only people waiting for help can be clicked.
  int HitTest(vec2 point) const override;
  int OnStateChange(int iOldState, int iNewState) override;
  cResources GetPrice() const override;
  std::string GetHint() const override;
  int GetServiceType() const override;
  rect GetGroundRect() const override;
  // The work node while working, else the node nearest to the unit.
  std::vector<int> GetRoadNodes() const override;

  // The default home: a base that exists, does not burn, has no occupant, is built and not busy.
  static bool IsBaseMatchDefault(const cGameObject* pBase);

  // The object the current order is on, or null.
  cGameObject* GetTarget() const;
  cWorkOrder* GetOrder() const { return m_pOrder; }
  const curve& GetPath() const { return m_Path; }
  float GetTravelled() const { return m_fTravelled; }
  int GetWorkNode() const { return m_iWorkNode; }
  int GetDirectionCount() const { return m_iDirectionCount; }
  const std::string& GetAnimationBase() const { return m_sAnimationBase; }
  int GetDirectionStored() const { return m_iDirection; }
  const cResources& GetCarried() const { return m_Carried; }
  void SetCarried(const cResources& carried, int iType) {
    m_Carried = carried;
    m_iCarriedType = iType;
  }
  int GetCarriedType() const { return m_iCarriedType; }
  int GetBaseType() const { return m_iBaseType; }
  void SetBaseType(int iType) { m_iBaseType = iType; }
  tBaseMatch GetBaseMatch() const { return m_pIsBaseMatch; }
  void SetBaseMatch(tBaseMatch pMatch) { m_pIsBaseMatch = pMatch; }
  bool IsRoadObject() const { return m_bRoadObject; }
  void SetRoadObject(bool bOn) { m_bRoadObject = bOn; }
  bool HasTrail() const { return m_bTrail; }
  const std::vector<tTrailImage>& GetTrail() const { return m_vTrail; }
  bool IsBobbing() const { return m_bBobbing; }
  void SetBobbing(bool bOn) { m_bBobbing = bOn; }
  float GetBobPhase() const { return m_fBobPhase; }
  void SetFemale(bool bFemale) { m_bFemale = bFemale; }
  float GetIdleTimer() const { return m_fIdleTimer; }
  float GetExclamationTimer() const { return m_fExclamationTimer; }
  const qel::cSound* GetWorkSound() const { return m_pWorkSound.get(); }
  float GetWorkSoundFade() const { return m_fWorkSoundFade; }
  const std::vector<tWorkEntry>& GetWorkTable() const { return m_vWorkTable; }

 protected:
  // The walk of one step at the speed along the path: true while the path goes on (the position
  // follows it), false at or past its end (the position stays).
  bool WalkStep(float fSpeed);
  // The order is done: the level forgets it and the unit lets it go.
  void DropOrder();
  // The order's purpose is gone before its work was done: the target hears that it was withdrawn,
  // the level forgets it and the unit lets it go.
  void AbandonOrder();
  // Whether the current order's target went away: taken off the scene, or, on the way to it, a unit
  // that no longer waits for this unit's kind of help.
  bool HasLostTarget() const;
  void ClearPath() { m_Path.Clear(); }
  void SetIdleTimer(float fSeconds) { m_fIdleTimer = fSeconds; }
  // The number of heading sectors of the unit's animations (vehicles turn in finer steps).
  void SetDirectionCount(int iCount);
  // The ground shadow under the unit, unless it bobs in the water.
  void DrawShadow();

 private:
  void ProcessWork();
  void RepeatWorkSound(float fWorkSeconds);
  void EnterBase();
  void PlayNextStateAnimation();
  void OnWorkFinishedOnMe();
  const tWorkEntry* FindWorkEntry(const cGameObject& target) const;
  void DrawExclamation();
  // The animation key of the base name for the sector.
  const std::string& DirectionKey(int iDirection) const;

  cWorkOrder* m_pOrder = nullptr;  // the level's; null without work
  curve m_Path;
  float m_fTravelled = 0.0f;  // along the path
  int m_iWorkNode = -1;
  std::string m_sAnimationBase;
  std::vector<std::string> m_vDirectionKeys;  // the base name followed by each sector
  int m_iDirection = 0;
  int m_iDirectionCount = kDirectionCount;
  cAnimSprite m_Shadow;
  float m_fIdleTimer = 0.0f;
  cResources m_Carried;
  int m_iCarriedType = 0;
  std::vector<tWorkEntry> m_vWorkTable;
  std::unique_ptr<qel::cSound> m_pWorkSound;
  float m_fWorkSoundTimer = 0.0f;
  float m_fWorkSoundPeriod = 0.0f;
  float m_fWorkSoundFade = 0.0f;
  std::map<int, std::vector<tStateAnimation>> m_mStateAnimations;
  int m_iBaseType = 0;
  tBaseMatch m_pIsBaseMatch = &cMan::IsBaseMatchDefault;
  cGameObject* m_pBase = nullptr;  // not owned
  bool m_bRoadObject = false;
  bool m_bTrail = false;
  int m_iTrailStep = 0;
  std::vector<tTrailImage> m_vTrail;
  bool m_bBobbing = false;
  float m_fBobPhase = 0.0f;
  bool m_bFemale = false;
  cAnimSprite m_Exclamation;
  float m_fExclamationTimer = 0.0f;
};
