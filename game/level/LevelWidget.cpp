/*
 * Takes a level scene from loading to its finish. LoadLevel fills the scene and makes sure of a
 * road and a highlight, Start builds the road graph and attaches the game objects to it, and
 * OnEnterPlay opens the queued talk or the level window. CreateObject is where the road, its graph
 * and the highlight are remembered, and Clear must forget those pointers because the objects
 * belong to the layers. During play a recount event reaches Recount through OnPlayEvent, which
 * refreshes the tasks' progress and posts the finish once all are done.
 */
#include "game/level/LevelWidget.h"

#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/util/Format.h"
#include "game/level/rules/RuleTable.h"
#include "game/objects/units/Man.h"
#include "game/scene/GameObject.h"
#include "game/scene/overlays/Highlight.h"
#include "game/scene/road/Road.h"
#include "game/scene/road/RoadGameData.h"
#include "engine/gui/SendMessage.h"
#include "game/shell/Middle.h"
#include "game/shell/ProfileValue.h"
#include "engine/render/SpriteBatch.h"
#include "game/scene/anim/AnimSprite.h"

namespace {
constexpr const char* kProgressSprite = "progress";  // work bar: frame 0 empty, frame 1 the fill
constexpr const char* kOrderSignSprite = "target";   // sign over an object with queued orders
constexpr const char* kNotFound = "not found";       // the text of a task without text

// Whether the text table holds a text for the key (an empty text or "<.>" count as none).
bool HasLocaleText(const std::string& sKey) {
  const std::string& sText = qel::GetLocaleString(sKey);
  return !sText.empty() && sText != "<.>";
}
}  // namespace

cLevelWidget::cLevelWidget(const std::string& sName) : cBaseWidget(sName) {
  SetSceneSize(kScreenWidth, kScreenHeight);
  m_vScratchObjects.reserve(cRoadGameData::kReservedNodes);
  m_vScratchByNode.reserve(cRoadGameData::kReservedNodes);
  m_vScratchNodes.reserve(cRoadGameData::kReservedNodes);
  m_vScratchUnits.reserve(cRoadGameData::kReservedNodes);
}

// The global is reset only while it still points here, so a level that has since taken the role
// keeps it.
cLevelWidget::~cLevelWidget() {
  if (g_pLevelServices == this) g_pLevelServices = nullptr;
}

void cLevelWidget::InitLevel(const std::string& sLevelName) {
  cBaseWidget::InitLevel(sLevelName);
  m_Rules = MakeLevelRules(sLevelName);
  m_ProgressSprite = GetSpriteAreas().GetSpriteInfoEx(kProgressSprite, true);
  m_OrderSign = GetSpriteAreas().GetSpriteInfoEx(kOrderSignSprite, true);
  RequestSprite(kOrderSignSprite);
  m_OrderSignAnim.Init(m_OrderSign.m_iFrameCount, m_OrderSign.m_fFrameRate, cFrameAnim::kOnce);
  RequestSprite(kFireworkArea);
}

int cLevelWidget::LoadLevel(qel::cByteReader& reader, const std::string& sSource) {
  const int iVersion = cBaseWidget::LoadLevel(reader, sSource);
  // The stream may already have brought a highlight, in which case CreateObject has set the
  // pointer and no second one is made.
  if (!m_pHighlight) m_pHighlight = CreateObject(kTypeHighlight, 0);
  if (m_pHighlight) m_pHighlight->SetKind("");
  // The result can be dropped, since CreateObject itself stores the road and its graph.
  if (!m_pRoad) CreateObject(kTypeRoad, 0);
  WidenOldLevel(iVersion);
  return iVersion;
}

void cLevelWidget::Start() {
  cBaseWidget::Start();
  const std::string sMode = GetProfileValue("game_mode").AsString();
  m_iGameMode = sMode == "single" ? kLevelModeSingle : sMode == "relax" ? kLevelModeRelax : kLevelModeOther;
  // The graph has to exist before the loop below, because attaching an object looks up its nodes
  // in it.
  if (m_pRoad) m_pRoad->BuildGraph();
  for (cObject* pObject : FindObjectsByKind(kGameObjectTypeId, -1))
    AttachToRoad(static_cast<cGameObject*>(pObject));
}

