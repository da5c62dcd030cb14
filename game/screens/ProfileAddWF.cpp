/*
 * Drives a name-entry window that either adds a player or names the active one, and stores the
 * chosen game mode. Showing the window looks its controls up, and the refresh message then resets
 * the mode boxes and the hint. While the window is active, OnMessage offers messages to Handle
 * first, and the base class sees those that Handle answers with 0. An accepted "ok" runs through
 * Submit, which checks the trimmed name, creates or renames the player and then writes the mode.
 * Whether "cancel" was found decides between the two uses in both OnClicked and Submit.
 */
#include "game/screens/ProfileAddWF.h"

#include <string_view>

#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/EditCtrl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/util/Log.h"
#include "engine/gui/FindControl.h"
#include "game/screens/ClickControl.h"
#include "game/shell/GameMode.h"
#include "game/shell/MessageBoxStyle.h"
#include "game/shell/Middle.h"
#include "game/shell/Player.h"
#include "game/shell/ProfileValue.h"
#include "engine/platform/api/Keys.h"

namespace {

constexpr const char* kSender = "cProfileAddWF";
constexpr std::u32string_view kWrapNameCharacters =
    U"_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Punctuation a name never holds outside the "zh" locale.
constexpr std::u32string_view kRefusedNameCharacters = U"_!$%'()[],.?+-*/:@#|\\&={};<>\"\u00A3\u2116\u2022";

template <class T>
T* FindAs(const qel::cWindow* pWindow, const char* pName) {
  return dynamic_cast<T*>(GetControl(pWindow, pName));
}

// A control that was not found matches no id, so callers can pass their looked-up pointers without
// a null check.
bool IsControl(const qel::cCtrl* pCtrl, uint32_t uId) {
  return pCtrl && static_cast<uint32_t>(pCtrl->GetId()) == uId;
}

}  // namespace

// With wrapping the set is a list of what may pass, without it a list of what may not. So "_"
// passes only with wrapping, while a space or an accented letter passes only without it.
bool IsNameCharacterAccepted(uint32_t uCode, bool bCharWrap) {
  const auto code = static_cast<char32_t>(uCode);
  if (bCharWrap) return kWrapNameCharacters.find(code) != std::u32string_view::npos;
  return kRefusedNameCharacters.find(code) == std::u32string_view::npos;
}

std::string TrimPlayerName(const std::string& sName) {
  const size_t uFirst = sName.find_first_not_of(' ');
  // A name of spaces alone, or an empty one, ends here as an empty string, which Submit then
  // refuses.
  if (uFirst == std::string::npos) return {};
  // For "  Ann B " the first other character is at 2 and the last at 6, so 6 - 2 + 1 = 5
  // characters are kept: "Ann B". Inner spaces stay.
  return sName.substr(uFirst, sName.find_last_not_of(' ') - uFirst + 1);
}

void cProfileAddWF::ShowHint(bool bShow) {
  if (m_pHintFrame) m_pHintFrame->Show(bShow);
  if (m_pHintText) m_pHintText->Show(bShow);
}

// Also serves as the test for whether a control belongs to the mode group: the toggle handling in
// Handle relies on null for other controls.
const char* cProfileAddWF::ModeHintOf(uint32_t uControl) const {
  if (IsControl(m_pNormal, uControl)) return "single_mode_hint";
  if (IsControl(m_pMulti, uControl)) return "multi_mode_hint";
  if (IsControl(m_pRelax, uControl)) return "relax_mode_hint";
  return nullptr;
}

// Multi is the fallback when neither of the other boxes is ticked or found, matching the box that
// OnRefresh ticks.
int cProfileAddWF::ChosenMode() const {
  if (m_pNormal && m_pNormal->IsTicked()) return kGameModeSingle;
  if (m_pRelax && m_pRelax->IsTicked()) return kGameModeRelax;
  return kGameModeMulti;
}

int cProfileAddWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive() && Handle(pWindow, iMessage, uParam, uData)) return 1;
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}

int cProfileAddWF::Handle(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case qel::kMsgShown:
      OnShown(pWindow);
      break;
    case qel::kMsgUpdateCursor:
      OnRefresh(pWindow);
      break;
    case qel::kMsgKeyDown:
      if (uParam == qel::kKeyEscape) ClickControl(pWindow, "cancel");
      if (uParam == qel::kKeyEnter) ClickControl(pWindow, "ok");
      break;
    case qel::kMsgChar: {
      const bool bCharWrap = qel::g_pGame && qel::g_pGame->IsCharWrap();
      // The answer is inverted: 1 takes a refused character out of circulation before the base
      // class sees it, 0 lets an accepted one through.
      return IsNameCharacterAccepted(uParam, bCharWrap) ? 0 : 1;
    }
    case qel::kMsgCheckToggled:
      // Only a mode box's change moves the choice; any other box leaves it alone.
      if (!ModeHintOf(uData)) break;
      // The new state in uParam is not looked at: the toggled box ends up ticked and the other two
      // cleared, so toggling the ticked box cannot leave the group without a choice.
      for (qel::cCheckBoxSysCtrl* pBox : {m_pNormal, m_pMulti, m_pRelax})
        if (pBox) pBox->SetTicked(IsControl(pBox, uData));
      break;
    case qel::kMsgMouseEnter:
      // The pointer may enter any control, so a null hint is normal here and hides the frame and
      // text left from a mode box.
      if (m_pNormal && m_pMulti && m_pRelax && m_pHintFrame && m_pHintText) {
        const char* pHint = ModeHintOf(uData);
        if (pHint) m_pHintText->SetText(qel::GetLocaleString(pHint), 0);
        ShowHint(pHint != nullptr);
      }
      break;
    case qel::kMsgMouseLeave:
      if (m_pHintText) m_pHintText->SetText("", 0);
      ShowHint(false);
      break;
    case qel::kMsgClicked:
      OnClicked(pWindow, uData);
      break;
    default:
      break;
  }
  return 0;
}

