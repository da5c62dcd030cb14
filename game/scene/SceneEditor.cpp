// The editor mode of the scenes: entering and leaving it, its events and commands, the toolbars of
// the window "editor", picking, and the mouse (placing, selecting, dragging, the rubber band and the
// camera drag).
#include "game/scene/SceneEditor.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/GUI.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/resources/ByteStream.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "game/scene/AppServices.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/EditorToolbar.h"
#include "game/scene/Object.h"
#include "game/scene/SpriteAreas.h"

namespace {
// Turns the editor's input into changes of the scene. Events enter at OnEditorEvent, which hands
// keys, mouse buttons, moves and commands to their handlers; commands built by SendEditorCommand
// take that same entry. The mouse handlers are one sequence: a press picks an action and sets a
// bit in m_iEditorFlags, moves act on that bit, and a release finishes and clears it. They share
// m_vSelection, which the clipboard and the key table also use. UpdateEditor runs apart from the
// events, stepping the objects and finding the hovered one.
constexpr float kEdgeScrollSpeed = 1000.0f;  // units per second while the pointer is at an edge
constexpr float kEdgeReach = 2.0f;           // virtual units from an edge of the screen that scroll
constexpr float kCameraDragFactor = 50.0f;   // scroll speed per virtual unit the pointer moved
constexpr vec2 kPasteStep{10.0f, 10.0f};     // units each paste lands further from the copied objects
constexpr uint32_t kButtonBits = 31;         // a button number kept to the bits of an int

// Null when the control is absent or is not a cEditorToolbar, so each caller tests the result and
// quietly does nothing without its toolbar.
cEditorToolbar* FindToolbar(const std::string& sControl) {
  return dynamic_cast<cEditorToolbar*>(FindControl(kEditorWindow, sControl, false));
}

bool Contains(const tObjectList& vList, const cObject* pObject) {
  return std::find(vList.begin(), vList.end(), pObject) != vList.end();
}
}  // namespace

bool IsEditorKeyHeld(int iKey) { return qel::g_pShell && qel::g_pShell->GetPlatform().IsKeyHeld(iKey); }

// Prefers the GUI's pointer, given in whole window pixels and converted to virtual screen units;
// without a GUI or a pointer it falls back to the scene's own cursor.
vec2 cBaseWidget::GetEditorCursor() const {
  int x = 0, y = 0;
  if (!qel::g_pGUI || !qel::g_pGUI->GetPointer(x, y)) return GetCursorScreenPos();
  return WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
}

bool cBaseWidget::IsEditorMode() const { return m_iMode == kModeEditor; }

// A layer number out of range counts as not frozen. That covers -1, which ReleaseRemovedObjects
// gives to objects it has taken out.
bool cBaseWidget::IsLayerFrozen(int iLayer) const {
  return iLayer >= 0 && iLayer < kSceneLayerCount && m_aFrozen[static_cast<size_t>(iLayer)] != 0;
}

bool cBaseWidget::IsLayerHidden(int iLayer) const {
  return iLayer >= 0 && iLayer < kSceneLayerCount && m_aHidden[static_cast<size_t>(iLayer)] != 0;
}

void cBaseWidget::SetLayerFrozen(int iLayer, bool bFrozen) {
  if (iLayer >= 0 && iLayer < kSceneLayerCount) m_aFrozen[static_cast<size_t>(iLayer)] = bFrozen ? 1 : 0;
}

void cBaseWidget::SetLayerHidden(int iLayer, bool bHidden) {
  if (iLayer >= 0 && iLayer < kSceneLayerCount) m_aHidden[static_cast<size_t>(iLayer)] = bHidden ? 1 : 0;
}

