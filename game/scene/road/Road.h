#pragma once
// The road graph of a level as a scene object (type 18): it owns the level's cRoadGameData, stores
// it as the road record of the level stream (node count, node positions, layer; no name, kind, tag
// or group) and draws the nodes in the editor. Play mode does not draw it. Its route, node and
// blocker operations are those of the data; the level scene and the level objects call them here.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"
#include "game/scene/road/RoadGameData.h"

class cRoad : public cObject {
 public:
  static constexpr int kNodeSegments = 18;          // triangles of a node's circle in the editor
  static constexpr uint32_t kAlphaPlain = 0x40;     // editor alpha of a node
  static constexpr uint32_t kAlphaSelected = 0x80;  // of a node selected in road editing
  static constexpr uint32_t kAlphaOfObject = 0xFF;  // of a node of a selected object
  // Editor colours (RGB) by the number of other nodes closer than the link distance: 0, 1, 2, 3 or more.
  static constexpr uint32_t kCrowdColours[] = {0xFFFFFF, 0x0000FF, 0xFFFF00, 0xFF0000};

  explicit cRoad(cBaseWidget* pScene);

  void Update() override;  // nothing: the road has no animation
  void Draw() override;    // nothing: the road is invisible while playing
  // Each node as a filled circle of the node radius; nothing while hidden or without nodes.
  void DrawPass2() override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 18 and 1
  // The road record. Reading replaces the nodes and moves the road to the layer read; it fails, with
  // the nodes untouched, only for a node count that is negative or larger than the stream holds.
  // The graph is not built by reading.
  bool Read(qel::cByteReader& reader, int iVersion) override;
  bool Write(qel::cByteWriter& writer) override;
  // Moves every node; the object's own position is not used.
  void MoveBy(vec2 delta) override;

  // The nodes an object stands on: those strictly inside its current frame rectangle, or else those
  // near it. Nothing for no object.
  virtual int FindObjectNodes(std::vector<int>& vNodes, const cObject* pObject) const;
  virtual int FindNearestNode(vec2 point) const;
  virtual bool HasRoute(std::span<const int> from, std::span<const int> to, int iFlags);
  virtual int FindRoute(std::vector<vec2>& vPoints, std::span<const int> from, std::span<const int> to,
                        int iFlags, int* pBlockingNode);
  // Draws with the application's shared generator (a seed of the road's own without one).
  virtual int FindRandomRoute(std::vector<vec2>& vPoints, std::span<const int> from, int iMinHops,
                              int iMaxHops);
  virtual int AddNode(vec2 point);
  virtual void RemoveNode(int iNode);
  virtual void RemoveNodes(std::span<const int> nodes);
  virtual void ClearNodes();
  virtual void BuildGraph();
  virtual void SetNodePosition(int iNode, vec2 point);
  virtual void MoveNode(int iNode, vec2 delta);
  virtual vec2 GetNodePosition(int iNode) const;
  virtual rect GetNodeRect(int iNode) const;
  // Registers the object on the nodes of its frame; false without nodes or without an object.
  virtual bool AddBlocker(const cObject* pObject);
  virtual void RemoveBlocker(const cObject* pObject);
  virtual bool IsAnyBlocked(std::span<const int> nodes) const;
  virtual int FindNodeAtPoint(std::vector<int>& vNodes, vec2 point) const;
  virtual int FindNodesInRect(std::vector<int>& vNodes, const rect& area) const;
  virtual bool IsNearAnyNode(std::span<const int> nodes, vec2 point) const;
  virtual void GetPastePoints(std::vector<vec2>& vPoints, std::span<const int> nodes) const;
  virtual void AddNodes(std::span<vec2> points, std::vector<int>& vNewNodes);

  // The editor's view of the road: whether it is drawn, and what the editor has selected. The
  // editor hands its selections over whenever they change.
  void SetVisible(bool bVisible) { m_bVisible = bVisible; }
  bool IsVisible() const { return m_bVisible; }
  // The nodes selected in road editing.
  void SetSelectedNodes(std::span<const int> nodes);
  // The objects selected in the editor: their nodes (or the node nearest to an object on none) are
  // drawn opaque.
  void SetSelectedObjects(const tObjectList& vObjects);
  // The editor alpha of a node (0..255) and its colour (ARGB).
  uint32_t GetNodeAlpha(int iNode) const;
  uint32_t GetNodeColour(int iNode) const;

  int GetNodeCount() const { return m_pData->GetNodeCount(); }
  cRoadGameData& GetData() { return *m_pData; }
  const cRoadGameData& GetData() const { return *m_pData; }

 private:
  std::unique_ptr<cRoadGameData> m_pData;
  bool m_bVisible = true;
  std::vector<int> m_vSelectedNodes;
  std::vector<int> m_vObjectNodes;
};