void cProfileAddWF::OnShown(qel::cWindow* pWindow) {
  // Must be looked up anew with the rest: a null "cancel" is what marks the window as the one that
  // names the existing player.
  m_pCancel = GetControl(pWindow, "cancel");
  m_pName = FindAs<qel::cEditCtrl>(pWindow, "name");
  m_pNormal = FindAs<qel::cCheckBoxSysCtrl>(pWindow, "normal");
  m_pMulti = FindAs<qel::cCheckBoxSysCtrl>(pWindow, "multi");
  m_pRelax = FindAs<qel::cCheckBoxSysCtrl>(pWindow, "relax");
  m_pHintFrame = GetControl(pWindow, "hint_frame");
  m_pHintText = GetControl(pWindow, "hint_text");
  if (m_pName) {
    m_pName->SetText(qel::GetLocaleString("Player"), 0);
    pWindow->SetFocus(m_pName);
  }
  for (qel::cCheckBoxSysCtrl* pBox : {m_pNormal, m_pMulti, m_pRelax})
    if (pBox) pBox->SetKeepTicked(true);
}

// Puts the choice back to multi and returns the focus to the name, but leaves the typed text
// alone; the default name is set in OnShown.
void cProfileAddWF::OnRefresh(qel::cWindow* pWindow) {
  if (m_pNormal) m_pNormal->SetTicked(false);
  if (m_pMulti) m_pMulti->SetTicked(true);
  if (m_pRelax) m_pRelax->SetTicked(false);
  if (m_pName) pWindow->SetFocus(m_pName);
  ShowHint(false);
}

void cProfileAddWF::OnClicked(qel::cWindow* pWindow, uint32_t uControl) {
  const bool bAdding = m_pCancel != nullptr;
  // A refused name keeps the window open. A click on another control skips Submit, so nothing is
  // created, renamed or stored on that way out.
  if (static_cast<int>(uControl) == pWindow->GetControlIndex("ok") && !Submit()) return;
  // When adding, "ok" and "cancel" both lead back to the player selection; naming the existing
  // player leads to the menu.
  if (g_pMiddle) g_pMiddle->ShowWindow(bAdding ? "profile_select" : "menu", kMenuShowMode);
}

bool cProfileAddWF::Submit() {
  if (!g_pMiddle) return false;
  const bool bAdding = m_pCancel != nullptr;
  const std::string sName = TrimPlayerName(m_pName ? m_pName->GetEditText() : std::string());
  const char* pError = nullptr;
  // The empty name is sorted out first, so the search for an existing player runs on a real name.
  // A non-empty id from that search means the name is taken.
  if (sName.empty())
    pError = "ErrorEmptyPlayerName";
  else if (!g_pMiddle->FindPlayerId(sName).empty())
    pError = "ErrorPlayerExist";
  if (pError) {
    g_pMiddle->ShowMessageBox(kBoxIconError | kBoxButtonOk, qel::GetLocaleString(pError),
                              bAdding ? "profile_add" : "profile_new", nullptr);
    return false;
  }
  if (bAdding) {
    const std::string sId = g_pMiddle->NewPlayer(sName, "");
    // Without a new id a logon would make a fresh nameless player instead.
    if (sId.empty()) {
      qel::LogWarning(kSender, "No player could be made for '%s'", sName);
      // True lets OnClicked leave the screen, while the mode steps below are skipped and the
      // stored mode stays as it was.
      return true;
    }
    // The logon has to come before the mode steps below, which work on whichever player is active.
    g_pMiddle->LogonPlayer(sId);
  } else if (cPlayer* pActive = g_pMiddle->GetProfiles().GetActivePlayer()) {
    // Writes the name in place in the profile table; the player's id does not change and no logon
    // is needed.
    g_pMiddle->GetProfiles().NameOf(pActive->GetId()) = sName;
  }
  // The mode chosen is the one the menu shows and plays, with the player's profile of it in memory.
  const int iMode = ChosenMode();
  if (qel::g_pGame) qel::g_pGame->SetLastMode(iMode);
  if (cPlayer* pActive = g_pMiddle->GetProfiles().GetActivePlayer()) pActive->SwitchMode(iMode);
  GetProfileValue("game_mode").SetString(GetGameModeText(iMode));
  return true;
}
