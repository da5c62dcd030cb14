/*
 * Turns the player's profile into the look of the world map. The level points form a chain in
 * which a point's tag holds the name of the one before it, and an empty tag marks the first.
 * OnFocus loads the map from g_pMiddle's buffer and calls Start, which ends in Refresh: it repairs
 * the stored level names, applies the last result, writes the names back and only then sets
 * states, path and numbers. Clicking an open point stores it as the current level, and OnLostFocus
 * saves the map into the same buffer.
 */
#include "game/screens/map/MapWidget.h"

#include <bit>
#include <cmath>
#include <cstdlib>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/platform/Shell.h"
#include "engine/resources/ByteStream.h"
#include "engine/sound/Music.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/map/MapDecor.h"
#include "game/screens/map/MapObjectTypes.h"
#include "game/screens/map/MapPath.h"
#include "game/screens/map/MapPoint.h"
#include "game/shell/LevelResults.h"
#include "game/shell/Middle.h"
#include "game/shell/ProfileValue.h"

cMapWidget* g_pMapWidget = nullptr;

namespace {

constexpr const char* kSender = "cMapWidget";
constexpr float kEdgeMargin = 50.0f;  // units at the left and right edges that scroll the map
constexpr float kScrolling = 20.0f;   // units per second: a scroll under way
constexpr float kWheelSpeed = 10.0f;  // scroll speed per wheel unit
constexpr float kHalfScreen = kScreenWidth * 0.5f;
constexpr float kPointStep = 50.0f;  // editor layout of new level points
constexpr float kPointRowEnd = 900.0f;
constexpr const char* kStarWindows[] = {"map", "shop0", "shop1", "shop2"};

bool IsExtra() { return g_pMiddle && g_pMiddle->IsExtraMode(); }
// The extra mode keeps its own highest and current level, as in extra_max_level; the level records
// and the last result are read without the prefix.
std::string Key(const char* pKey) { return IsExtra() ? std::string("extra_") + pKey : std::string(pKey); }
const char* MapSource() {
  return IsExtra() ? "{StaticPath}/level/mapExtra.lvl" : "{StaticPath}/level/map.lvl";
}
qel::cByteReader* MapBuffer() { return g_pMiddle ? g_pMiddle->GetCurMapBuffer() : nullptr; }
// A point whose level no file brought stays locked whatever the profile says: it would be won at its
// first recount, having no task. A file that came but is damaged leaves the point open, and its
// start is refused with a notice.
bool HasLevelFile(const std::string& sName) { return g_pMiddle && g_pMiddle->HasLevel(sName); }

// The point's state when it is the highest level reached or one before it.
int StateOnChain(const std::string& sName, const std::string& sMax, const std::string& sLast,
                 bool bFirstTime) {
  const int iDone = sName == sLast ? kPointJustDone : kPointFinished;
  if (sName != sMax) return iDone;
  int iState = iDone;
  // On a first finish the highest level is the one just opened, unless it is itself the level just
  // finished. Otherwise a missing record or star entry means it is still to be played. The last
  // line keeps this choice only while IsLevelLocked holds for sMax, and gives finished if not.
  if (bFirstTime) {
    iState = sName == sLast ? kPointJustDone : kPointOpened;
  } else if (GetProfileValue("levels", sMax).IsEmpty() ||
             GetProfileValue("levels", sMax, "stars").IsEmpty()) {
    iState = kPointReady;
  }
  return IsLevelLocked(sMax) ? iState : kPointFinished;
}

}  // namespace

cMapWidget::cMapWidget() : cBaseWidget(kMapWidgetName) {
  g_pMapWidget = this;
  SetSceneSize(kMapWidth, kMapHeight);
  SetEdgeMargins(kEdgeMargin, kEdgeMargin, 0.0f, 0.0f);
  UpdateZoom();
  // The editor picks the level points and what lies over them; the ground and the sky stay put.
  for (int i = 0; i < kSceneLayerCount; ++i) {
    SetLayerFrozen(i, i < kUnitLayer);
    SetLayerHidden(i, i > kUnitLayer);
  }
}

