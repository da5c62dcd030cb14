#pragma once
// The game's level scene: the one scene registered as "level", reached by the screens through
// g_pLevel and by the level objects through g_pLevelServices. It fills the level scene base with the
// game's rules: the object factory, the start of a level and its script, the fixed step with the
// clock, stars and score, the click rule and the dispatch of units, the level events, the task
// counts and the finish, and the fades and building of named objects.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/level/FireReach.h"
#include "game/level/LevelWidget.h"
#include "game/level/Training.h"
#include "game/level/rules/LevelCaseState.h"
#include "game/scene/anim/MoveLine.h"
#include "game/scene/anim/SpriteFlight.h"
#include "game/scene/anim/Tween.h"
#include "game/scene/overlays/HighlightList.h"
#include "game/scene/particles/EffectList.h"
#include "game/scene/particles/GlowSpots.h"
#include "game/scene/particles/MeteorShower.h"

namespace qel {
class cSound;
}
class cBonfire;
class cBeacon;
class cCrowd;
class cMedicPlacePlane;
class cPlane;
class cTrain;
class cGameObject;
struct tScriptTask;

inline constexpr int kBonusKindCount = 8;  // bonus kinds with a timer of their own

class cMagicWidget : public cLevelWidget {
 public:
  // Registers the scene as "level" with the engine core and sets g_pLevel and g_pLevelServices.
  cMagicWidget();
  ~cMagicWidget() override;

  // Focus: the current level starts and every task is counted; losing it clears the level.
  void OnFocus(qel::cGame* pGame) override;
  void OnLostFocus() override;
  // The current level as a player meets it: started from its buffer, its textures loading and every
  // task counted. The first start and every restart go through here; false when it did not start.
  bool BeginLevel();
  // Loads the level of the application's current index and starts it; false for an index out of range,
  // a level without a file (nothing changes) and a level stream that cannot be read whole (logged; the
  // scene is left empty).
  virtual bool StartLevel();
  // The same for the level of that index, which becomes the level being played.
  virtual bool StartLevel(int iIndex);
  // Writes the scene into the current level's buffer; false (and logged) when it was not written: a
  // level whose stream was damaged when it loaded, or an empty place that was never given a name.
  virtual bool SaveCurrentLevel();

  // The level editor (LevelEditor.cpp, LevelPalettes.cpp): the palettes of every kind of level object,
  // browsing, reordering and saving the levels, and the fix-ups of freshly placed objects.
  void DrawEditor(qel::cSpriteBatch* pBatch) override;
  void OnEditorKey(int iKey) override;
  void OnEditorMouseDown(int iButton) override;
  int OnEditorCommand(int iType, const std::string& sCommand, int iIndex) override;

  // The factory of the game's object types; ids without a class yet make nothing.
  cObject* CreateObject(int iType, int iId) override;
  // Decorations go to layer 3.
  void AddObject(cObject* pObject, int iId) override;
  // Everything of the level to its value before a level starts.
  void Clear() override;
  // The level's links between its loaded objects, then its hints and its script step.
  void Start() override;
  // The level's settings and its script (LevelScript.cpp).
  void InitLevel(const std::string& sLevelName) override;
  // Asks for the textures of the sprites that objects made during play and the level icons need
  // (LevelPreload.cpp).
  virtual void PreloadSprites();
  // The first crowd of the level, or null.
  virtual cCrowd* GetCrowd() const;
  // The task of a script's task name; names not known add nothing.
  virtual void AddTaskByName(const tScriptTask& task);
  void UpdateFrame(float fFrameTime);
  void Update(float fFrameTime) override { UpdateFrame(fFrameTime); }
  void DrawOverlay(qel::cSpriteBatch* pBatch) override;