int cBaseWidget::OnEditorEvent(int iEvent, tMessageParam param) {
  switch (iEvent) {
    case qel::kWidgetKeyDown:
      OnEditorKey(static_cast<int>(param));
      return 0;
    case qel::kWidgetMouseDown:
      // A press stops any scroll in progress; a right drag then sets the speeds anew from the
      // pointer's movement.
      m_Camera.SetScrollSpeedX(0.0f);
      m_Camera.SetScrollSpeedY(0.0f);
      // One bit per held button, so button 2 sets the value 4. The mask keeps the shift count
      // within 0 to 31, since shifting an int by 32 or more is undefined.
      m_iEditorButtons |= 1 << (param & kButtonBits);
      OnEditorMouseDown(static_cast<int>(param));
      return 0;
    case qel::kWidgetMouseUp:
      m_iEditorButtons &= ~(1 << (param & kButtonBits));
      OnEditorMouseUp(static_cast<int>(param));
      return 0;
    case qel::kWidgetMouseMove:
      OnEditorMouseMove(GetEditorCursor());
      return 0;
    case kEventModeLeave:
      if (g_pAppServices) g_pAppServices->CloseWindows();
      return 0;
    case kEventModeEnter:
      EnterEditor();
      return 0;
    case kEventEditorCommand: {
      // The parameter carries the address of a tEditorCommand, not a number. The sender keeps
      // ownership, and null is answered with 0.
      const auto* pCommand = reinterpret_cast<const tEditorCommand*>(param);
      return pCommand ? OnEditorCommand(pCommand->m_iType, pCommand->m_sCommand, pCommand->m_iIndex) : 0;
    }
    default:
      return 0;
  }
}

// Starts each editor session from a known state: only the information flag is set, so a drag, a
// rubber band or a held button left from an earlier session does not carry on.
void cBaseWidget::EnterEditor() {
  m_iEditorFlags = kEditorInfo;
  m_iEditorButtons = 0;
  m_iArmedType = 0;
  m_sArmedKind.clear();
  m_pEditorHovered = nullptr;
  if (qel::g_pGUI) qel::g_pGUI->ShowWindow(kEditorWindow);
  CreateEditorPanels();
  SendEditorCommand(0, kEditorPalette, 0);
}

// The record lives on this function's stack and is handled before the call returns, so a handler
// must copy what it wants to keep, as arming does with the command text.
int cBaseWidget::SendEditorCommand(int iType, const std::string& sCommand, int iIndex) {
  const tEditorCommand command{iType, sCommand, iIndex};
  return OnEditorEvent(kEventEditorCommand, reinterpret_cast<tMessageParam>(&command));
}

void cBaseWidget::ClearPalette() {
  if (cEditorToolbar* pPalette = FindToolbar(kEditorPalette)) pPalette->Clear();
}

void cBaseWidget::AddPaletteItem(const std::string& sSprite, int iType, const std::string& sDescriptor,
                                 int iFrame) {
  if (cEditorToolbar* pPalette = FindToolbar(kEditorPalette))
    pPalette->AddItem(sSprite, iType, sDescriptor, iFrame);
}

// Adds a cell for each number from iFirst to iLast inclusive, skipping those whose sprite has no
// texture, so gaps in the numbering are harmless. Without bWithBack the cells are appended to what
// the palette already holds.
void cBaseWidget::AddSpritePalette(const std::string& sFormat, int iFirst, int iLast, bool bWithBack) {
  if (bWithBack) {
    ClearPalette();
    // Type 0 makes this cell a command that asks for the top palette, where the sprite cells below
    // carry an object type and arm a placement.
    AddPaletteItem(kEditorBackSprite, 0, kEditorPalette, 0);
  }
  for (int i = iFirst; i <= iLast; ++i) {
    const std::string sName = qel::FormatString(sFormat, i);
    const tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(sName, false);
    if (!sprite.m_pTexture) continue;
    // The descriptor later becomes the placed object's kind. A sprite "x" with one frame gives
    // "simple=x", and with eight frames "anim=x".
    const char* pForm = sprite.m_iFrameCount < 2 ? "simple=%s" : "anim=%s";
    AddPaletteItem(sName, kTypeDecor, qel::Format(pForm, sName), 0);
  }
}

