// The application object's side of the message box: filling and showing it, and carrying out its
// command once it has closed.
#include <string>

#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/util/Log.h"
#include "engine/util/StringUtil.h"
#include "game/shell/MessageBox.h"
#include "game/shell/MessageBoxAction.h"
#include "game/shell/MessageBoxStyle.h"
#include "game/shell/Middle.h"
#include "game/shell/Player.h"
#include "game/shell/Profiles.h"

namespace {

constexpr const char* kSender = "cMiddle";
constexpr const char* kMessageBoxWindow = "messagebox";
constexpr const char* kNoticeCommand = "notice";  // a box that only tells: closing it does nothing more

}  // namespace

namespace {

struct tBoxIcon {
  int m_iIcon;  // the icon byte of a style
  const char* m_pSprite;
  const char* m_pTitle;  // locale key
};

constexpr tBoxIcon kBoxIcons[] = {
    {kBoxIconError, "icon_error", "MessageTitleError"},
    {kBoxIconInfo, "icon_info", "MessageTitleInfo"},
    {kBoxIconWarning, "icon_warning", "MessageTitleWarning"},
    {kBoxIconQuestion, "icon_question", "MessageTitleQuestion"},
};

// Compares only the icon bits, so button bits in the same style do not disturb the match. The
// result points into the constant table and is null when no row fits.
const tBoxIcon* FindBoxIcon(int iStyle) {
  for (const tBoxIcon& icon : kBoxIcons)
    if ((iStyle & kBoxIconMask) == icon.m_iIcon) return &icon;
  return nullptr;
}

}  // namespace

// Gives an empty string, not null, for an unknown icon, because ShowMessageBox builds a
// std::string from the result.
const char* MessageBoxIcon(int iStyle) {
  const tBoxIcon* pIcon = FindBoxIcon(iStyle);
  return pIcon ? pIcon->m_pSprite : "";
}

const char* MessageBoxTitle(int iStyle) {
  const tBoxIcon* pIcon = FindBoxIcon(iStyle);
  return pIcon ? pIcon->m_pTitle : "";
}

// An empty second label means a box with one button. For unknown button bits both outputs are left
// untouched, so they may be read only after a true result.
bool MessageBoxButtons(int iStyle, const char*& pFirst, const char*& pSecond) {
  switch (iStyle & kBoxButtonMask) {
    case kBoxButtonOk:
      pFirst = "Ok", pSecond = "";
      return true;
    case kBoxButtonsOkCancel:
      pFirst = "Ok", pSecond = "Cancel";
      return true;
    case kBoxButtonsYesNo:
      pFirst = "Yes", pSecond = "No";
      return true;
    default:
      return false;
  }
}

bool cMiddle::ShowMessageBox(int iStyle, const std::string& sText, const std::string& sCommand,
                             MessageBoxAction* pAction) {
  if (!m_pMessageBoxWF) {
    qel::LogWarning(kSender, "No message box for '%s'", sText);
    // The caller gave up the action with the call, so it must be freed here even though no box can
    // take it.
    delete pAction;
    return false;
  }
  cMessageBox& box = *m_pMessageBoxWF;
  box.SetAction(pAction);
  const char* pTitle = MessageBoxTitle(iStyle);
  // The title is looked up only when the style has one; otherwise the box gets an empty title.
  box.SetText(sText, *pTitle ? qel::GetLocaleString(pTitle) : std::string());
  const std::string sIcon = MessageBoxIcon(iStyle);
  box.SetIcon(sIcon, sIcon);
  const char* pFirst = nullptr;
  const char* pSecond = nullptr;
  if (MessageBoxButtons(iStyle, pFirst, pSecond))
    box.SetButtons(qel::GetLocaleString(pFirst), *pSecond ? qel::GetLocaleString(pSecond) : std::string());
  box.SetCommand(sCommand);
  // Set before ShowWindow, which reads the flag to raise an open notice. A later box with another
  // command clears it again.
  m_bNoticeOpen = sCommand == kNoticeCommand;
  return ShowWindow(kMessageBoxWindow, kMenuShowMode);
}

// OnWindowRemoved has no branch for the notice command, so closing the box only clears
// m_bNoticeOpen.
bool cMiddle::ShowNotice(const std::string& sText) {
  return ShowMessageBox(kBoxIconError | kBoxButtonOk, sText, kNoticeCommand, nullptr);
}

void cMiddle::OnWindowRemoved(const std::string& sName) {
  if (sName != kMessageBoxWindow || !m_pMessageBoxWF) return;
  const cMessageBox& box = *m_pMessageBoxWF;
  // Only the first comma splits. With "delete,7,3" the kind is "delete" and the data "7,3", which
  // the delete branch splits again into 7, the player to delete, and 3, the one to log on.
  const auto [sKind, sData] = qel::SplitStringOnce(box.GetCommand(), ",");
  const bool bFirst = box.GetAnswer() == kAnswerFirst;
  // Cleared before the branches below, since they call ShowWindow, which would otherwise raise the
  // box that has just closed.
  m_bNoticeOpen = false;
  if (sKind == "delete") {
    // The other player is logged on first, so the active player is never the one deleted.
    if (bFirst) {
      const auto [sDeleted, sLogon] = qel::SplitStringOnce(sData, ",");
      LogonPlayer(sLogon);
      DeletePlayer(sDeleted);
    }
    // Shown after either answer, so a refusal also leads back to the player list.
    ShowWindow("profile_select", kMenuShowMode);
  } else if (sKind == "profile_select" || sKind == "profile_new" || sKind == "profile_add") {
    ShowWindow(sKind, kMenuShowMode);
  } else if (sKind == kCorruptedProfileCommand) {
    // The notice counts as seen once the box has closed, whichever button was used.
    if (cPlayer* pPlayer = m_Profiles.GetActivePlayer()) pPlayer->DamageNoticeSeen();
    if (qel::g_pGame) qel::g_pGame->SetFocus("map");
  } else if (sKind == "level_restart_confirmation" || sKind == "level_leaving_confirmation") {
    // Any answer but the first returns to the level window; the stored action runs only on the
    // first.
    if (!bFirst)
      ShowWindow("level", kLevelShowMode);
    else if (MessageBoxAction* pAction = box.GetAction())
      pAction->Execute();
  } else if (sKind == "exit_game") {
    if (!bFirst)
      ShowWindow("menu", kMenuShowMode);
    else if (qel::g_pGame)
      qel::g_pGame->ExecCommand("exit");
  }
}

// Passes no command, so unlike ShowNotice it does not set m_bNoticeOpen, and a screen shown
// afterwards asks this box to hide.
void cMiddle::ShowEditorSaveFailure() {
  qel::LogError(kSender, "The editor's save did not write every file");
  ShowMessageBox(kBoxIconError | kBoxButtonOk, qel::GetLocaleString("EditorSaveFailed"), std::string(),
                 nullptr);
}