cMapWidget::~cMapWidget() {
  // A newer map widget may have taken the pointer over, and then it has to stay.
  if (g_pMapWidget == this) g_pMapWidget = nullptr;
}

tObjectList cMapWidget::GetPoints() const { return FindObjectsByType(kTypeMapPoint, kUnitLayer); }

cObject* cMapWidget::GetFirstPoint() const {
  for (cObject* p : GetPoints())
    if (p->GetTag().empty()) return p;
  return nullptr;
}

// The last point is the one whose name is in no tag: if b is tagged a and c is tagged b, it is c.
// Points outside group 0 cannot be the last, though their tags still count, and a chain closed
// into a loop has no last point.
cObject* cMapWidget::GetLastPoint() const {
  const tObjectList vPoints = GetPoints();
  for (cObject* p : vPoints) {
    if (p->GetGroup() != 0) continue;
    bool bNamed = false;
    for (const cObject* q : vPoints) bNamed = bNamed || q->GetTag() == p->GetName();
    if (!bNamed) return p;
  }
  return nullptr;
}

// The search covers all layers, so a tag may lead to an object that is no level point; whoever
// walks the chain has to check the type before using it as one.
cObject* cMapWidget::GetPrevPoint(const cObject* pPoint) const {
  if (!pPoint || pPoint->GetTag().empty()) return nullptr;
  const tObjectList vFound = FindObjectsByName(pPoint->GetTag(), -1);
  return vFound.empty() ? nullptr : vFound.front();
}

cObject* cMapWidget::GetNextPoint(const cObject* pPoint) const {
  if (!pPoint) return nullptr;
  for (cObject* p : GetPoints())
    if (p->GetTag() == pPoint->GetName()) return p;
  return nullptr;
}

cObject* cMapWidget::FindPoint(const std::string& sName) const {
  const tObjectList vFound = FindObjectsByName(sName, kUnitLayer);
  return vFound.empty() ? nullptr : vFound.front();
}

std::string cMapWidget::GetNextLevelName(const std::string& sName) const {
  const cObject* pNext = GetNextPoint(FindPoint(sName));
  return pNext ? pNext->GetName() : std::string();
}

bool cMapWidget::IsLevelBefore(const std::string& sName, const std::string& sOther) const {
  // A chain that loops back on itself ends after as many steps as there are objects.
  int iSteps = GetObjectCount();
  // Tags are compared, not points, so sName need not be on the map itself. From c in a chain a, b,
  // c the tags read b and then a, so both are before c, but c is not before itself.
  for (const cObject* p = FindPoint(sOther); p && iSteps-- >= 0; p = GetPrevPoint(p))
    if (p->GetTag() == sName) return true;
  return false;
}

void cMapWidget::CreateLevelPoints() {
  if (!g_pMiddle) return;
  float x = kPointStep, y = kPointStep;
  std::string sPrevious;
  for (int i = 0; i < g_pMiddle->GetLevelCount(); ++i) {
    cObject* pPoint = CreateObject(kTypeMapPoint, 0);
    if (!pPoint) return;
    const std::string sName = g_pMiddle->GetLevelName(i);
    // Setting the kind to itself is not idle: SetKind is what gives the point its sprites and
    // animation.
    pPoint->SetKind(pPoint->GetKind());
    pPoint->SetName(sName);
    pPoint->SetTag(sPrevious);
    pPoint->SetGroup(0);
    pPoint->SetPosition(x, y);
    sPrevious = sName;
    x += kPointStep;
    // A row runs from 50 to 850, which makes 17 points, and the next one starts 50 units further
    // down.
    if (x + kPointStep > kPointRowEnd) {
      x = kPointStep;
      y += kPointStep;
    }
  }
}

// The half width of the side bars in design units: positive for windows narrower than 1366:768.
static float SideBars() { return cBaseWidget::GetWindowScreenRange().m_fLeft; }

