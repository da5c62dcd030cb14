/*
 * Puts the road graph into the scene: it stores the nodes in the level stream, draws them for the
 * editor and passes graph operations on to the cRoadGameData it owns. What it adds on the way is
 * the scene's knowledge: an object's current frame rectangle, the shared random seed and the
 * editor's selection. Read fills the node table but builds no links, so BuildGraph has to run
 * before routes are searched. The selection affects nothing but the colours in DrawPass2.
 */
#include "game/scene/road/Road.h"

#include <algorithm>
#include <iterator>
#include <numbers>

#include "engine/render/SpriteBatch.h"
#include "engine/resources/ByteStream.h"
#include "engine/util/Log.h"
#include "game/scene/AppRandom.h"

namespace {

constexpr const char* kSender = "cRoad";
constexpr size_t kNodeBytes = 8;  // one node of the road record: x and y
constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;

bool Contains(const std::vector<int>& vNodes, int iNode) {
  return std::find(vNodes.begin(), vNodes.end(), iNode) != vNodes.end();
}

}  // namespace

// The data is created here and not replaced later, so the forwarding methods use m_pData without a
// null check.
cRoad::cRoad(cBaseWidget* pScene) : cObject(pScene), m_pData(std::make_unique<cRoadGameData>()) {
  SetLayer(kRoadLayer);
}

void cRoad::Update() {}

void cRoad::Draw() {}

void cRoad::DrawPass2() {
  if (!m_bVisible || GetNodeCount() == 0 || !GetScene()) return;
  qel::cSpriteBatch* pBatch = GetScene()->GetSpriteBatch();
  if (!pBatch) return;
  // Ascending order puts later nodes on top where circles overlap, which agrees with
  // FindNodeAtPoint picking the highest index. Each colour needs a pass over all nodes, so the
  // cost grows with the square of the node count.
  for (int i = 0; i < GetNodeCount(); ++i) {
    const vec2 node = m_pData->GetNodePosition(i);
    pBatch->AddCircle(nullptr, qel::kWholeTexture, node.x, node.y, cRoadGameData::kNodeRadius, kNodeSegments,
                      0.0f, kFullTurn, GetNodeColour(i));
  }
}

uint32_t cRoad::GetNodeAlpha(int iNode) const {
  // A selected object's node counts as such even when it is also selected in road editing, so this
  // test comes first.
  if (Contains(m_vObjectNodes, iNode)) return kAlphaOfObject;
  return Contains(m_vSelectedNodes, iNode) ? kAlphaSelected : kAlphaPlain;
}

uint32_t cRoad::GetNodeColour(int iNode) const {
  constexpr int kLastColour = static_cast<int>(std::size(kCrowdColours)) - 1;
  // Crowds beyond the table share its last colour: 5 close nodes give index min(5, 3) = 3. A node
  // selected in road editing with 2 close nodes becomes 0x80 << 24 | 0xFFFF00 = 0x80FFFF00.
  const int iCrowd = std::min(m_pData->CountNodesCloserThanLink(iNode), kLastColour);
  return GetNodeAlpha(iNode) << 24 | kCrowdColours[iCrowd];
}

// The indices are copied and not adjusted when nodes are removed, so after a removal they may mean
// other nodes until the selection is set again.
void cRoad::SetSelectedNodes(std::span<const int> nodes) {
  m_vSelectedNodes.assign(nodes.begin(), nodes.end());
}

void cRoad::SetSelectedObjects(const tObjectList& vObjects) {
  m_vObjectNodes.clear();
  std::vector<int> vNodes;
  for (const cObject* pObject : vObjects) {
    // Without nodes FindNearestNode still answers 0, which would be stored as a node that does not
    // exist.
    if (GetNodeCount() == 0) break;
    // FindObjectNodes clears vNodes on each call, so nothing carries over from the previous
    // object. The list must not hold null, because GetPosition is called on an object for which no
    // nodes were found.
    if (FindObjectNodes(vNodes, pObject) == 0) vNodes.assign(1, FindNearestNode(pObject->GetPosition()));
    m_vObjectNodes.insert(m_vObjectNodes.end(), vNodes.begin(), vNodes.end());
  }
}

int cRoad::GetType() const { return kTypeRoad; }

bool cRoad::IsKindOf(int iType) const { return iType == kTypeRoad || cObject::IsKindOf(iType); }

