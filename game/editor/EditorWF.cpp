/*
 * Runs three editor windows: the layer freeze and hide boxes, the object properties and the level
 * name. Each looks up its controls when the window is laid out and keeps the pointers, then fills
 * them from the edited scene when the window is shown. The property and name windows write back on
 * Enter, the layer window when it is removed. Messages that are not taken go on to
 * cWindowFunction.
 */
#include "game/editor/EditorWF.h"

#include <string>

#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/EditCtrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/util/Format.h"
#include "engine/util/StringUtil.h"
#include "game/scene/Object.h"
#include "game/scene/SceneEditor.h"
#include "game/screens/ClickControl.h"

namespace {
// Returned for a message that is used up here and so does not reach cWindowFunction::OnMessage.
constexpr int kTaken = 1;

// Null if the control has another type than asked for, so the stored pointers are checked before
// use.
template <class tCtrl>
tCtrl* Find(const qel::cWindow* pWindow, const std::string& sName) {
  return dynamic_cast<tCtrl*>(GetControl(pWindow, sName));
}

void Hide(qel::cWindow* pWindow) {
  if (pWindow && pWindow->GetGUI()) pWindow->GetGUI()->HideWindow(pWindow->GetName());
}

// Enter applies the window's fields and hides it, Escape hides it; true for those two keys.
template <class tApply>
bool LeaveOnKey(qel::cWindow* pWindow, uint32_t uKey, tApply apply) {
  // Other keys are left to the caller. On Enter the fields are applied before the window is
  // hidden; on Escape what was typed is not applied.
  if (uKey != qel::kKeyEnter && uKey != qel::kKeyEscape) return false;
  if (uKey == qel::kKeyEnter) apply();
  Hide(pWindow);
  return true;
}

std::string TextOf(const qel::cEditCtrl* pEdit) { return pEdit ? pEdit->GetEditText() : std::string(); }

void SetText(qel::cEditCtrl* pEdit, const std::string& sText) {
  if (pEdit) pEdit->SetText(sText, 0);
}
}  // namespace

// Null without a game or when the focused widget is not a scene. Callers ask again for each
// message instead of keeping the pointer, since the focus can change in between.
cBaseWidget* GetEditedScene() {
  return qel::g_pGame ? dynamic_cast<cBaseWidget*>(qel::g_pGame->GetFocusedWidget()) : nullptr;
}

// Freeze and hide.

int cFreezeWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  cBaseWidget* pScene = GetEditedScene();
  switch (iMessage) {
    case qel::kMsgLaidOut:
      for (int i = 0; i < kSceneLayerCount; ++i) {
        // Layers count from 0, so the boxes for layer 0 are named "freeze0" and "hide0".
        m_aFreeze[static_cast<size_t>(i)] = Find<qel::cCheckBoxSysCtrl>(pWindow, qel::Format("freeze%i", i));
        m_aHide[static_cast<size_t>(i)] = Find<qel::cCheckBoxSysCtrl>(pWindow, qel::Format("hide%i", i));
      }
      break;
    case qel::kMsgShown:
      // Without a scene the loop does not run and the boxes keep their earlier ticks.
      for (int i = 0; i < kSceneLayerCount && pScene; ++i) {
        if (auto* pBox = m_aFreeze[static_cast<size_t>(i)]) pBox->SetTicked(pScene->IsLayerFrozen(i));
        if (auto* pBox = m_aHide[static_cast<size_t>(i)]) pBox->SetTicked(pScene->IsLayerHidden(i));
      }
      break;
    // The only place where the ticks reach the scene. Closing by Enter, Escape or F makes no
    // difference here, so Escape does not discard them.
    case qel::kMsgRemoved:
      for (int i = 0; i < kSceneLayerCount && pScene; ++i) {
        if (auto* pBox = m_aFreeze[static_cast<size_t>(i)]) pScene->SetLayerFrozen(i, pBox->IsTicked());
        if (auto* pBox = m_aHide[static_cast<size_t>(i)]) pScene->SetLayerHidden(i, pBox->IsTicked());
      }
      break;
    case qel::kMsgClicked:
      OnClicked(pWindow, uData);
      break;
    case qel::kMsgKeyDown:
      if (uParam == qel::kKeyEnter || uParam == qel::kKeyEscape || uParam == 'F') {
        ClickControl(pWindow, "close");
        return kTaken;
      }
      break;
    default:
      break;
  }
  return qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
}

// Changes the boxes only; the layers themselves follow when the window is removed.
void cFreezeWF::TickAll(const std::array<qel::cCheckBoxSysCtrl*, kSceneLayerCount>& aBoxes, bool bTicked) {
  for (qel::cCheckBoxSysCtrl* pBox : aBoxes)
    if (pBox) pBox->SetTicked(bTicked);
}