// Side bars let the camera go further: with bars of 100 units the centre may come 100 units closer
// to the scene's edge before this turns false.
bool cMapWidget::CanScrollLeft() const { return GetCamera().GetCentre().x > kHalfScreen - SideBars(); }

bool cMapWidget::IsScrollingLeft() const { return GetCamera().GetScrollSpeed().x < -kScrolling; }

bool cMapWidget::CanScrollRight() const {
  return GetCamera().GetSceneSize().x - kHalfScreen + SideBars() > GetCamera().GetCentre().x;
}

bool cMapWidget::IsScrollingRight() const { return GetCamera().GetScrollSpeed().x > kScrolling; }

void cMapWidget::UpdateZoom() {
  // Wide windows give a negative value, which counts as no reach. Target and present zoom are set
  // together, so that no change of zoom is left to run.
  SetSideReach(std::max(0.0f, SideBars()));
  SetTargetZoom(1.0f);
  SetZoom(1.0f);
}

const cObject* cMapWidget::NearestPoint(const std::string& sName) const {
  const cObject* pNearest = nullptr;
  for (const cObject* p : GetPoints()) {
    // Names are compared as text: if level_04 is missing, level_03 is preferred to level_02, but
    // level_10 sorts before level_9, so the order holds only for numbers with equal digits. If no
    // name qualifies, the first point serves.
    if (p->GetName() <= sName && (!pNearest || p->GetName() > pNearest->GetName())) pNearest = p;
  }
  return pNearest ? pNearest : GetFirstPoint();
}

void cMapWidget::RepairLevelNames(std::string& sMax, std::string& sCur) const {
  const auto Repair = [&](const std::string& sKey, std::string& sName, const cObject* pTo) {
    if (!pTo || pTo->GetName() == sName) return;
    qel::LogWarning(kSender, "Profile value %s names no level open on the map: repaired to '%s'",
                    qel::Format("%s '%s'", sKey, sName), pTo->GetName());
    sName = pTo->GetName();
    GetProfileValue(sKey).SetString(sName);
  };
  // The highest level comes first, as its point is what a bad current level falls back to. Empty
  // names are left for Refresh to fill, and on a map without points nothing is changed.
  if (!sMax.empty() && !FindPoint(sMax)) Repair(Key("max_level"), sMax, NearestPoint(sMax));
  if (sCur.empty() || sMax.empty()) return;
  if (!FindPoint(sCur) || IsLevelLocked(sCur)) Repair(Key("cur_level"), sCur, FindPoint(sMax));
}

bool cMapWidget::RaisesTheHighest(const std::string& sName, const std::string& sMax) const {
  // Replaying an early level must not lower the mark: with c reached, finishing a leads to b, and
  // c is not before b. The second test refuses a looped chain, where each level would be before
  // the other.
  return IsLevelBefore(sMax, sName) && !IsLevelBefore(sName, sMax) && sName > sMax;
}

void cMapWidget::Refresh() {
  std::string sMax = GetProfileValue(Key("max_level")).AsString();
  std::string sCur = GetProfileValue(Key("cur_level")).AsString();
  RepairLevelNames(sMax, sCur);
  const std::string sStars = qel::Format("%i", GetTotalStars());
  for (const char* pWindow : kStarWindows) {
    if (qel::cCtrl* pLabel = FindControl(pWindow, "text_total_stars", false)) pLabel->SetText(sStars, 0);
  }
  std::string sLast;
  bool bGameOver = false, bFirstTime = false;
  if (!GetProfileValue("finish").IsEmpty()) {
    sLast = GetProfileValue("finish", "level").AsString();
    bGameOver = GetProfileValue("finish", "game_over").AsBool();
    bFirstTime = GetProfileValue("finish", "first_time").AsBool();
  }
  if (sMax.empty()) {
    if (const cObject* pFirst = GetFirstPoint()) sMax = sCur = pFirst->GetName();
  } else if (!sLast.empty() && !bGameOver) {
    const std::string sNext = GetNextLevelName(sLast);
    if (HasLevelFile(sNext)) {
      sCur = sNext;
      if (RaisesTheHighest(sNext, sMax)) sMax = sNext;
    }
  }
  if (!sCur.empty()) GetProfileValue(Key("cur_level")).SetString(sCur);
  if (!sMax.empty()) GetProfileValue(Key("max_level")).SetString(sMax);
  // The order matters: the destroyed spots copy the states just given to the points, and have to
  // do so before the next update turns opened into ready.
  ColourPoints(sMax, sCur, sLast, bFirstTime);
  ColourDestroyedSpots();
  const tObjectList vPaths = FindObjectsByType(kTypeMapPath, -1);
  if (!vPaths.empty()) static_cast<cMapPath*>(vPaths.front())->Rebuild();
  NumberPoints();
  GetProfileValue("finish").SetNull();  // a result is applied once
  CloseDoubleClick();
}