bool cRoad::Read(qel::cByteReader& reader, int) {
  // The count is compared with the whole nodes left in the stream: with 20 bytes left, 20 / 8
  // gives 2, so a count of 3 is refused while the old nodes are still in place.
  const int iCount = reader.ReadInt32();
  // A count the stream cannot hold would only add nodes at (0, 0) until memory runs out.
  if (iCount < 0 || static_cast<size_t>(iCount) > reader.GetRemaining() / kNodeBytes) {
    qel::LogWarning(kSender, "Road record: %i nodes do not fit the %i bytes left", iCount,
                    static_cast<int>(reader.GetRemaining()));
    return false;
  }
  m_pData->ClearNodes();
  for (int i = 0; i < iCount; ++i) {
    // The braces guarantee that x is read before y; function arguments would give no such order.
    const vec2 node{reader.ReadFloat(), reader.ReadFloat()};
    if (!IsFinite(node)) {
      qel::LogWarning(kSender, "Road record: node %i is not at a finite position", i);
      // The old nodes are gone by now, and the nodes read before this one stay in the table.
      return false;
    }
    m_pData->AddNode(node);
  }
  MoveToLayerRead(reader.ReadInt32());
  return true;
}

bool cRoad::Write(qel::cByteWriter& writer) {
  // The order of the fields must match Read: count, x and y of the nodes, then the layer.
  writer.WriteInt32(GetNodeCount());
  for (int i = 0; i < GetNodeCount(); ++i) {
    const vec2 node = m_pData->GetNodePosition(i);
    writer.WriteFloat(node.x);
    writer.WriteFloat(node.y);
  }
  writer.WriteInt32(GetLayer());
  return true;
}

void cRoad::MoveBy(vec2 delta) { m_pData->MoveBy(delta); }

int cRoad::FindObjectNodes(std::vector<int>& vNodes, const cObject* pObject) const {
  if (!pObject) {
    vNodes.clear();
    return 0;
  }
  // The frame is taken at the time of the call, so the answer changes as the object moves.
  return m_pData->FindObjectNodes(vNodes, pObject->GetFrameRect());
}

int cRoad::FindNearestNode(vec2 point) const { return m_pData->FindNearestNode(point); }

bool cRoad::HasRoute(std::span<const int> from, std::span<const int> to, int iFlags) {
  return m_pData->HasRoute(from, to, iFlags);
}

int cRoad::FindRoute(std::vector<vec2>& vPoints, std::span<const int> from, std::span<const int> to,
                     int iFlags, int* pBlockingNode) {
  return m_pData->FindRoute(vPoints, from, to, iFlags, pBlockingNode);
}

int cRoad::FindRandomRoute(std::vector<vec2>& vPoints, std::span<const int> from, int iMinHops,
                           int iMaxHops) {
  // The seed is passed by reference, so a draw advances the generator it belongs to.
  return m_pData->FindRandomRoute(vPoints, from, iMinHops, iMaxHops, GetAppRandomSeed());
}

int cRoad::AddNode(vec2 point) { return m_pData->AddNode(point); }

void cRoad::RemoveNode(int iNode) { m_pData->RemoveNode(iNode); }

void cRoad::RemoveNodes(std::span<const int> nodes) { m_pData->RemoveNodes(nodes); }

void cRoad::ClearNodes() { m_pData->ClearNodes(); }

void cRoad::BuildGraph() { m_pData->BuildGraph(); }

void cRoad::SetNodePosition(int iNode, vec2 point) { m_pData->SetNodePosition(iNode, point); }

void cRoad::MoveNode(int iNode, vec2 delta) { m_pData->MoveNode(iNode, delta); }

vec2 cRoad::GetNodePosition(int iNode) const { return m_pData->GetNodePosition(iNode); }

rect cRoad::GetNodeRect(int iNode) const { return m_pData->GetNodeRect(iNode); }

bool cRoad::AddBlocker(const cObject* pObject) {
  // A null object still goes through, with an empty frame, so that the data logs the warning and
  // answers false.
  return m_pData->AddBlocker(pObject, pObject ? pObject->GetFrameRect() : rect{});
}

void cRoad::RemoveBlocker(const cObject* pObject) { m_pData->RemoveBlocker(pObject); }

bool cRoad::IsAnyBlocked(std::span<const int> nodes) const { return m_pData->IsAnyBlocked(nodes); }

int cRoad::FindNodeAtPoint(std::vector<int>& vNodes, vec2 point) const {
  return m_pData->FindNodeAtPoint(vNodes, point);
}

int cRoad::FindNodesInRect(std::vector<int>& vNodes, const rect& area) const {
  return m_pData->FindNodesInRect(vNodes, area);
}

bool cRoad::IsNearAnyNode(std::span<const int> nodes, vec2 point) const {
  return m_pData->IsNearAnyNode(nodes, point);
}

void cRoad::GetPastePoints(std::vector<vec2>& vPoints, std::span<const int> nodes) const {
  m_pData->GetPastePoints(vPoints, nodes);
}

void cRoad::AddNodes(std::span<vec2> points, std::vector<int>& vNewNodes) {
  m_pData->AddNodes(points, vNewNodes);
}