cObject* cLevelWidget::CreateObject(int iType, int iId) {
  cObject* pObject = cBaseWidget::CreateObject(iType, iId);
  // Reached only when the base could not make the type.
  if (!pObject && iType == kTypeHighlight) {
    m_pHighlight = AddHighlight(*this, iId);
    return m_pHighlight;
  }
  // Every road made passes here, loaded or added by LoadLevel, so the latest one becomes the
  // level's road.
  if (pObject && pObject->GetType() == kTypeRoad) {
    m_pRoad = static_cast<cRoad*>(pObject);
    SetRoadGraph(&m_pRoad->GetData());
  }
  return pObject;
}

void cLevelWidget::Clear() {
  m_lWorkOrders.clear();  // before the objects go: their removal refunds nothing
  cBaseWidget::Clear();
  m_pHighlight = nullptr;  // it went with the objects
  m_SpriteEffects = cSpriteAnimList();
  m_Stock = cResources();
  m_vTasks.clear();
  ResetTalk();
  m_bShowLevelWindow = true;
  m_pRoad = nullptr;
  // The graph is part of the road object that went with the layers, so both pointers are dropped
  // together.
  m_pRoadGraph = nullptr;
  m_bNoOrderYet = false;
  m_bNoAutoFinish = false;
  m_bAllDone = false;
}

void cLevelWidget::UpdateObjects() {
  SortLayer(kUnitLayer);
  cBaseWidget::UpdateObjects();
  m_SpriteEffects.UpdateWithSalutes(kFixedStep);
}

void cLevelWidget::UpdateLoading() {
  if (m_bReturnToEditor && GetLoadingPercent() >= 100) {
    // Dropped first, so the switch to the editor happens once; until then IsEditorMode already
    // answers true.
    m_bReturnToEditor = false;
    SetMode(kModeEditor);
    SendEditorCommand(0, "level", 0);  // the level palette again
    return;
  }
  cBaseWidget::UpdateLoading();
}

int cLevelWidget::OnEnterPlay() {
  cBaseWidget::OnEnterPlay();
  // Queued talk lines come first; their end shows the level window.
  if (!IsTalkDone()) {
    BeginTalk();
    return 0;
  }
  if (!m_bShowLevelWindow) return 0;
  if (g_pMiddle) {
    g_pMiddle->ShowWindow(kLevelWindow, kLevelShowMode);
  } else if (qel::g_pGame) {
    qel::g_pGame->GetGUI()->ShowWindow(kLevelWindow);
  }
  return 0;
}

int cLevelWidget::OnLeavePlay() {
  if (g_pMiddle) g_pMiddle->CloseWindows();
  return cBaseWidget::OnLeavePlay();
}

bool cLevelWidget::IsEditorMode() const { return cBaseWidget::IsEditorMode() || m_bReturnToEditor; }

cObject* cLevelWidget::FindObjectByName(const std::string& sName, int iLayer) const {
  // Without a list: the level's own rules ask on every step.
  if (iLayer >= kSceneLayerCount) return nullptr;
  // A negative layer means all layers, searched from 0 upwards; with duplicate names the first
  // match wins.
  const int iFirst = iLayer < 0 ? 0 : iLayer;
  const int iLast = iLayer < 0 ? kSceneLayerCount - 1 : iLayer;
  for (int i = iFirst; i <= iLast; ++i)
    for (cObject* pObject : GetLayer(i))
      if (pObject->GetName() == sName) return pObject;
  return nullptr;
}

int cLevelWidget::GetDirection(vec2 direction, int iSectors) const { return DirectionSector(direction, iSectors); }

void cLevelWidget::FinishLevel() { PostGameEvent(kEventLevelFinished, 0); }