void cMapWidget::ColourPoints(const std::string& sMax, const std::string& sCur, const std::string& sLast,
                              bool bFirstTime) {
  for (cObject* p : GetPoints()) {
    auto* pPoint = static_cast<cMapPoint*>(p);
    // Everything is reset first, so points beyond the highest level stay locked and no old
    // selection survives.
    pPoint->SetState(kPointLocked);
    pPoint->SetSelected(false);
    pPoint->SetStars(0);
  }
  int iSteps = GetObjectCount();
  for (cObject* p = FindPoint(sMax); p && iSteps-- >= 0; p = GetPrevPoint(p)) {
    const std::string& sName = p->GetName();
    if (!HasLevelFile(sName)) continue;  // locked above, and nothing of it is asked of the profile
    p->SetState(StateOnChain(sName, sMax, sLast, bFirstTime));
    auto* pPoint = dynamic_cast<cMapPoint*>(p);
    if (!pPoint) continue;  // the tag named some other object: it keeps its own look
    if (sName == sCur) {
      pPoint->SetSelected(true);
      const vec2 centre = pPoint->GetDrawPosition();
      SetCameraCentre(centre.x, centre.y);
      UpdateZoom();
    }
    pPoint->SetStars(GetProfileValue("levels", sName, "stars").AsInt());
  }
}

void cMapWidget::ColourDestroyedSpots() {
  for (cObject* pSpot : FindObjectsByType(kTypeMapDestr, -1)) {
    const cObject* pPoint = pSpot->GetTag().empty() ? nullptr : FindPoint(pSpot->GetTag());
    const int iState = pPoint ? pPoint->GetState() : 2;
    // Locked and opened are taken over from the point and anything else becomes 2: a finished
    // point's 4 gives 2, as does a spot without a point.
    pSpot->SetState(iState == kPointLocked || iState == kPointOpened ? iState : 2);
  }
}

void cMapWidget::NumberPoints() {
  // The count starts at the number of all points, so with five of them in the chain the last gets
  // 5 and the first 1. An object that is no point uses up its number, and reaching 0 ends the walk
  // in a looped chain.
  int iNumber = static_cast<int>(FindObjectsByType(kTypeMapPoint, -1).size());
  for (cObject* p = GetLastPoint(); p && iNumber > 0; p = GetPrevPoint(p)) {
    if (auto* pPoint = dynamic_cast<cMapPoint*>(p)) pPoint->SetNumber(iNumber);
    --iNumber;
  }
}

void cMapWidget::CloseDoubleClick() {
  m_fDoubleClick = 0.0f;
  // This is a plain pointer, so Clear makes this call to keep it from outliving the objects it
  // removes.
  m_pLastClicked = nullptr;
}

int cMapWidget::OnObjectClick(cObject* pObject) {
  auto* pPoint = dynamic_cast<cMapPoint*>(pObject);
  if (!pPoint) return 0;
  // Tested before the timer is set below, so a first click only selects, and a second one on the
  // same point in time presses play.
  if (m_fDoubleClick > 0.0f && pPoint == m_pLastClicked) {
    CloseDoubleClick();
    ClickControlByWindowName("map", "play");
    return 0;
  }
  if (pPoint->GetState() != kPointLocked) {
    for (cObject* p : GetPoints()) static_cast<cMapPoint*>(p)->SetSelected(p == pPoint);
    GetProfileValue(Key("cur_level")).SetString(pPoint->GetName());
    qel::PlaySoundOnce("click");
  }
  m_fDoubleClick = static_cast<float>(qel::GetSystemValue("double_click")) / 1000.0f;
  m_pLastClicked = pPoint;
  return 0;
}

