// Road editing in the level scene's editor: nodes are added from the armed road cell, picked within
// their radius, dragged, caught by a rubber band, copied, pasted, removed, and the road object moved
// between layers and depths. A node placed as an object is attached to the game object under it.
#include "game/level/LevelWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/Object.h"
#include "game/scene/SceneEditor.h"
#include "game/scene/road/Road.h"

namespace {
constexpr int kRoadCell = 4;  // the command bar's cell of "_road"
constexpr vec2 kRoadTextAt{3.0f, 735.0f};
}  // namespace

// True needs both the road and the flag, so code behind this check may use m_pRoad without testing
// it again; the flag alone can be on while there is no road.
bool cLevelWidget::IsRoadEditing() const { return m_pRoad && (GetEditorFlags() & kEditorRoads) != 0; }

// Entering or leaving the mode drops both selections, so a later Delete or drag can't act on
// objects or nodes picked in the other mode. The flag and the toolbar cell are set together to
// stay in step.
void cLevelWidget::SetRoadEditing(bool bOn) {
  Selection().clear();
  m_vNodeSelection.clear();
  SetEditorFlags(bOn ? GetEditorFlags() | kEditorRoads : GetEditorFlags() & ~kEditorRoads);
  SetToolbarItem(kEditorCommandBar, kRoadCell, bOn);
}

void cLevelWidget::CreateEditorPanels() {
  cBaseWidget::CreateEditorPanels();
  AddCommandItem("editor_road", kCommandRoad);
  SetToolbarItem(kEditorCommandBar, kRoadCell, (GetEditorFlags() & kEditorRoads) != 0);
}

int cLevelWidget::OnEditorCommand(int iType, const std::string& sCommand, int iIndex) {
  const int iResult = cBaseWidget::OnEditorCommand(iType, sCommand, iIndex);
  if (iType == 0 && sCommand == kCommandRoad) SetRoadEditing((GetEditorFlags() & kEditorRoads) == 0);
  return iResult;
}

void cLevelWidget::DrawEditor(qel::cSpriteBatch* pBatch) {
  // The road shows the nodes of the selected objects and the selected nodes stronger.
  if (m_pRoad) {
    m_pRoad->SetSelectedObjects(GetSelection());
    m_pRoad->SetSelectedNodes(m_vNodeSelection);
  }
  cBaseWidget::DrawEditor(pBatch);
  if ((GetEditorFlags() & kEditorInfo) && (GetEditorFlags() & kEditorRoads))
    DrawEditorText(pBatch, "Road Editing. Some functional not working.", kRoadTextAt);
}

void cLevelWidget::OnEditorKey(int iKey) {
  if (!IsRoadEditing()) {
    cBaseWidget::OnEditorKey(iKey);
    return;
  }
  const bool bControl = IsEditorKeyHeld(qel::kKeyLeftControl);
  if (iKey == qel::kKeyEscape) {
    SetRoadEditing(false);
  } else if (iKey == qel::kKeyDelete) {
    // The nodes go first and the selection after, because its numbers would otherwise still name
    // removed nodes on the next drag or copy.
    m_pRoad->RemoveNodes(m_vNodeSelection);
    m_vNodeSelection.clear();
  } else if (iKey >= '0' && iKey <= '9') {
    MoveToLayer(m_pRoad, iKey - '0');
  } else if (iKey == 'C' && bControl) {
    m_pRoad->GetPastePoints(m_vRoadClipboard, m_vNodeSelection);
  } else if (iKey == 'V' && bControl) {
    m_pRoad->AddNodes(m_vRoadClipboard, m_vNodeSelection);
  } else if (iKey == qel::kKeyEquals) {
    BringToFront(m_pRoad);
  } else if (iKey == qel::kKeyMinus) {
    SendToBack(m_pRoad);
  }
}

