#include "game/level/LevelWidget.h"

#include <cmath>
#include <map>
#include <numbers>

#include "engine/gui/GUI.h"
#include "engine/platform/Game.h"
#include "engine/render/SpriteBatch.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/GameObject.h"
#include "game/scene/overlays/Highlight.h"
#include "game/scene/road/Road.h"
#include "game/scene/road/RoadGameData.h"

namespace {
constexpr const char* kProgressSprite = "progress";  // work bar: frame 0 empty, frame 1 the fill
constexpr const char* kOrderSignSprite = "target";   // sign over an object with queued orders
constexpr float kStepsPerSecond = 30.0f;             // fixed steps in a second of play
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

int RouteFlags(bool bSource, bool bTarget) {
  return (bSource ? cRoadGameData::kPassSources : 0) | (bTarget ? cRoadGameData::kPassTargets : 0);
}

// The frame from the corner at its own size, its width (on the screen and in the texture) cut to the
// fraction.
void AddFrameFromCorner(qel::cSpriteBatch& batch, const tSpriteInfoEx& sprite, int iFrame, vec2 corner,
                        float fFraction) {
  if (iFrame < 0 || iFrame >= sprite.m_iFrameCount || !sprite.m_pSizes) return;
  const vec2 size = sprite.m_pSizes[iFrame];
  AddSpriteFrame(batch, sprite, iFrame, {corner.x, corner.y, size.x * fFraction, size.y}, 0xFFFFFFFF,
                 fFraction);
}
}  // namespace

cLevelWidget::cLevelWidget(const std::string& sName) : cBaseWidget(sName) {
  SetSceneSize(kScreenWidth, kScreenHeight);
}

void cLevelWidget::InitLevel(const std::string& sLevelName) {
  cBaseWidget::InitLevel(sLevelName);
  m_ProgressSprite = GetSpriteAreas().GetSpriteInfoEx(kProgressSprite, true);
  m_OrderSign = GetSpriteAreas().GetSpriteInfoEx(kOrderSignSprite, true);
  RequestSprite(kOrderSignSprite);
  m_OrderSignAnim.Init(m_OrderSign.m_iFrameCount, m_OrderSign.m_fFrameRate, cFrameAnim::kOnce);
}

int cLevelWidget::LoadLevel(qel::cByteReader& reader, const std::string& sSource) {
  const int iVersion = cBaseWidget::LoadLevel(reader, sSource);
  if (!m_pRoad) CreateObject(kTypeRoad, 0);
  if (FindObjectsByType(kTypeHighlight, -1).empty()) CreateObject(kTypeHighlight, 0)->SetKind("");
  WidenOldLevel(iVersion);
  return iVersion;
}

void cLevelWidget::Start() {
  cBaseWidget::Start();
  if (m_pRoad) m_pRoad->BuildGraph();
  for (cObject* pObject : FindObjectsByKind(kGameObjectTypeId, -1))
    AttachToRoad(static_cast<cGameObject*>(pObject));
}

cObject* cLevelWidget::CreateObject(int iType, int iId) {
  cObject* pObject = cBaseWidget::CreateObject(iType, iId);
  if (!pObject && iType == kTypeHighlight) return AddHighlight(*this, iId);
  if (pObject && pObject->GetType() == kTypeRoad) {
    m_pRoad = static_cast<cRoad*>(pObject);
    SetRoadGraph(&m_pRoad->GetData());
  }
  return pObject;
}

void cLevelWidget::Clear() {
  cBaseWidget::Clear();
  m_lWorkOrders.clear();
  m_Stock = cResources();
  m_bShowLevelWindow = true;
  m_pRoad = nullptr;  // it went with the objects
  m_pRoadGraph = nullptr;
}

int cLevelWidget::OnEnterPlay() {
  cBaseWidget::OnEnterPlay();
  // Queued talk lines come first; their end shows the level window.
  if (!IsTalkDone()) {
    BeginTalk();
    return 0;
  }
  qel::cGUI* pGUI = qel::g_pGUI;
  if (m_bShowLevelWindow && pGUI) pGUI->ShowWindow(kLevelWindow);
  return 0;
}

bool cLevelWidget::IsEditorMode() const { return cBaseWidget::IsEditorMode() || m_bReturnToEditor; }

int cLevelWidget::GetDirection(vec2 direction, int iSectors) const {
  if (iSectors < 1) return 0;
  const float fSector = kTwoPi / static_cast<float>(iSectors);
  float fAngle = std::atan2(direction.y, direction.x) + fSector * 0.5f;
  if (fAngle < 0.0f) fAngle += kTwoPi;
  // The last sector's upper half reaches past 2 pi: it wraps to sector 0.
  const int iSector = static_cast<int>(fAngle / fSector);
  return iSector < iSectors ? iSector : 0;
}

bool cLevelWidget::HasResources(const cResources& cost) const {
  for (int i = 0; i < m_Stock.GetCount(); ++i) {
    if (m_Stock.Get(i) < cost.Get(i)) return false;
  }
  return true;
}

bool cLevelWidget::SpendResources(const cResources& cost) {
  if (!HasResources(cost)) return false;
  m_Stock -= cost;
  return true;
}

void cLevelWidget::AddResources(const cResources& amounts) { m_Stock += amounts; }

bool cLevelWidget::AddWorkOrder(cGameObject* pTarget, int iValue, int iUnitType) {
  if (!pTarget) return false;
  m_bNoOrderYet = false;
  const cResources cost = pTarget->GetPrice();
  SpendResources(cost);  // the caller made sure the stock pays it
  cWorkOrder& order = m_lWorkOrders.emplace_back(cWorkOrder{pTarget, iValue, nullptr, iUnitType, cost});
  pTarget->OnMessage(kMsgOrderQueued, reinterpret_cast<tMessageParam>(&order));
  return true;
}

