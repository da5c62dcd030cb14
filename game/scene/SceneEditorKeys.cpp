// The editor's key table: removing, nudging, scaling, turning, mirroring, layers and depths, linking,
// the clipboard, and the keys that open the editor's windows or send its commands.
#include "engine/gui/GUI.h"
#include "engine/util/MathConstants.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"
#include "game/scene/SceneEditor.h"

namespace {
constexpr float kScaleStep = 0.2f;          // added to or taken from a scale per Shift + arrow
constexpr float kNudge = 1.0f;              // units per arrow key
constexpr float kNudgeFar = 10.0f;          // units per Ctrl + arrow key
constexpr float kTurnStep = qel::kFullTurn / 24.0f;    // radians per comma or period (15 degrees)
constexpr float kTurnQuarter = qel::kFullTurn / 4.0f;  // radians per Ctrl + comma or period (90 degrees)
constexpr int kNoLayer = -1;

// What one key does to each selected object.
struct tKeyChange {
  vec2 m_Move;
  float m_fTurn = 0.0f;
  vec2 m_Scale;
  bool m_bMirror = false;
  int m_iLayer = kNoLayer;
};

// An arrow key: a move, or with Shift a change of the scale along its axis.
tKeyChange ArrowChange(vec2 direction) {
  tKeyChange change;
  if (IsEditorKeyHeld(qel::kKeyLeftShift)) {
    // Left and right change the x scale, up and down the y scale, in the arrow's sense.
    change.m_Scale = direction * kScaleStep;
  } else {
    change.m_Move = direction * (IsEditorKeyHeld(qel::kKeyLeftControl) ? kNudgeFar : kNudge);
  }
  return change;
}

float Turn(float fSign) { return fSign * (IsEditorKeyHeld(qel::kKeyLeftControl) ? kTurnQuarter : kTurnStep); }

void ToggleWindow(const char* pName) {
  if (!qel::g_pGUI) return;
  if (qel::g_pGUI->IsWindowShown(pName))
    qel::g_pGUI->HideWindow(pName);
  else
    qel::g_pGUI->ShowWindow(pName);
}

void ShowWindow(const char* pName) {
  if (qel::g_pGUI) qel::g_pGUI->ShowWindow(pName);
}

// With the same sign on both axes x is mirrored, else y: four presses come back to the start.
void Mirror(cObject& object) {
  vec2 scale = object.GetScale();
  if ((scale.x < 0.0f) == (scale.y < 0.0f))
    scale.x = -scale.x;
  else
    scale.y = -scale.y;
  object.SetScale(scale);
}

// One selected object: the single one alone loses its children; else the first that is not a node
// takes every selected node as its child.
void Link(const tObjectList& vSelection) {
  if (vSelection.size() == 1) {
    vSelection.front()->DetachAllChildren();
    return;
  }
  cObject* pOwner = nullptr;
  for (cObject* pObject : vSelection) {
    if (!pObject->IsKindOf(kTypeNode)) {
      pOwner = pObject;
      break;
    }
  }
  if (!pOwner) return;
  pOwner->DetachAllChildren();
  for (cObject* pObject : vSelection)
    if (pObject->IsKindOf(kTypeNode)) pOwner->AttachChild(pObject);
}
}  // namespace

void cBaseWidget::OnEditorKey(int iKey) {
  const bool bControl = IsEditorKeyHeld(qel::kKeyLeftControl);
  switch (iKey) {
    case qel::kKeyBackspace:
    case qel::kKeyDelete:
      for (cObject* pObject : m_vSelection) RemoveObject(pObject);
      m_vSelection.clear();
      return;
    case qel::kKeyTab:
      SetMode(kModePlay);
      return;
    case 'A':
      if (!bControl) return;
      m_vSelection.clear();
      for (int i = 0; i < kSceneLayerCount; ++i) {
        if (IsLayerFrozen(i) || IsLayerHidden(i)) continue;
        for (cObject* pObject : GetLayer(i))
          if (pObject->IsKindOf(kTypeObject)) m_vSelection.push_back(pObject);
      }
      return;
    case 'C':
      if (bControl) CopySelection();
      return;
    case 'V':
      if (bControl) PasteClipboard();
      return;
    case 'D':
      SendEditorCommand(0, kCommandInfo, 0);
      return;
    case 'F':
      SendEditorCommand(0, kCommandFreeze, 1);
      return;
    case 'S':
      if (bControl) SendEditorCommand(0, kCommandSave, 2);
      return;
    case 'H':
      ToggleWindow(kEditorWindow);
      return;
    case 'L':
      ShowWindow(kNameWindow);
      return;
    case 'O':
      ShowWindow(kObjectWindow);
      return;
    case 'N':
      if (!m_vSelection.empty()) Link(m_vSelection);
      return;
    case qel::kKeyEquals:
      for (auto it = m_vSelection.rbegin(); it != m_vSelection.rend(); ++it) BringToFront(*it);
      return;
    case qel::kKeyMinus:
      for (cObject* pObject : m_vSelection) SendToBack(pObject);
      return;
    default:
      ApplyEditorKey(iKey);
      return;
  }
}

void cBaseWidget::ApplyEditorKey(int iKey) {
  tKeyChange change;
  switch (iKey) {
    case qel::kKeyLeft:
      change = ArrowChange({-1.0f, 0.0f});
      break;
    case qel::kKeyRight:
      change = ArrowChange({1.0f, 0.0f});
      break;
    case qel::kKeyUp:
      change = ArrowChange({0.0f, 1.0f});
      break;
    case qel::kKeyDown:
      change = ArrowChange({0.0f, -1.0f});
      break;
    case qel::kKeyComma:
      change.m_fTurn = Turn(-1.0f);
      break;
    case qel::kKeyPeriod:
      change.m_fTurn = Turn(1.0f);
      break;
    case 'M':
      change.m_bMirror = true;
      break;
    default:
      if (iKey < '0' || iKey > '9') return;
      change.m_iLayer = iKey - '0';
      break;
  }
  for (cObject* pObject : m_vSelection) {
    if (change.m_Move.x + change.m_Move.y != 0.0f) pObject->MoveBy(change.m_Move);
    if (change.m_fTurn != 0.0f) pObject->SetAngle(pObject->GetAngle() + change.m_fTurn);
    if (change.m_Scale.x != 0.0f || change.m_Scale.y != 0.0f)
      pObject->SetScale(pObject->GetScale() + change.m_Scale);
    if (change.m_bMirror) Mirror(*pObject);
  }
  // The last selected first, so that the selection keeps its order in the new layer's front.
  if (change.m_iLayer != kNoLayer) {
    for (auto it = m_vSelection.rbegin(); it != m_vSelection.rend(); ++it) MoveToLayer(*it, change.m_iLayer);
  }
}