  // The fixed step (LevelTick.cpp).
  void UpdateObjects() override;
  float GetTime() const { return m_fElapsed; }
  float GetTimeLimit() const { return m_fTimeLimit; }
  int GetStars() const;
  int GetScore() const;
  int GetPeopleCount() const { return m_iPeopleCount; }
  int GetBuildCount() const override { return m_iBuildCount; }
  void IncreaseBuildCount() override { ++m_iBuildCount; }
  int GetIncome() const { return m_iIncome; }
  // The results screen's two flights, which the scene updates and draws over the windows.
  cSpriteFlight& GetStarFlight() { return m_aFlights[0]; }
  cSpriteFlight& GetMapStarFlight() { return m_aFlights[1]; }
  // The level is lost for the reason (a text key); the finish follows.
  void GameOver(const std::string& sReasonKey) override;
  bool IsLost() const { return m_bLost; }
  const std::string& GetGameOverText() const { return m_sGameOverText; }
  const std::string& GetLostReason() const { return m_sLostReason; }
  // Spending and income recount the resource tasks; income also counts into the score.
  bool SpendResources(const cResources& cost) override;
  void AddResources(const cResources& amounts) override;
  int GetIncomeTotal() const { return m_iIncome; }
  // The amounts the level window was last told of (6001): an income, or what a click lacked; the
  // message's param is kAmountsAddedParam for the one and its data kAmountsLackingData for the other.
  const cResources& GetWindowAmounts() const { return m_WindowAmounts; }
  // A barrier, or a unit that blocks the road.
  virtual bool IsBarrierTarget(const cGameObject* pObject) const;
  virtual bool IsBridge(const cObject* pObject) const;
  // Whether the segment properly crosses an edge of the rectangle.
  virtual bool SegmentHitsRect(vec2 a, vec2 b, const rect& area) const;
  virtual void HighlightObjects(const std::string& sName, float fSeconds);
  // Timed bonuses: a started kind runs for 30 s (again from 30 s when it runs already).
  bool IsBonusActive(int iKind) const override;
  void StartBonus(int iKind, const std::string& sIcon) override;
  virtual void StopBonus(int iKind);
  // Shows the bonus in the gauge that shows its icon already, else in the first idle one.
  void CountBonus(const std::string& sIcon, float fSeconds);
  // A produced item that is gone comes back once, with a sound and a spark.
  void Respawn(cGameObject* pObject) override;

  // The tutorial (LevelHints.cpp): the steps of the level's queued records, and its arrow drawn in
  // the overlay pass.
  virtual void CreateHints();
  void UpdateHints(qel::cSpriteBatch* pBatch) override;
  cTraining& GetTraining() { return m_Training; }
  // The click lock of the shown tutorial step: false when the click on the object is to be ignored.
  virtual bool PassesTutorialLock(cObject* pClicked);

  // Clicks, hints and dispatch (LevelClicks.cpp).
  int OnObjectClick(cObject* pObject) override;
  int CanSendUnitTo(const cGameObject* pObject) override;
  virtual bool HasIdleUnitFor(const cGameObject* pObject);
  virtual std::string ShowNeedMoreHint(const cGameObject* pObject) const;
  void DispatchUnits() override;
  bool CanCancelWorkOrder(cWorkOrder& order) override;
  virtual void SwitchNamedObjects(const std::string& sName, bool bOn);
  // Sends the unit to the finish base nearest to it by road; false when none can be reached.
  virtual bool SendToFinishBase(cGameObject* pUnit);

  // Events, task counts and the finish (LevelEvents.cpp, LevelFinish.cpp).
  int OnPlayEvent(int iEvent, tMessageParam param) override;
  int CountTask(const cLevelTask& task) override;
  virtual void OnLevelDone();
  virtual void Salute(float fDt);
  void DrawLayer(qel::cSpriteBatch* pBatch, int iLayer) override;
  int GetFinishFlags() const override { return m_iFinishFlags; }
  float GetResultsTimer() const { return m_fResultsTimer; }

  // Fades, building and destroying (LevelFades.cpp).
  virtual void ActivateObjects(const std::string& sName);
  virtual void FadeObjects(const std::string& sName, float fSeconds, bool bShow);
  virtual void UpdateFades();
  cBuild* BuildOnPlace(cBuildPlace* pPlace, const std::string& sKind) override;
  cBuildPlace* DestroyBuild(cBuild* pBuilding) override;
  int GetFadeCount() const { return static_cast<int>(m_vFades.size()); }

