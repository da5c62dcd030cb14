/*
 * Takes a level from the application's stored buffer to a running scene, and resets, saves and
 * overlays that scene. Gaining focus leads through BeginLevel to StartLevel, which picks the
 * buffer, loads it, starts the scene and then its music; a failure on the way ends in a notice and
 * a switch to the map. The constructor and Clear share one reset of the per-level state, so a
 * first start and a restart begin from the same values. Script task names become typed tasks
 * through a fixed table.
 */
#include "game/level/MagicWidget.h"

#include <algorithm>

#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/resources/ByteStream.h"
#include "engine/sound/Music.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/objects/animals/Animal.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/objects/transport/Beacon.h"
#include "game/objects/transport/MedicPlacePlane.h"
#include "game/objects/transport/Plane.h"
#include "game/objects/transport/Train.h"
#include "game/objects/transport/TransportLinks.h"
#include "game/objects/units/Man.h"
#include "game/scene/GameObject.h"
#include "game/scene/overlays/FloatingTexts.h"
#include "game/shell/LevelSetup.h"
#include "game/shell/Middle.h"

cMagicWidget* g_pLevel = nullptr;

namespace {
constexpr const char* kSender = "cMagicWidget";
constexpr const char* kFloatingFont = "ArialBold18";  // font of the texts that rise over the level
constexpr int kAdvertLevels = 4;                      // the host hears level numbers up to this one
constexpr const char* kLevelNotLoadedText = "LevelCannotBeLoaded";  // the notice of a refused start
constexpr const char* kMapSceneName = "map";                        // where a refused start goes back to

// One row of the translation from a script's task name to the type, kind and target that AddTask
// receives.
struct tTaskName {
  const char* m_pName;
  int m_iType;
  const char* m_pKind;
  bool m_bCounted;  // false: the target is 0 whatever the script's count
};

// The array size must match the number of rows: a missing row would leave a null name, which
// AddTaskByName would compare with a std::string. TaskStopOil and TaskClearWaste give the same
// type and kind, so the name passed along is what tells them apart.
constexpr std::array<tTaskName, 16> kTaskNames = {{
    {"TaskPeople", kTypeMan, "", true},
    {"TaskAnimal", kTypeAnimal, "", true},
    {"TaskEvacuatePeopleOnPlane", kTypePerson, "evacuate", true},
    {"TaskMarauder", kTypeMarauder, "", true},
    {"TaskSnake", kTypeSnake, "", true},
    {"TaskHouse", kTypeBuild, "house", true},
    {"TaskTrainFreeWay", kTaskTrainWay, "", true},
    {"TaskFood", kTypeItem, "food", true},
    {"TaskStopOil", kTypeTap, "", true},
    {"TaskMoney", kTypeItem, "money", true},
    {"TaskWood", kTypeItem, "wood", true},
    {"TaskGas", kTypeItem, "gas", true},
    {"TaskBone", kTypeItem, "bone", true},
    {"TaskStewAllFires", kTaskFires, "", false},
    {"TaskClearWaste", kTypeTap, "", true},
    {"TaskEvacuatePeopleOnTrain", kTypePerson, "", true},
}};

// The void pointer must have been made from a cMagicWidget*, as the constructor does; a pointer to
// a base class passed instead could be cast back to a wrong address.
void OnMeteorImpact(void* pLevel, vec2 point) { static_cast<cMagicWidget*>(pLevel)->MeteorImpact(point); }
}  // namespace

cMagicWidget::cMagicWidget()
    : cLevelWidget(kLevelSceneName),
      m_Highlights(GetSpriteBatch()),
      m_MeteorShower(GetSpriteBatch()),
      m_TrembleSmoke(GetSpriteBatch()) {
  g_pLevel = this;
  g_pLevelServices = this;
  m_MeteorShower.SetImpactCallback(&OnMeteorImpact, this);
  SetFloatingTextFont(kFloatingFont);
  ResetLevelState();
}

// The globals are cleared only while they still point here, so a scene that registered itself
// later keeps its place.
cMagicWidget::~cMagicWidget() {
  qel::cSound::StopAndDelete(m_pAmbient);
  if (g_pLevel == this) g_pLevel = nullptr;
  if (g_pLevelServices == this) g_pLevelServices = nullptr;
}

