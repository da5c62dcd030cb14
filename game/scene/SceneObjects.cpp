// The scene's object store: the factory, the layers, removal and the queries.
#include <algorithm>
#include <limits>

#include "engine/render/Texture.h"
#include "game/scene/decor/Back.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/decor/ComicsFrame.h"
#include "game/scene/decor/ComicsText.h"
#include "game/scene/decor/Decor.h"
#include "game/scene/decor/FlyDecor.h"
#include "game/scene/decor/Node.h"
#include "game/scene/Object.h"
#include "game/scene/decor/ParticlesDecor.h"
#include "game/scene/road/Road.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/scene/SpriteAreas.h"

namespace {
// Keeps the scene's objects in one list per layer, where the order of a list is its drawing order,
// back to front. CreateObject makes an object and AddObject files and numbers it. Removal has
// stages: RemoveObject queues, ReleaseRemovedObjects takes the queued objects out of their layers,
// and Clear deletes them, so a pointer to a removed object stays valid until Clear. An object's
// own layer number must agree with the list holding it. The Find queries share the FindObjects
// walk.
constexpr const char* kLoadingTexturePrefix = "loading";  // textures of the loading screen stay
}  // namespace

// The scene owns the result and the caller must not delete it. An unknown type gives null, which
// AddObject ignores. The object goes into the layer it already has after construction.
cObject* cBaseWidget::CreateObject(int iType, int iId) {
  cObject* pObject = nullptr;
  switch (iType) {
    case kTypeObject:
      pObject = new cObject(this);
      break;
    case kTypeDecor:
      pObject = new cDecor(this);
      break;
    case kTypeNode:
      pObject = new cNode(this);
      break;
    case kTypeBack:
      pObject = new cBack(this);
      break;
    case kTypeParticlesDecor:
      pObject = new cParticlesDecor(this);
      break;
    case kTypeFlyDecor:
      pObject = new cFlyDecor(this);
      break;
    case kTypeComicsFrame:
      pObject = new cComicsFrame(this);
      pObject->SetBlendTime(cComicsFrame::kBlendTime);
      break;
    case kTypeComicsText:
      pObject = new cComicsText(this);
      break;
    case kTypeRoad:
      pObject = new cRoad(this);
      break;
    default:
      break;
  }
  AddObject(pObject, iId);
  return pObject;
}

// Id 0 asks for the next number: with the counter at 7 the object gets 8. An explicit id is used
// as given and leaves the counter alone.
void cBaseWidget::AddObject(cObject* pObject, int iId) {
  if (!pObject) return;
  const int iLayer = pObject->GetLayer();
  if (iLayer >= 0 && iLayer < kSceneLayerCount) m_aLayers[static_cast<size_t>(iLayer)].push_back(pObject);
  // The counter stops at the top of its range rather than overflowing.
  if (iId == 0 && m_iLastObjectId < std::numeric_limits<int>::max()) ++m_iLastObjectId;
  pObject->SetId(iId != 0 ? iId : m_iLastObjectId);
}

// Only queues the object, so it is fine to call while walking a layer. The duplicate test matters
// because Clear deletes every entry of the queue.
void cBaseWidget::RemoveObject(cObject* pObject) {
  if (!pObject || std::find(m_vRemoved.begin(), m_vRemoved.end(), pObject) != m_vRemoved.end()) return;
  m_vRemoved.push_back(pObject);
}

void cBaseWidget::TakeOutOfLayer(cObject* pObject) {
  // Searches all layers instead of trusting the object's layer number.
  for (auto& vLayer : m_aLayers) std::erase(vLayer, pObject);
}

void cBaseWidget::ReleaseRemovedObjects() {
  for (cObject* pObject : m_vRemoved) {
    // The queue is not emptied here, since Clear still has to delete its objects; the state marks
    // those already taken out by an earlier call.
    if (pObject->GetState() == kStateRemoved) continue;
    TakeOutOfLayer(pObject);
    pObject->SetLayer(-1);
    pObject->SetState(kStateRemoved);
  }
}

// Everything still in a layer joins the removal queue first, so one loop deletes each object
// exactly once, including those removed earlier. The selection and hover pointers are dropped
// because their objects are gone.
void cBaseWidget::Clear() {
  for (auto& vLayer : m_aLayers) {
    for (cObject* pObject : vLayer) RemoveObject(pObject);
    vLayer.clear();
  }
  for (cObject* pObject : m_vRemoved) delete pObject;
  m_vRemoved.clear();
  m_pHovered = nullptr;
  m_iHoverPart = 0;
  m_vSelection.clear();
  m_pEditorHovered = nullptr;
  if (cScreenEffects* pEffects = GetScreenEffects()) pEffects->Clear();
  m_vEvents.clear();
  m_vPopups.clear();
  ClearTalk();
  // The next loading mode releases what nobody requests again.
  for (const auto& [sName, pTexture] : qel::GetTextureMap()) {
    // Textures without a file path and those of the loading screen keep their request.
    if (pTexture && !pTexture->GetFilePath().IsEmpty() && !sName.starts_with(kLoadingTexturePrefix)) {
      pTexture->SetLoadRequested(false);
    }
  }
  m_iLastObjectId = 0;
  m_uColour = 0xFFFFFFFF;
  m_bHoverLock = false;
}

// Returns the layer really used: 12 becomes 9 and -3 becomes 0. An object already there keeps its
// place in the order; otherwise it goes to the front of the new layer.
int cBaseWidget::MoveToLayer(cObject* pObject, int iLayer) {
  const int iUsed = std::clamp(iLayer, 0, kSceneLayerCount - 1);
  if (iUsed != pObject->GetLayer()) {
    TakeOutOfLayer(pObject);
    m_aLayers[static_cast<size_t>(iUsed)].push_back(pObject);
    pObject->SetLayer(iUsed);
  }
  return iUsed;
}