void cBaseWidget::SetToolbarItem(const std::string& sControl, int iIndex, bool bOn) {
  if (cEditorToolbar* pToolbar = FindToolbar(sControl)) pToolbar->SetSelected(iIndex, bOn, false);
}

void cBaseWidget::ResetToolbar(const std::string& sControl) {
  cEditorToolbar* pToolbar = FindToolbar(sControl);
  if (!pToolbar) return;
  for (int i = 0; i < pToolbar->GetCount(); ++i) {
    pToolbar->EnableItem(i, true);
    pToolbar->SetSelected(i, false, false);
  }
}

void cBaseWidget::CreateEditorPanels() {
  cEditorToolbar* pBar = FindToolbar(kEditorCommandBar);
  if (!pBar) return;
  pBar->Clear();
  // The order of these calls fixes the cell indices: info 0, freeze 1, save 2, sort 3. Index 0 is
  // used below and in OnEditorCommand to light the info cell, and the key table sends 1 and 2, so
  // a new cell belongs at the end.
  AddCommandItem("editor_info", kCommandInfo);
  AddCommandItem("editor_freeze", kCommandFreeze);
  AddCommandItem("editor_save", kCommandSave);
  AddCommandItem("editor_sort", kCommandSort);
  SetToolbarItem(kEditorCommandBar, 0, (m_iEditorFlags & kEditorInfo) != 0);
}

void cBaseWidget::AddCommandItem(const std::string& sSprite, const std::string& sCommand) {
  if (cEditorToolbar* pBar = FindToolbar(kEditorCommandBar)) pBar->AddItem(sSprite, 0, sCommand, 0);
}

void cBaseWidget::DisarmPalette() {
  m_iArmedType = 0;
  m_sArmedKind.clear();
  ResetToolbar(kEditorPalette);
}

// A non-zero type arms the palette: the type and text are kept for the next left press, and the
// reset before the selection leaves just the chosen cell lit. Type 0 is a command told apart by
// its text.
int cBaseWidget::OnEditorCommand(int iType, const std::string& sCommand, int iIndex) {
  qel::PlaySoundOnce(kEditorClickSound);
  if (iType != 0) {
    m_iArmedType = iType;
    m_sArmedKind = sCommand;
    ResetToolbar(kEditorPalette);
    SetToolbarItem(kEditorPalette, iIndex, true);
    return 0;
  }
  if (sCommand == kCommandInfo) {
    m_iEditorFlags ^= kEditorInfo;
  } else if (sCommand == kCommandFreeze) {
    // Emptied so that objects in a layer about to be frozen do not stay selected, where keys and
    // drags would still change them.
    m_vSelection.clear();
    if (qel::g_pGUI) qel::g_pGUI->ShowWindow(kFreezeWindow);
  } else if (sCommand == kCommandSort) {
    for (int i = 0; i < kSceneLayerCount; ++i) SortLayer(i);
  }
  // The cell is set from the flag after every command, because the flag can also be toggled from
  // the keyboard.
  SetToolbarItem(kEditorCommandBar, 0, (m_iEditorFlags & kEditorInfo) != 0);
  return 0;
}

// Returns false, with nothing written, when the level loaded damaged and the buffer already holds
// data, which keeps the fuller earlier copy. An empty buffer is written even then.
bool cBaseWidget::SaveEditedScene(qel::cByteReader& buffer) {
  if (m_bLoadDamaged && buffer.GetSize() > 0) {
    qel::LogWarning("cBaseWidget", "Level '%s' did not load whole and is not saved over", m_sLevelName);
    return false;
  }
  SaveLevelInto(buffer, g_pAppServices ? g_pAppServices->GetLevelVersion() : kLevelVersion);
  return true;
}

// Picking.

int cBaseWidget::FindObjectsAtPoint(tObjectList& vOut, vec2 point) const {
  vOut.clear();
  for (int i = 0; i < kSceneLayerCount; ++i) {
    if (IsLayerFrozen(i) || IsLayerHidden(i)) continue;
    for (cObject* pObject : m_aLayers[static_cast<size_t>(i)])
      if (pObject->GetFrameRect().Contains(point)) vOut.push_back(pObject);
  }
  return static_cast<int>(vOut.size());
}