// A refused start returns before the host commands, so the advert is neither hidden nor given a
// level number.
void cMagicWidget::OnFocus(qel::cGame* pGame) {
  if (!BeginLevel()) {
    RefuseStart();
    return;
  }
  if (pGame) {
    pGame->ExecCommand("admob=hide");
    const int iLevel = g_pGameApplication ? g_pGameApplication->GetLevelIndex() : 0;
    // Level numbers count from one and stop at the limit: index 0 sends 1, index 3 sends 4 and
    // index 10 still sends 4.
    pGame->ExecCommand(qel::Format("admob=%i", std::min(iLevel + 1, kAdvertLevels)));
  }
}

void cMagicWidget::RefuseStart() {
  if (!g_pGameApplication) return;
  g_pGameApplication->ShowNotice(qel::GetLocaleString(kLevelNotLoadedText));
  g_pGameApplication->SwitchWidget(kMapSceneName, kLevelSceneName);
}

void cMagicWidget::OnLostFocus() {
  if (qel::g_pGame) qel::g_pGame->ExecCommand("admob=show");
  cLevelWidget::OnLostFocus();
}

bool cMagicWidget::BeginLevel() {
  // A level that did not start counts nothing: a level without tasks would be won at once.
  if (!StartLevel()) return false;
  SetMode(kModeLoading);
  // The tasks count what the level starts with (its stock among them) before the first look at them.
  OnPlayEvent(kEventRecount, 0);
  return true;
}

bool cMagicWidget::StartLevel() {
  return g_pGameApplication && StartLevel(g_pGameApplication->GetCurLevelIndex());
}

// The early returns come before anything is touched, so the scene and the level index stay as they
// were. Past them the index is already switched, and a stream that is not read whole leaves the
// scene cleared.
bool cMagicWidget::StartLevel(int iIndex) {
  if (!g_pGameApplication || iIndex < 0 || iIndex >= g_pGameApplication->GetLevelCount()) return false;
  qel::cByteReader* pBuffer = g_pGameApplication->GetLevelBuffer(iIndex);
  if (!pBuffer || pBuffer->GetSize() == 0) return false;  // no file brought this level
  g_pGameApplication->SetLevelIndex(iIndex);
  // The file name uses the index from zero and the log message below counts from one: index 7
  // gives level007.lvl and logs 8.
  const std::string sSource = qel::Format("{StaticPath}/level/level%03i.lvl", iIndex);
  // The same buffer serves each restart, so reading has to go back to its beginning.
  pBuffer->SetPos(0);
  LoadLevel(*pBuffer, sSource);
  // Half a level cannot be won, or has nothing to play: it is not started at all.
  if (!IsLoadedWhole()) {
    qel::LogWarning(kSender, "Level %s cannot be loaded: it is not started", sSource);
    Clear();
    return false;
  }
  Start();
  // The name is read only after the load and the start, because the reset of the level state
  // empties it.
  qel::PlayMusic(m_sMusic);
  SetNoOrderYet(true);
  qel::LogInfo(kSender, "Start-Level %i", iIndex + 1);
  return true;
}

bool cMagicWidget::SaveCurrentLevel() {
  if (!g_pGameApplication) return false;
  const int iIndex = g_pGameApplication->GetLevelIndex();
  // An index past the end of the level list has no buffer, and the save is refused.
  qel::cByteReader* pBuffer =
      iIndex < g_pGameApplication->GetLevelCount() ? g_pGameApplication->GetLevelBuffer(iIndex) : nullptr;
  if (!pBuffer) return false;
  // An empty place stays empty until its level is given a name.
  if (pBuffer->GetSize() == 0 && GetLevelName().empty()) return false;
  return SaveEditedScene(*pBuffer);
}

void cMagicWidget::AddObject(cObject* pObject, int iId) {
  cLevelWidget::AddObject(pObject, iId);
  if (pObject && pObject->GetType() == kTypeDecor) MoveToLayer(pObject, kDecorLayer);
}

void cMagicWidget::Clear() {
  cLevelWidget::Clear();
  SetCameraOffset(0.0f, 0.0f);
  ResetLevelState();
  cAnimal::ResetVoices();
}