void cLevelWidget::RemoveWorkOrder(const cWorkOrder& order) {
  const cWorkOrder copy = order;  // the order given may be one of those erased
  m_lWorkOrders.remove(copy);
}

void cLevelWidget::AddRoadObject(cObject* pObject) {
  if (!m_pRoadGraph || !pObject) return;
  m_pRoadGraph->AddBlocker(pObject, pObject->GetFrameRect());
  if (pObject->IsKindOf(kGameObjectTypeId)) AttachToRoad(static_cast<cGameObject*>(pObject));
}

void cLevelWidget::RemoveRoadObject(cObject* pObject) {
  if (m_pRoadGraph && pObject) m_pRoadGraph->RemoveBlocker(pObject);
}

int cLevelWidget::AttachToRoad(cGameObject* pObject) {
  if (!m_pRoadGraph || !pObject) return 0;
  std::vector<int> vNodes;
  const int iCount = m_pRoadGraph->FindObjectNodes(vNodes, pObject->GetFrameRect());
  if (vNodes.empty() && m_pRoadGraph->GetNodeCount() > 0)
    vNodes.push_back(FindNearestNode(pObject->GetPosition()));
  pObject->SetRoadNodes(std::move(vNodes));
  return iCount;
}

int cLevelWidget::FindNearestNode(vec2 point) const {
  return m_pRoadGraph ? m_pRoadGraph->FindNearestNode(point) : 0;
}

bool cLevelWidget::HasRoute(const cGameObject* pFrom, const cGameObject* pTo, bool bSource,
                            bool bTarget) const {
  if (!m_pRoadGraph || !pFrom || !pTo) return false;
  return m_pRoadGraph->HasRoute(pFrom->RoadNodes(), pTo->RoadNodes(), RouteFlags(bSource, bTarget));
}

std::vector<int> cLevelWidget::FindUnitNodes(int iUnitType, const tUnitPredicate& isMatch, int iLayer,
                                             std::vector<cGameObject*>* pUnits) const {
  std::map<int, cGameObject*> mByNode;
  for (cObject* pObject : FindObjectsByKind(iUnitType, iLayer)) {
    if (!pObject->IsKindOf(kGameObjectTypeId)) continue;
    auto* pUnit = static_cast<cGameObject*>(pObject);
    if (isMatch && !isMatch(*pUnit)) continue;
    for (int iNode : pUnit->RoadNodes()) mByNode[iNode] = pUnit;
  }
  std::vector<int> vNodes;
  vNodes.reserve(mByNode.size());
  for (const auto& [iNode, pUnit] : mByNode) {
    vNodes.push_back(iNode);
    if (pUnits) pUnits->push_back(pUnit);
  }
  return vNodes;
}

int cLevelWidget::HasUnitRoute(const cGameObject* pTarget, int iUnitType, bool bSource, bool bTarget,
                               const tUnitPredicate& isMatch, int iLayer) const {
  const std::vector<int> vUnitNodes = FindUnitNodes(iUnitType, isMatch, iLayer, nullptr);
  if (vUnitNodes.empty()) return kReachNoUnit;
  if (!m_pRoadGraph || !pTarget) return kReachNone;
  return m_pRoadGraph->HasRoute(pTarget->RoadNodes(), vUnitNodes, RouteFlags(bSource, bTarget)) ? kReachOk
                                                                                                : kReachNone;
}

std::vector<vec2> cLevelWidget::FindNearestUnitRoute(cGameObject*, cGameObject** ppUnit, int, bool, bool,
                                                     const tUnitPredicate&, int) {
  if (ppUnit) *ppUnit = nullptr;
  return {};
}

std::vector<vec2> cLevelWidget::FindRouteToObject(cGameObject*, int, int) { return {}; }

int cLevelWidget::ShowObjectText(const std::string& sText, cGameObject* pObject, float fSeconds) {
  if (!pObject) return kNoPopup;
  const std::string sShown = sText.empty() ? pObject->GetHint() : sText;
  pObject->CloseHint();
  if (sShown.empty()) return kNoPopup;
  // The popups are drawn on the screen: the anchor follows the camera.
  const tPopupHandle handle = AddPopupAt(sShown, SceneToScreen(GetPopupAnchor(pObject)));
  pObject->SetHintPopup(handle, static_cast<int>(-kStepsPerSecond * fSeconds));
  return handle;
}

void cLevelWidget::DrawProgressBar(vec2 point, float fProgress) {
  qel::cSpriteBatch* pBatch = GetSpriteBatch();
  if (!pBatch || !m_ProgressSprite.m_pTexture || m_ProgressSprite.m_iFrameCount < 1) return;
  const vec2 size = m_ProgressSprite.m_pSizes[0];
  const vec2 corner = point - size * 0.5f;
  AddFrameFromCorner(*pBatch, m_ProgressSprite, 0, corner, 1.0f);
  AddFrameFromCorner(*pBatch, m_ProgressSprite, 1, corner, fProgress);
}

float cLevelWidget::GetOrderSignWidth() const { return HasOrderSign() ? m_OrderSign.m_pSizes[0].x : 0.0f; }

void cLevelWidget::DrawOrderSign(vec2 point) {
  qel::cSpriteBatch* pBatch = GetSpriteBatch();
  if (!pBatch || !HasOrderSign()) return;
  const int iFrame = m_OrderSignAnim.GetFrame();
  const vec2 offset = m_OrderSign.m_pOffsets[iFrame];
  AddFrameFromCorner(*pBatch, m_OrderSign, iFrame,
                     {std::floor(point.x - offset.x), std::floor(point.y - offset.y)}, 1.0f);
}