  // The level's own rules on every step of the tick and once at its start: the start alarms and the
  // fire spread of the level's script, then the behaviour of the named levels (LevelBehaviour.cpp,
  // rules/).
  virtual void UpdateLevelScript();
  // Every level event passes here first; the named levels act on some of them (rules/LevelCases.cpp).
  virtual void OnLevelEvent(int iEvent, tMessageParam param);
  // The tap's water patches and food on the levels whose taps feed them (rules/TapFood.cpp).
  virtual void OnTapClosedByLevel(const std::string& sTap);
  // The first medicine drop place, bonfire and helicopter of the level, or null.
  cMedicPlacePlane* GetMedicPlacePlane() const;
  cBonfire* GetBonfire() const;
  // Keeps in the list only the burnable trees of kind "tree00".
  static void FindTreeDecor(std::vector<cObject*>& vObjects);
  const tLevelCaseState& GetCaseState() const { return m_Case; }
  // The first fires, then a spread pass every period of running level time; deadly fire that reaches
  // a unit on foot loses the level (LevelFire.cpp).
  virtual void UpdateFire(float fPeriod, bool bBuildings, bool bDeadly);
  const tween& GetFireTimer() const { return m_FireTimer; }
  bool IsFirstStep() const { return m_bFirstStep; }

  // Weather, night and the lights of the dark levels (LevelNight.cpp).
  // The scene's tint and the screen's snow, rain or sunshine of the weather's name.
  virtual void SetWeather(const std::string& sName);
  virtual void SetNightParams(float fDaySeconds, float fNightSeconds);
  // Night or day begins: the tint fades from the one look to the other and the glow spots with it.
  virtual void SetNight(bool bNight);
  // The snow of the night evacuation levels stops at night and comes back by day (rules/).
  virtual void OnNightBegins();
  virtual void OnDayBegins();
  bool HasDarkness() const override;
  bool IsDark() const override { return m_bDark; }
  // A bonfire always; else an object within the reach of a lit bonfire of the light list.
  bool IsUnderLight(const cGameObject* pObject) const override;
  int AddGlowSpot(const std::string& sTexture, vec2 centre, float fRadius, uint32_t uColour) override;
  void SwitchGlowSpot(int iIndex, bool bOn) override;
  int AddPulseHighlight(const std::string& sSprite, vec2 point) override;
  void StopPulseHighlight(int iId) override;
  int GetNightCount() const { return m_iNightCount; }
  float GetGlowLevel() const { return m_GlowLevel.GetCurrent(); }
  const cMoveLine3& GetTint() const { return m_Tint; }
  const std::vector<cBonfire*>& GetLights() const { return m_vLights; }
  cGlowSpots& GetGlowSpots() { return m_GlowSpots; }

  // Earthquakes and meteor showers (LevelDisasters.cpp). An earthquake of the steps waits until a
  // worker is at home, then cancels the open orders and shakes the camera for that many steps.
  virtual void StartEarthquake(int iSteps);
  virtual void StopEarthquake();
  virtual void UpdateEarthquake();
  // Shaking: clicks are ignored.
  virtual bool IsEarthquake() const;
  bool IsEarthquakePending() const { return m_bQuakePending; }
  int GetEarthquakeSteps() const { return m_iQuakeSteps; }
  // At most the count of meteors on the level's meteor points that a strike can change, after a
  // warning of 5 s.
  virtual void StartMeteor(int iCount);
  // Meteors fall and the warning is over: clicks are ignored.
  virtual bool IsMeteorFalling() const;
  bool IsMeteorWarning() const { return m_bMeteorWarning; }
  const std::vector<cObject*>& GetMeteorTargets() const { return m_vMeteorTargets; }
  // An object taken off the level is no longer shaken.
  void RemoveObject(cObject* pObject) override;

  // Transport.
  void AddPlaneLanding() override { ++m_iLandingCount; }
  const cResources& GetTrainPrice() const override { return m_TrainPrice; }
  int GetLandingCount() const { return m_iLandingCount; }
  // The first plane, train and beacon of the level, or null.
  cPlane* GetPlane() const;
  cTrain* GetTrain() const;
  cBeacon* GetBeacon() const;

  // Settings of the level's script.
  const std::string& GetMusicName() const { return m_sMusic; }
  bool HasAmbientSound() const { return m_pAmbient != nullptr; }
  int GetBuildMaxUp() const override { return m_iBuildMaxUp; }
  bool IsBuildDestroyEnabled() const override { return m_bBuildDestroyEnabled; }
  int GetGrantedMask() const override { return m_iGranted; }
  void SetGrantedMask(int iMask) override { m_iGranted = iMask; }
  cGameObject* GetSelectedObject() const override { return m_pSelected; }
  void SetSelectedObject(cGameObject* pObject) override { m_pSelected = pObject; }
  void HideBuildWindow() override;
  int GetLiveBarrierCount() const override { return m_iLiveBarriers; }
  void AddLiveBarriers(int iDelta) override { m_iLiveBarriers = std::max(m_iLiveBarriers + iDelta, 0); }
  void ClearBonfireFlag() override { m_bBonfireFlag = false; }
  void ClearNoBoatFlag() override { m_bNoBoat = false; }

