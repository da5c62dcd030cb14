/*
 * Runs the player selection: a list control shows the names, and m_vIds holds the matching player
 * ids at the same indices. Layout finds the list and slider, and each refresh rebuilds both from
 * the player table, so the two must be filled and cleared together. The slider runs opposite to
 * the list, so positions are converted by subtracting from the slider's maximum. Buttons log a
 * player on, open the add screen or ask about a deletion, which is handed to the message box as a
 * command string.
 */
#include "game/screens/ProfileSelectWF.h"

#include <bit>
#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "engine/gui/SliderCtrl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/util/Format.h"
#include "game/screens/ClickControl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/LabelCtrl.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/shell/MessageBoxStyle.h"
#include "game/shell/Middle.h"
#include "engine/platform/api/Keys.h"

namespace {

constexpr int kRowAlign = qel::kAlignCenter | qel::kAlignMiddle;
constexpr const char* kDeleteCommand = "delete,%s,%s";  // deleted player, player logged on instead

// Uses g_pMiddle unchecked: OnClicked has already returned when it is null.
void ShowError(const char* pKey) {
  g_pMiddle->ShowMessageBox(kBoxIconError | kBoxButtonOk, qel::GetLocaleString(pKey), "profile_select",
                            nullptr);
}

bool IsControl(const qel::cWindow* pWindow, uint32_t uControl, const char* pName) {
  return static_cast<int>(uControl) == pWindow->GetControlIndex(pName);
}

}  // namespace

int cProfileSelectWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive() && Handle(pWindow, iMessage, uParam, uData)) return 1;
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}

int cProfileSelectWF::Handle(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  // Layout has to come before the slider check, since it is what sets the pointers.
  if (iMessage == qel::kMsgLaidOut) return OnLaidOut(pWindow);
  // OnLaidOut sets the list and the slider together or clears both, so this one check covers the
  // list as well.
  if (!m_pSlider) return 0;
  switch (iMessage) {
    case qel::kMsgUpdateCursor:
      OnRefresh(pWindow);
      break;
    case qel::kMsgKeyDown:
      if (uParam == qel::kKeyEnter || uParam == qel::kKeyEscape) ClickControl(pWindow, "btOk");
      break;
    case qel::kMsgLeftUp:
      // A real button release is filtered out first, because the line below reads uParam as the
      // raw bits of a float.
      if (qel::IsButtonRelease(iMessage, uParam)) break;
      // With a maximum of 240 and the slider at 240, an amount of 48 moves it to 192, and
      // ScrollToSlider sets the list to 240 - 192 = 48.
      m_pSlider->SetValue(m_pSlider->GetValue() - std::bit_cast<float>(uParam));
      ScrollToSlider();
      break;
    case qel::kMsgSliderMoved:
      // Here uParam is a whole number, not float bits; the cast through int keeps a negative
      // position negative.
      if (static_cast<int>(uData) == m_pSlider->GetId())
        m_pList->SetScroll(m_pSlider->GetMax() - static_cast<float>(static_cast<int>(uParam)));
      break;
    case qel::kMsgClicked:
      OnClicked(pWindow, uData);
      break;
    default:
      break;
  }
  return 0;
}

int cProfileSelectWF::OnLaidOut(qel::cWindow* pWindow) {
  m_pList = dynamic_cast<cSmoothListCtrl*>(GetControl(pWindow, "lstProfile"));
  m_pSlider = dynamic_cast<qel::cSliderCtrl*>(GetControl(pWindow, "slProfile"));
  if (!m_pList || !m_pSlider) {
    // One control without the other is of no use, so both are dropped, which makes Handle pass
    // over later messages.
    m_pList = nullptr;
    m_pSlider = nullptr;
    return Block(pWindow, "List or Slider not found");
  }
  return 0;
}

void cProfileSelectWF::OnRefresh(qel::cWindow* pWindow) {
  // Emptied before the check for g_pMiddle, so ids and rows stay in step even when there is
  // nothing to fill them from.
  m_vIds.clear();
  m_pList->Clear();
  if (!g_pMiddle) return;
  const cPlayer* pActive = g_pMiddle->GetProfiles().GetActivePlayer();
  for (const auto& [sId, sName] : g_pMiddle->GetProfiles().GetPlayers()) {
    // The id count before the push is the index of the new row, which keeps row and id at the same
    // position.
    const int iRow = static_cast<int>(m_vIds.size());
    m_vIds.push_back(sId);
    m_pList->AddCheckItem(iRow, sName, kProfileRowHeight, kRowAlign);
    if (pActive && pActive->GetId() == sId) {
      m_pList->SetSelected(iRow, true, false);
      m_pList->EnsureVisible(iRow);
    }
  }
  // The range can be set just after the rows are in, as it comes from their total height, and
  // before the value, which is measured from the new maximum. A list at scroll 0 puts the slider
  // at its maximum.
  m_pSlider->SetMinMax(0.0f, m_pList->GetMaxScroll());
  m_pSlider->SetValue(m_pSlider->GetMax() - m_pList->GetScroll());
  // With no players there is nothing to select, so the add screen opens as if its button had been
  // clicked.
  if (m_vIds.empty()) ClickControl(pWindow, "btAdd");
}

void cProfileSelectWF::OnClicked(qel::cWindow* pWindow, uint32_t uControl) {
  if (!g_pMiddle) return;
  const int iRows = static_cast<int>(m_vIds.size());
  if (IsControl(pWindow, uControl, "btAdd")) {
    // With 14 players one more may be added; with 15 the error is shown.
    if (iRows < kMaxPlayerCount)
      g_pMiddle->ShowWindow("profile_add", kMenuShowMode);
    else
      ShowError("ErrorMaxPlayerCount");
  } else if (IsControl(pWindow, uControl, "btDelete")) {
    // AskDelete needs a second player to log on in place of the deleted one, so a single player
    // cannot be deleted.
    if (iRows < 2)
      ShowError("ErrorOnePlayer");
    else
      AskDelete();
  } else if (IsControl(pWindow, uControl, "btOk")) {
    const int iRow = m_pList->FindSelected(0);
    if (iRow >= iRows) return;
    g_pMiddle->LogonPlayer(m_vIds[iRow]);
    g_pMiddle->ShowWindow("menu", kMenuShowMode);
  }
}

void cProfileSelectWF::AskDelete() {
  const int iRow = m_pList->FindSelected(0);
  if (iRow >= static_cast<int>(m_vIds.size())) return;
  // The row above takes over, or row 1 when the first is deleted: deleting row 3 names row 2,
  // deleting row 0 names row 1.
  const int iNeighbour = iRow == 0 ? 1 : iRow - 1;
  const std::string sText =
      qel::FormatString(qel::GetLocaleString("ConfirmDeletePlayer"), m_pList->GetItemName(iRow));
  // Nothing is deleted here. The command carries ids, not names, with the player to delete first
  // and its replacement second.
  g_pMiddle->ShowMessageBox(kBoxIconQuestion | kBoxButtonsYesNo, sText,
                            qel::FormatString(kDeleteCommand, m_vIds[iRow], m_vIds[iNeighbour]), nullptr);
}

void cProfileSelectWF::ScrollToSlider() {
  m_pList->SetScroll(m_pSlider->GetMax() - m_pSlider->GetValue());
}