// uControl is the number the window finds the control by. The last character of the button's name
// picks the action: "freeze+" ticks all freeze boxes, "freeze-" clears them.
void cFreezeWF::OnClicked(qel::cWindow* pWindow, uint32_t uControl) {
  const qel::cCtrl* pCtrl = pWindow ? pWindow->GetControl(static_cast<int>(uControl)) : nullptr;
  if (!pCtrl) return;
  const std::string& sName = pCtrl->GetName();
  if (sName == "close")
    Hide(pWindow);
  else if (sName == "freeze-" || sName == "freeze+")
    TickAll(m_aFreeze, sName.back() == '+');
  else if (sName == "hide-" || sName == "hide+")
    TickAll(m_aHide, sName.back() == '+');
}

// The first character after a show.

bool tJustShown::Swallow(int iMessage) {
  // Takes a single character after Mark, before it can reach the newly focused edit field. Other
  // messages pass and leave the mark set.
  if (iMessage != qel::kMsgChar || !m_bJustShown) return false;
  m_bJustShown = false;
  return true;
}

// Object properties.

int cObjectWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (m_JustShown.Swallow(iMessage)) return kTaken;
  switch (iMessage) {
    case qel::kMsgLaidOut:
      m_pName = Find<qel::cEditCtrl>(pWindow, "name");
      m_pTag = Find<qel::cEditCtrl>(pWindow, "tag");
      m_pData = Find<qel::cEditCtrl>(pWindow, "data");
      break;
    case qel::kMsgShown:
      OnShown(pWindow);
      break;
    case qel::kMsgKeyDown:
      if (uParam == qel::kKeyTab) {
        FocusNext(pWindow);
        return kTaken;
      }
      if (LeaveOnKey(pWindow, uParam, [this] { Apply(); })) return kTaken;
      break;
    default:
      break;
  }
  return qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
}

// Shows values only when exactly one object is selected; with none or several the fields open
// blank.
void cObjectWF::OnShown(qel::cWindow* pWindow) {
  const cBaseWidget* pScene = GetEditedScene();
  const cObject* pObject =
      pScene && pScene->GetSelection().size() == 1 ? pScene->GetSelection().front() : nullptr;
  SetText(m_pName, pObject ? pObject->GetName() : std::string());
  SetText(m_pTag, pObject ? pObject->GetTag() : std::string());
  SetText(m_pData, pObject ? qel::Format("%i", pObject->GetGroup()) : std::string());
  if (pWindow) pWindow->SetFocus(m_pName);
  m_JustShown.Mark();
}

// Writes all three fields to each selected object, blank ones included: an empty data field parses
// to group 0.
void cObjectWF::Apply() const {
  cBaseWidget* pScene = GetEditedScene();
  if (!pScene) return;
  const std::string sName = TextOf(m_pName);
  const std::string sTag = TextOf(m_pTag);
  const int iGroup = qel::StrToInt(TextOf(m_pData).c_str());
  for (cObject* pObject : pScene->GetSelection()) {
    pObject->SetName(sName);
    pObject->SetTag(sTag);
    pObject->SetGroup(iGroup);
  }
}

// Goes from name to tag to data and back to name; any other focus also leads to name. Both tests
// look at the old focus, so one Tab moves one step.
void cObjectWF::FocusNext(qel::cWindow* pWindow) const {
  if (!pWindow) return;
  const qel::cCtrl* pFocus = pWindow->GetFocus();
  qel::cCtrl* pNext = m_pName;
  if (pFocus == m_pName) pNext = m_pTag;
  if (pFocus == m_pTag) pNext = m_pData;
  pWindow->SetFocus(pNext);
}

// The level name.

int cNameWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (m_JustShown.Swallow(iMessage)) return kTaken;
  switch (iMessage) {
    case qel::kMsgLaidOut:
      m_pName = Find<qel::cEditCtrl>(pWindow, "name");
      break;
    case qel::kMsgShown:
      // Without a scene the field keeps its earlier text.
      if (const cBaseWidget* pScene = GetEditedScene()) SetText(m_pName, pScene->GetLevelName());
      if (pWindow) pWindow->SetFocus(m_pName);
      m_JustShown.Mark();
      break;
    case qel::kMsgKeyDown:
      // The scene is looked up when Enter arrives, not when the window was shown; with none, the
      // window just hides.
      if (LeaveOnKey(pWindow, uParam, [this] {
            if (cBaseWidget* pScene = GetEditedScene()) pScene->InitLevel(TextOf(m_pName));
          }))
        return kTaken;
      break;
    default:
      break;
  }
  return qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
}