  // The level's meteor shower; its impacts go to MeteorImpact.
  cMeteorShower& GetMeteorShower() { return m_MeteorShower; }
  // The pulse highlights on the level: the start alarms, the warnings, the people near the fire.
  const cHighlightList& GetHighlights() const { return m_Highlights; }
  // A meteor struck the scene point: a bridge there breaks, a building burns down, open ground gets
  // a stone across the road; on the fire levels buildings and trees there catch fire.
  virtual void MeteorImpact(vec2 point);
  // The first barrier under the point (its frame grown by 10 with rounded corners), else the first
  // building; null for none.
  virtual cObject* FindBarrierAt(vec2 point) const;

 private:
  struct tFade {
    std::string m_sName;
    int m_iStage = 0;  // the object group the next switch acts on
    tween m_Timer;
    bool m_bShow = false;
  };
  struct tTimedHighlight {
    int m_iId = 0;
    float m_fSeconds = 0.0f;
  };

  void ResetLevelState();
  void ResetEnvironment();
  // The day and night steps of the fixed step: the phase timer, the tint and the glow.
  void UpdateNight();
  // The meteor shower's phases; false while its warning holds the rest of the step.
  bool UpdateMeteorPhases();
  // The earthquake's start once a worker is at home, else its step.
  void UpdateEarthquakePhase();
  // The earthquake's progress, 0..1, to every object it shakes.
  void ShakeObjects(float fProgress);
  // An earthquake under a meteor shower: it shakes the camera, not the objects.
  void StartMeteorTremor(int iSteps);
  // The named levels' earthquakes and meteor showers on the running clock (rules/LevelDisasterRules.cpp).
  void UpdateDisasterRules();
  // The behaviour of the level by its name, on every step (rules/LevelCases.cpp), and the cases it
  // chooses among, one file of rules/ each.
  void RunLevelCases();
  void UpdateRescueDogArrival();
  void UpdateTapFood();
  void StartMedicineRace();
  void UpdateDeadlyFire();
  void UpdateFogPhases();
  void UpdateTreeMeteors();
  void StartColdLevel();
  void UpdatePlaneEvacuation();
  void CountHelicoptersInAir();
  void UpdateHeliportEnding();
  void UpdateDogWaterAchievement();
  void OnPlaneEvacuationEvent(int iEvent, tMessageParam param);
  // The levels of the evacuation by plane at night: their events and their snow.
  bool IsNightEvacuationLevel() const;
  // Whether the first-step flag was set; it is cleared.
  bool TakeFirstStep();
  // The evacuation by train: the crowd's people from the spawn source, the train called by the gas
  // in stock (rules/LevelTrainEvacuation.cpp). The first step finds the source and the crowd.
  void UpdateTrainEvacuation(bool bFirstStep);
  void SpawnEvacuee();
  bool IsWorkerAtHome() const;
  // A level that cannot be loaded is refused: the player is told, and is back on the map with no
  // record of the level changed.
  void RefuseStart();
  void LinkUnits();
  void LinkItems();
  void LinkCrowds();
  void LinkHelicopters();
  void NameBerths();
  void Finish();
  // The finish celebration's walks: the people at home to the buildings, one worker to a finish base.
  void WalkPeopleIn();
  void SendWorkerToFinish();
  void UpdateClock();
  void UpdateProduction();
  void UpdateBonusTimers();
  // The people bonus's trails, or the production bonus's effect on its buildings.
  void ShowBonusEffect(int iKind, bool bOn);
  void UpdateHighlights();
  void RunDeveloperKey(int iKey);
  // The editor's level commands; false for a command that is not one of them.
  bool RunLevelCommand(const std::string& sCommand);
  // Saves the level, then restarts the scene on the level of that index in loading mode, which
  // returns to the editor.
  void BrowseLevel(int iIndex);
  // Every level into its buffer and its file; a failure is shown in a message box.
  void SaveLevelFiles();
  // A decoration of the sprite's animation on layer 0, tiled over the whole scene.
  void GenerateWater(const std::string& sSprite);
  // The placed item goes to the building, station, build place or delivery place under it; the
  // placed node becomes the centre of every crowd around it.
  void BindPlacedItem(cObject* pItem);
  void BindPlacedNode(cObject* pNode);
  void CreateCrowd();
  void OnRoadOpened(cObject* pSender, bool bRecountAll);
  void ShowAmounts(const cResources& amounts, bool bLacking);
  void SpreadFire(bool bBuildings, bool bDeadly);
  // The people waiting for the helicopter near the burnable neighbours of a new fire are highlighted.
  void HighlightPeopleNear(int iFire);