bool cLevelWidget::HasResources(const cResources& cost) const {
  for (int i = 0; i < m_Stock.GetCount(); ++i) {
    if (m_Stock.Get(i) < cost.Get(i)) return false;
  }
  return true;
}

bool cLevelWidget::SpendResources(const cResources& cost) {
  // All or nothing: the whole cost is checked before anything is subtracted, so no counter goes
  // short halfway.
  if (!HasResources(cost)) return false;
  m_Stock -= cost;
  return true;
}

void cLevelWidget::AddResources(const cResources& amounts) { m_Stock += amounts; }

// Progress starts at 0, so a task with target 0 counts as done until its first recount. If that
// finds 3 objects, Recount raises kEventTaskUndone.
void cLevelWidget::AddTask(int iType, const std::string& sKind, int iTarget, const std::string& sName,
                           int iMinLevel) {
  m_vTasks.push_back(cLevelTask{iType, sKind, iTarget, sName, iMinLevel, 0});
}

bool cLevelWidget::IsTaskDone(int iIndex) const {
  return iIndex >= 0 && iIndex < GetTaskCount() && m_vTasks[static_cast<size_t>(iIndex)].IsDone();
}

std::string cLevelWidget::GetTaskText(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetTaskCount()) return kNotFound;
  const cLevelTask& task = m_vTasks[static_cast<size_t>(iIndex)];
  // The number shown is what is left to do. With target 5 and progress 3 it is 2, giving the key
  // "name_2" for the stem "name"; with target 0 and 3 objects left it is 3. A done task shows its
  // target, even when the progress has gone beyond it.
  int iCount = task.m_iProgress;
  if (task.IsDone()) {
    iCount = task.m_iTarget;
  } else if (task.m_iTarget != 0) {
    iCount = task.m_iTarget - task.m_iProgress;
  }
  const std::string sKey = qel::Format("%s_%i", task.m_sName, iCount);
  if (HasLocaleText(sKey)) return qel::GetLocaleString(sKey);
  if (HasLocaleText(task.m_sName)) return qel::FormatString(qel::GetLocaleString(task.m_sName), iCount);
  return kNotFound;
}

// Type 0 recounts every task, another type only its own. Events are raised only when a task
// changes between done and undone, not on each recount.
void cLevelWidget::Recount(int iType) {
  m_bAllDone = true;
  for (size_t i = 0; i < m_vTasks.size(); ++i) {
    cLevelTask& task = m_vTasks[i];
    if (iType != 0 && task.m_iType != iType) {
      // A task of another type keeps its last count but can still hold back the finish.
      if (!task.IsDone()) m_bAllDone = false;
      continue;
    }
    const bool bWasDone = task.IsDone();
    task.m_iProgress = CountTask(task);
    // The task events are handled at once, the task's index as their value.
    const auto index = static_cast<tMessageParam>(i);
    // Read again by index, and the loop asks for the size each round, so the reference taken above
    // is not relied on after CountTask or an event handler has run.
    if (!m_vTasks[i].IsDone()) {
      m_bAllDone = false;
      if (bWasDone) OnPlayEvent(kEventTaskUndone, index);
    } else if (!bWasDone) {
      OnPlayEvent(kEventTaskDone, index);
    }
  }
  // With no tasks at all the flag stays true, so a recount then posts the finish too unless
  // m_bNoAutoFinish is set.
  if (m_bAllDone && !m_bNoAutoFinish) PostGameEvent(kEventLevelFinished, 0);
  SendMessage(kLevelWindow, kLevelWindowRecounted, 0, 0);
}

int cLevelWidget::OnPlayEvent(int iEvent, tMessageParam param) {
  // The parameter is the object type to recount. This runs before the base sees the event, so the
  // base finds the progress already updated.
  if (iEvent == kEventRecount) Recount(static_cast<int>(param));
  return cBaseWidget::OnPlayEvent(iEvent, param);
}