int cBaseWidget::FindObjectsInRect(tObjectList& vOut, const rect& area) const {
  vOut.clear();
  for (int i = 0; i < kSceneLayerCount; ++i) {
    if (IsLayerFrozen(i) || IsLayerHidden(i)) continue;
    for (cObject* pObject : m_aLayers[static_cast<size_t>(i)])
      if (pObject->GetFrameRect().Overlaps(area)) vOut.push_back(pObject);
  }
  return static_cast<int>(vOut.size());
}

// Flips every object under the point, not just one: with A selected and both A and B hit, A leaves
// the list and B joins it.
void cBaseWidget::ToggleObjectsAt(tObjectList& vList, vec2 point) const {
  tObjectList vHit;
  FindObjectsAtPoint(vHit, point);
  for (cObject* pObject : vHit) {
    const auto it = std::find(vList.begin(), vList.end(), pObject);
    if (it != vList.end())
      vList.erase(it);
    else
      vList.push_back(pObject);
  }
}

bool cBaseWidget::HitTestList(const tObjectList& vList, vec2 point) const {
  return std::any_of(vList.begin(), vList.end(),
                     [point](const cObject* pObject) { return pObject->GetFrameRect().Contains(point); });
}

bool cBaseWidget::IsSelected(const cObject* pObject) const { return Contains(m_vSelection, pObject); }

// The fixed step.

void cBaseWidget::UpdateEditor() {
  const vec2 cursor = GetCursorScreenPos();
  const tScreenRange range = GetWindowScreenRange();
  if (cursor.x < range.m_fLeft + kEdgeReach) m_Camera.SetScrollSpeedX(-kEdgeScrollSpeed);
  if (cursor.x > range.m_fRight - kEdgeReach) m_Camera.SetScrollSpeedX(kEdgeScrollSpeed);
  if (cursor.y < kEdgeReach) m_Camera.SetScrollSpeedY(-kEdgeScrollSpeed);
  if (cursor.y > kScreenHeight - kEdgeReach) m_Camera.SetScrollSpeedY(kEdgeScrollSpeed);
  const vec2 mouse = ScreenToScene(cursor);
  // Found afresh each step. Each object is tested after its own update, and a later hit replaces
  // an earlier one, so the topmost object remains. Frozen and hidden layers take part here;
  // DrawEditor filters them out.
  m_pEditorHovered = nullptr;
  // By index: an object's step may add objects to the layer.
  for (auto& vLayer : m_aLayers) {
    for (size_t i = 0; i < vLayer.size(); ++i) {
      cObject* pObject = vLayer[i];
      pObject->Update();
      if (pObject->GetFrameRect().Contains(mouse)) m_pEditorHovered = pObject;
    }
  }
}

// The mouse.

void cBaseWidget::OnEditorMouseDown(int iButton) {
  const vec2 point = GetEditorMousePos();
  if (iButton == qel::kMouseRight) {
    DisarmPalette();
    m_vSelection.clear();
    // Kept in screen units, because the camera moves during this drag and a scene position would
    // shift under a still pointer.
    m_DragCursor = GetEditorCursor();
    m_fDragDistance = 0.0f;
    return;
  }
  if (m_iArmedType != 0) {
    m_vSelection.clear();
    // Id 0 asks for the next free number. The type stays armed, so every further left press places
    // another object until a right press disarms it. The new object follows the pointer at once;
    // an unknown type yields null and starts no drag.
    if (cObject* pObject = CreateObject(m_iArmedType, 0)) {
      pObject->SetKind(m_sArmedKind);
      pObject->SetPositionV(point);
      m_vSelection.push_back(pObject);
      m_iEditorFlags |= kEditorDragging;
    }
  } else if (IsEditorKeyHeld(qel::kKeyLeftControl)) {
    ToggleObjectsAt(m_vSelection, point);
  } else if (HitTestList(m_vSelection, point)) {
    // The selection is left whole, so pressing on one of several selected objects drags them all.
    m_iEditorFlags |= kEditorDragging;
  } else if (FindObjectsAtPoint(m_vSelection, point) > 0) {
    m_vSelection.resize(1);
    m_iEditorFlags |= kEditorDragging;
  } else {
    // The search that just failed has already emptied the selection, so the band starts with
    // nothing selected.
    m_RubberBand = {point.x, point.y, 0.0f, 0.0f};
    m_iEditorFlags |= kEditorRubberBand;
  }
  m_LastMouse = point;
}