  // Level timer and stars.
  float m_fElapsed = 0.0f;
  float m_fTimeLimit = 0.0f;
  bool m_bTwoStarFlag = false;
  bool m_bOneStarFlag = false;
  int m_iFinishFlags = 0;
  float m_fCycle = 0.0f;  // the ten-second production cycle
  // Counters.
  int m_iPeopleCount = 0;
  int m_iBuildCount = 0;
  int m_iIncome = 0;
  cResources m_WindowAmounts;
  // The end: a lost level keeps its flag and reason apart from the text it shows.
  bool m_bLost = false;
  std::string m_sLostReason;
  std::string m_sGameOverText;
  // Script settings.
  std::string m_sMusic;
  std::unique_ptr<qel::cSound> m_pAmbient;
  int m_iBuildMaxUp = 0;
  bool m_bBuildDestroyEnabled = true;
  int m_iGranted = kGrantedAll;
  cGameObject* m_pSelected = nullptr;
  std::array<float, kBonusKindCount> m_afBonusTimers{};
  // Finish celebration.
  float m_fWalkInTimer = 0.0f;
  int m_iWalkInWave = 1;
  float m_fWorkerTimer = 0.0f;
  float m_fRocketTimer = 0.0f;
  int m_iRocketCount = 0;
  float m_fResultsTimer = 0.0f;
  // Finish achievement tallies.
  bool m_bFinalDialogue = false;
  bool m_bNoBoat = true;
  bool m_bThreeStarFlag = true;
  int m_iLiveBarriers = 0;
  bool m_bBonfireFlag = true;
  int m_iNightCount = 0;
  int m_iLandingCount = 0;
  cResources m_TrainPrice;  // set by the level's own behaviour where the player calls the train
  std::vector<tFade> m_vFades;
  cHighlightList m_Highlights;
  std::vector<tTimedHighlight> m_vTimedHighlights;
  cMeteorShower m_MeteorShower;
  std::array<cSpriteFlight, 2> m_aFlights;
  // Night.
  bool m_bDark = false;
  float m_fDayLength = 0.0f;    // seconds
  float m_fNightLength = 0.0f;  // seconds; 0: no night
  tween m_PhaseTimer;
  cMoveLine3 m_Tint;
  tween m_GlowLevel;
  std::vector<cBonfire*> m_vLights;  // owned by the layers
  cGlowSpots m_GlowSpots;
  // Earthquake and meteors.
  int m_iQuakeStep = 0;
  int m_iQuakeSteps = 0;
  bool m_bQuakePending = false;
  bool m_bQuakeShakesObjects = true;       // false for a meteor shower's tremors
  std::vector<cGameObject*> m_vShaken;     // the buildings and barriers of the running earthquake
  std::vector<cObject*> m_vMeteorTargets;  // the "meteor" nodes, owned by the layers
  bool m_bMeteorWarning = false;
  tween m_MeteorWarning;
  cEffectList m_TrembleSmoke;
  tween m_DisasterTimer;  // the named levels' earthquakes and showers
  // The evacuation by train: the spawn source, the crowd and the time to the next person.
  cObject* m_pSpawnSource = nullptr;     // owned by the layers
  cCrowd* m_pEvacuationCrowd = nullptr;  // owned by the layers
  tween m_SpawnTimer;
  // The level's own rules and its fire: the first step after the start, the spread period, and the
  // scratch of a spread pass, kept so that the passes do not allocate.
  bool m_bFirstStep = true;
  tween m_FireTimer;
  cFireReach m_FireReach;
  std::vector<cObject*> m_vFireObjects;
  std::vector<tBurnable> m_vBurnables;
  std::vector<int> m_vNewFires;
  tLevelCaseState m_Case;
  cTraining m_Training{this};
};

extern cMagicWidget* g_pLevel;

// Whether the point lies on the frame grown by 10 on every side, its corners rounded: where a meteor
// strikes an object.
bool LiesOnFrame(vec2 point, const rect& frame);