void cLevelWidget::OnEditorMouseDown(int iButton) {
  const vec2 point = GetEditorMousePos();
  const bool bRoadCell = GetArmedType() == kTypeRoad;
  if (IsRoadEditing() && iButton == qel::kMouseLeft && !bRoadCell) {
    // The selected nodes are tested first; on a hit the || skips FindNodeAtPoint, and the press
    // goes straight to dragging the present selection.
    if (m_pRoad->IsNearAnyNode(m_vNodeSelection, point) ||
        m_pRoad->FindNodeAtPoint(m_vNodeSelection, point) > 0) {
      SetEditorFlags(GetEditorFlags() | kEditorDragging);
    } else {
      SetRubberBand({point.x, point.y, 0.0f, 0.0f});
      SetEditorFlags(GetEditorFlags() | kEditorRubberBand);
    }
    SetLastMouse(point);
    return;
  }
  if (!(iButton == qel::kMouseLeft && bRoadCell)) {
    if (iButton == qel::kMouseRight) m_vNodeSelection.clear();
    cBaseWidget::OnEditorMouseDown(iButton);
    // A node placed on a game object becomes the object's child.
    if (GetArmedType() == kTypeNode && !GetSelection().empty() &&
        GetSelection().back()->IsKindOf(kTypeNode)) {
      cObject* pNode = GetSelection().back();
      // Layers are searched from 0 upward and the first game object whose frame holds the node's
      // position takes it; the return keeps the node from being attached to a second one.
      for (int i = 0; i < kSceneLayerCount; ++i) {
        for (cObject* pObject : GetLayer(i)) {
          if (!pObject->IsKindOf(kGameObjectTypeId) ||
              !pObject->GetFrameRect().Contains(pNode->GetDrawPosition()))
            continue;
          pObject->AttachChild(pNode);
          return;
        }
      }
    }
    return;
  }
  // Both branches leave the node selection empty, SetRoadEditing by clearing it itself, so the
  // node added below is the one that the drag moves.
  if (IsRoadEditing())
    m_vNodeSelection.clear();
  else
    SetRoadEditing(true);
  if (!m_pRoad) return;  // a level always has its road once loaded
  m_vNodeSelection.push_back(m_pRoad->AddNode(point));
  SetEditorFlags(GetEditorFlags() | kEditorDragging);
  SetLastMouse(point);
}

void cLevelWidget::OnEditorMouseMove(vec2 cursor) {
  if (!IsRoadEditing() || !IsEditorButtonHeld(qel::kMouseLeft)) {
    cBaseWidget::OnEditorMouseMove(cursor);
    return;
  }
  const vec2 point = ScreenToScene(cursor);
  const vec2 delta = point - GetLastMouse();
  if (GetEditorFlags() & kEditorRubberBand) {
    // Dragging back past the anchor gives a negative size: from x 100 to x 60 the width is -40.
    // OnEditorMouseUp normalises the band before it searches.
    SetRubberBand(
        {GetRubberBand().x, GetRubberBand().y, point.x - GetRubberBand().x, point.y - GetRubberBand().y});
  } else if ((GetEditorFlags() & kEditorDragging) && !m_vNodeSelection.empty()) {
    for (int iNode : m_vNodeSelection) m_pRoad->MoveNode(iNode, delta);
  }
  // Stored on each move so that delta covers one move: without it, moves of 10 and then 5 would
  // shift the nodes by 10 and 15.
  SetLastMouse(point);
}

void cLevelWidget::OnEditorMouseUp(int iButton) {
  if (!IsRoadEditing()) {
    cBaseWidget::OnEditorMouseUp(iButton);
    return;
  }
  if (GetEditorFlags() & kEditorRubberBand)
    m_pRoad->FindNodesInRect(m_vNodeSelection, NormalisedRubberBand());
  // The band is emptied after the search above has read it; the release ends band and drag alike,
  // whichever button it was.
  SetRubberBand(rect{});
  SetEditorFlags(GetEditorFlags() & ~(kEditorRubberBand | kEditorDragging));
}