void cMapWidget::UpdateObjects() {
  cBaseWidget::UpdateObjects();
  m_fDoubleClick -= kFixedStep;
  if (m_fDoubleClick < 0.0f) CloseDoubleClick();
}

void cMapWidget::Update(float fFrameTime) {
  m_StarFlight.Update(fFrameTime);
  cBaseWidget::Update(fFrameTime);
}

void cMapWidget::DrawOverlay(qel::cSpriteBatch* pBatch) {
  cBaseWidget::DrawOverlay(pBatch);
  m_StarFlight.Draw(pBatch);
}

void cMapWidget::OnFocus(qel::cGame* pGame) {
  qel::cByteReader* pMap = MapBuffer();
  if (pMap && pMap->GetSize() > 0) {
    LoadLevel(*pMap, MapSource());
  } else {
    // Without map data the objects of an earlier map are removed, and Start below runs on the
    // empty map.
    Clear();
    qel::LogWarning(kSender, "%s: no map level", MapSource());
  }
  SetPopupStyle("hint", "text", "frame");
  RequestSprite("effect_firework");
  Start();
  qel::PlayMusic("music0");
  cBaseWidget::OnFocus(pGame);
}

void cMapWidget::OnLostFocus() {
  m_StarFlight.Reset();
  // The next OnFocus loads from this buffer, so changes made to the map come back.
  if (qel::cByteReader* pMap = MapBuffer(); pMap && g_pMiddle)
    SaveLevelInto(*pMap, g_pMiddle->GetLevelVersion());
  cBaseWidget::OnLostFocus();
}

void cMapWidget::Start() {
  cBaseWidget::Start();
  Refresh();
}

cObject* cMapWidget::CreateObject(int iType, int iId) {
  // The base class gets the first chance; only for types it does not make is one of the four map
  // objects created and added under the id. Other types give null.
  if (cObject* pObject = cBaseWidget::CreateObject(iType, iId)) return pObject;
  cObject* pObject = nullptr;
  switch (iType) {
    case kTypeMapPoint:
      pObject = new cMapPoint(this);
      break;
    case kTypeMapPath:
      pObject = new cMapPath(this);
      break;
    case kTypeMapDestr:
      pObject = new cMapDestr(this);
      break;
    case kTypeMapWater:
      pObject = new cMapWater(this);
      break;
    default:
      return nullptr;
  }
  AddObject(pObject, iId);
  return pObject;
}

void cMapWidget::Clear() {
  cBaseWidget::Clear();
  m_StarFlight.Reset();
  CloseDoubleClick();
}

int cMapWidget::OnPlayEvent(int iEvent, tMessageParam param) {
  // The parameter carries the bits of a float, not an integer to convert: a wheel value of 3 gives
  // a scroll speed of 30. The event still goes on to the base class.
  if (iEvent == qel::kWidgetMouseWheel)
    SetScrollSpeedX(std::bit_cast<float>(static_cast<uint32_t>(param)) * kWheelSpeed);
  return cBaseWidget::OnPlayEvent(iEvent, param);
}

int cMapWidget::OnEnterPlay() {
  if (g_pMiddle) g_pMiddle->ShowWindow("map", kMenuShowMode);
  return cBaseWidget::OnEnterPlay();
}

int cMapWidget::OnLeavePlay() {
  if (g_pMiddle) g_pMiddle->CloseWindows();
  return 0;
}

int cMapWidget::OnEditorEvent(int iEvent, tMessageParam param) {
  // Points may have changed in the editor, so states, path and numbers are worked out again.
  if (iEvent == kEventModeLeave) Refresh();
  return cBaseWidget::OnEditorEvent(iEvent, param);
}