void cBaseWidget::OnEditorMouseMove(vec2 cursor) {
  if (IsEditorButtonHeld(qel::kMouseRight)) {
    // Speed follows the pointer's step against its direction, as if the scene were pulled along: a
    // move from x 100 to 97 gives (100 - 97) * 50 = 150 units per second.
    m_Camera.SetScrollSpeedX((m_DragCursor.x - cursor.x) * kCameraDragFactor);
    m_Camera.SetScrollSpeedY((m_DragCursor.y - cursor.y) * kCameraDragFactor);
    // Sums the length of each step, so moving out and back counts twice rather than cancelling.
    m_fDragDistance += (cursor - m_DragCursor).Length();
    m_DragCursor = cursor;
    return;
  }
  const vec2 point = ScreenToScene(cursor);
  const vec2 delta = point - m_LastMouse;
  if (m_iEditorFlags & kEditorRubberBand) {
    // Width and height are signed here, negative when the pointer is left of or below the starting
    // corner; the corner itself stays fixed.
    m_RubberBand.w = point.x - m_RubberBand.x;
    m_RubberBand.h = point.y - m_RubberBand.y;
  } else if (m_iEditorFlags & kEditorDragging) {
    for (cObject* pObject : m_vSelection) pObject->MoveBy(delta);
  }
  m_LastMouse = point;
}

// Gives the same area with positive sides, for the overlap test: x 100 with width -30 becomes x 70
// with width 30.
rect cBaseWidget::NormalisedRubberBand() const {
  rect band = m_RubberBand;
  if (band.w < 0.0f) {
    band.x += band.w;
    band.w = -band.w;
  }
  if (band.h < 0.0f) {
    band.y += band.h;
    band.h = -band.h;
  }
  return band;
}

void cBaseWidget::OnEditorMouseUp(int) {
  // The band's objects replace the selection, even when there are none. The button is not looked
  // at, so any release ends the drag or the band.
  if (m_iEditorFlags & kEditorRubberBand) FindObjectsInRect(m_vSelection, NormalisedRubberBand());
  m_RubberBand = rect{};
  m_iEditorFlags &= ~(kEditorRubberBand | kEditorDragging);
}

// The clipboard.

void cBaseWidget::CopySelection() {
  qel::cByteWriter writer;
  for (auto it = m_vSelection.rbegin(); it != m_vSelection.rend(); ++it) {
    writer.WriteUInt32(static_cast<uint32_t>((*it)->GetType()));
    (*it)->Write(writer);
  }
  m_vClipboard = writer.GetData();
  m_PasteOffset = kPasteStep;
}

void cBaseWidget::PasteClipboard() {
  m_vSelection.clear();
  qel::cByteReader reader(m_vClipboard);
  const int iVersion = g_pAppServices ? g_pAppServices->GetLevelVersion() : kLevelVersion;
  while (!reader.IsAtEnd()) {
    cObject* pObject = CreateObject(static_cast<int>(reader.ReadUInt32()), 0);
    // Without the object its record cannot be passed over: the rest of the clipboard is left.
    if (!pObject) break;
    if (!pObject->Read(reader, iVersion) || reader.HasReadPastEnd()) break;
    pObject->MoveBy(m_PasteOffset);
    m_vSelection.push_back(pObject);
  }
  // Grows with each paste and is reset by a copy, so repeated pastes land 10, 20, then 30 units
  // from the originals on both axes.
  m_PasteOffset += kPasteStep;
}