void cBaseWidget::BringToFront(cObject* pObject) {
  const int iLayer = pObject->GetLayer();
  if (iLayer < 0 || iLayer >= kSceneLayerCount) return;
  auto& vLayer = m_aLayers[static_cast<size_t>(iLayer)];
  std::erase(vLayer, pObject);
  vLayer.push_back(pObject);
}

void cBaseWidget::SendToBack(cObject* pObject) {
  const int iLayer = pObject->GetLayer();
  if (iLayer < 0 || iLayer >= kSceneLayerCount) return;
  auto& vLayer = m_aLayers[static_cast<size_t>(iLayer)];
  std::erase(vLayer, pObject);
  vLayer.insert(vLayer.begin(), pObject);
}

// Orders by falling y, so objects lower on the screen are drawn later and cover those behind.
void cBaseWidget::SortLayer(int iLayer) {
  if (iLayer < 0 || iLayer >= kSceneLayerCount) return;
  auto& vLayer = m_aLayers[static_cast<size_t>(iLayer)];
  // An insertion sort: stable, without a buffer (it runs every step), and quick on a layer that was
  // in order a step ago.
  for (size_t i = 1; i < vLayer.size(); ++i) {
    cObject* pObject = vLayer[i];
    const float fY = pObject->GetPosition().y;
    size_t j = i;
    // With y values 30, 50, 40 the list becomes 50, 30, 40 and then 50, 40, 30. The strict
    // comparison leaves objects of equal y in their order.
    for (; j > 0 && vLayer[j - 1]->GetPosition().y < fY; --j) vLayer[j] = vLayer[j - 1];
    vLayer[j] = pObject;
  }
}

// A node's group number holds its owner's id, so the owners must already be in the layers. A node
// whose owner is not found stays unattached.
void cBaseWidget::Start() {
  for (cObject* pNode : FindObjectsByType(kTypeNode, -1)) {
    if (cObject* pOwner = FindObjectById(pNode->GetGroup(), -1)) pOwner->AttachChild(pNode);
  }
}

// A null pPointer means update only. *pPart is written only on a hit, so the caller must set it
// beforehand.
cObject* cBaseWidget::UpdateLayerObjects(const vec2* pPointer, int* pPart) {
  cObject* pHit = nullptr;
  // By index: an object's step may add objects to the layer.
  for (auto& vLayer : m_aLayers) {
    for (size_t i = 0; i < vLayer.size(); ++i) {
      cObject* pObject = vLayer[i];
      pObject->Update();
      if (!pPointer) continue;
      // The last object hit is the one drawn on top.
      if (const int iPart = pObject->HitTest(*pPointer); iPart != 0) {
        pHit = pObject;
        if (pPart) *pPart = iPart;
      }
    }
  }
  return pHit;
}

int cBaseWidget::GetObjectCount() const {
  size_t iCount = 0;
  for (const auto& vLayer : m_aLayers) iCount += vLayer.size();
  return static_cast<int>(iCount);
}

// A negative layer searches all of them, and one past the last finds nothing. The result is a
// separate list, so the caller may move or remove objects while walking it. Queued objects are
// still found until they are released.
template <class tMatch>
tObjectList cBaseWidget::FindObjects(int iLayer, tMatch match) const {
  tObjectList vFound;
  if (iLayer >= kSceneLayerCount) return vFound;
  const int iFirst = iLayer < 0 ? 0 : iLayer;
  const int iLast = iLayer < 0 ? kSceneLayerCount - 1 : iLayer;
  for (int i = iFirst; i <= iLast; ++i) {
    for (cObject* pObject : m_aLayers[static_cast<size_t>(i)]) {
      if (match(*pObject)) vFound.push_back(pObject);
    }
  }
  return vFound;
}

tObjectList cBaseWidget::FindObjectsByTypes(const std::vector<int>& vTypes, int iLayer) const {
  return FindObjects(iLayer, [&](const cObject& object) {
    return std::find(vTypes.begin(), vTypes.end(), object.GetType()) != vTypes.end();
  });
}

tObjectList cBaseWidget::FindObjectsByType(int iType, int iLayer) const {
  return FindObjects(iLayer, [&](const cObject& object) { return object.GetType() == iType; });
}

// Asks IsKindOf, where FindObjectsByType compares the exact type number; FindObjectsByKindName
// compares the kind's text instead.
tObjectList cBaseWidget::FindObjectsByKind(int iType, int iLayer) const {
  return FindObjects(iLayer, [&](const cObject& object) { return object.IsKindOf(iType); });
}

tObjectList cBaseWidget::FindObjectsByName(const std::string& sName, int iLayer) const {
  return FindObjects(iLayer, [&](const cObject& object) { return object.GetName() == sName; });
}

tObjectList cBaseWidget::FindObjectsByKindName(const std::string& sKind, int iLayer) const {
  return FindObjects(iLayer, [&](const cObject& object) { return object.GetKind() == sKind; });
}

// If several objects share the id, the first in layer order is returned.
cObject* cBaseWidget::FindObjectById(int iId, int iLayer) const {
  const tObjectList vFound =
      FindObjects(iLayer, [&](const cObject& object) { return object.GetId() == iId; });
  return vFound.empty() ? nullptr : vFound.front();
}

// Only marks the texture; the loading mode does the loading when it next walks the registry.
void cBaseWidget::RequestSprite(const std::string& sSprite) {
  qel::cTexture* pTexture = GetSpriteAreas().GetSpriteInfoEx(sSprite, true).m_pTexture;
  if (pTexture && !pTexture->GetFilePath().IsEmpty() && !pTexture->IsLoadRequested())
    pTexture->SetLoadRequested(true);
}