// Shared by the constructor and Clear. A new field that belongs to a single level needs its line
// here, or its value carries over into the next one.
void cMagicWidget::ResetLevelState() {
  m_fElapsed = 0.0f;
  m_fTimeLimit = 0.0f;
  m_bTwoStarFlag = m_bOneStarFlag = false;
  m_iFinishFlags = 0;
  m_fCycle = 0.0f;
  m_iPeopleCount = m_iBuildCount = m_iIncome = 0;
  m_bLost = false;
  m_sLostReason.clear();
  m_sGameOverText.clear();
  m_sMusic.clear();
  qel::cSound::StopAndDelete(m_pAmbient);
  m_pSelected = nullptr;
  m_afBonusTimers.fill(-1.0f);
  m_fWalkInTimer = m_fWorkerTimer = m_fRocketTimer = m_fResultsTimer = 0.0f;
  m_iWalkInWave = 1;
  m_iRocketCount = 0;
  m_bFinalDialogue = false;
  // The boat and bonfire flags start true and are taken away during play by ClearNoBoatFlag and
  // ClearBonfireFlag.
  m_bNoBoat = m_bThreeStarFlag = m_bBonfireFlag = true;
  m_iLiveBarriers = m_iNightCount = m_iLandingCount = 0;
  m_vFades.clear();
  m_Highlights.Clear();
  m_vTimedHighlights.clear();
  m_MeteorShower.Clear();
  for (cSpriteFlight& flight : m_aFlights) flight.Reset();
  m_bFirstStep = true;
  m_FireTimer.Reset(0.0f);
  // Assigning a fresh struct resets its fields together, so one added to it needs no line here.
  m_Case = tLevelCaseState();
  m_Training.Clear();
  // This pointer and the crowd below do not own their objects; they must not outlive the level's
  // layers.
  m_pSpawnSource = nullptr;
  m_pEvacuationCrowd = nullptr;
  m_SpawnTimer.Reset(0.0f);
  m_TrainPrice.Clear();
  // The building settings come back with the scene's reset only; level scripts change them.
  m_iBuildMaxUp = 0;
  m_bBuildDestroyEnabled = true;
  m_iGranted = kGrantedAll;
  ResetEnvironment();
}

void cMagicWidget::AddTaskByName(const tScriptTask& task) {
  const auto it = std::find_if(kTaskNames.begin(), kTaskNames.end(),
                               [&](const tTaskName& entry) { return task.m_sName == entry.m_pName; });
  if (it == kTaskNames.end()) return;
  // A script count of 5 gives TaskFood a target of 5, but TaskStewAllFires a target of 0.
  AddTask(it->m_iType, it->m_pKind, it->m_bCounted ? task.m_iCount : 0, task.m_sName, 0);
}

void cMagicWidget::UpdateFrame(float fFrameTime) {
  for (cSpriteFlight& flight : m_aFlights) flight.Update(fFrameTime);
  cLevelWidget::Update(fFrameTime);
}

void cMagicWidget::DrawOverlay(qel::cSpriteBatch* pBatch) {
  cLevelWidget::DrawOverlay(pBatch);
  // Without a game object the scene counts as not paused; during a pause the flights and the arrow
  // are left out.
  if (!pBatch || (qel::g_pGame && qel::g_pGame->GetPauseCounter() > 0)) return;
  // The scene leaves blending off after its screen effects; the stars are pictures with soft edges.
  if (qel::g_pRender) qel::g_pRender->SetBlendMode(kLayerBlendAlpha);
  pBatch->Clear();
  for (const cSpriteFlight& flight : m_aFlights) flight.Draw(pBatch);
  m_Training.DrawArrow(pBatch, true);
  // The flush has to come before blending is switched off, since the batched sprites are drawn
  // here with the current blend mode.
  pBatch->Flush();
  if (qel::g_pRender) qel::g_pRender->SetBlendMode(kLayerBlendOff);
}

// The cast relies on the type id: an object with kTypePlane must be a cPlane. The getters below
// follow the same rule, each with its own type.
cPlane* cMagicWidget::GetPlane() const { return static_cast<cPlane*>(FirstObjectOfType(this, kTypePlane)); }

cTrain* cMagicWidget::GetTrain() const { return static_cast<cTrain*>(FirstObjectOfType(this, kTypeTrain)); }

cBeacon* cMagicWidget::GetBeacon() const {
  return static_cast<cBeacon*>(FirstObjectOfType(this, kTypeBeacon));
}

cMedicPlacePlane* cMagicWidget::GetMedicPlacePlane() const {
  return static_cast<cMedicPlacePlane*>(FirstObjectOfType(this, kTypeMedicPlacePlane));
}

cBonfire* cMagicWidget::GetBonfire() const {
  return static_cast<cBonfire*>(FirstObjectOfType(this, kTypeBonfire));
}
