/*
 * Runs the main menu: the layout looks up most controls into s_Controls, a show adds the hint
 * controls, and later messages work on that shared set. The play buttons end in StartGameMode,
 * which loads the profile for the mode and goes to the map only when the profile and the world map
 * allow it. The game object holds the last mode, the arrows change it, and the mode picture is set
 * from it again after a layout, a show or a click.
 */
#include "game/screens/MainPXWF.h"

#include <memory>
#include <string>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/render/Device.h"
#include "engine/render/Texture.h"
#include "engine/script/Script.h"
#include "engine/util/Log.h"
#include "game/scene/Camera.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ControlName.h"
#include "game/screens/ShowScreen.h"
#include "game/shell/Middle.h"
#include "game/shell/Player.h"
#include "game/shell/ProfileValue.h"

namespace {

constexpr const char* kSender = "cMainPXWF";
constexpr const char* kNoWorldMapText = "ErrorNoWorldMap";  // the notice of a start without a world map
constexpr const char* kLastModeGlobal = "lastMode";
constexpr const char* kBackdropTexture = "menu_back";  // the picture the window stretches over the screen
constexpr const char* kExtraUnlockedKey = "extra_unlocked";
constexpr int kExtraUnlocked = 1;  // the only value of the key that unlocks the extra campaign
constexpr int kLoadedProfile = 0;  // results of cPlayer::Load that start play without a box
constexpr int kNoProfileYet = 2;

struct tModeControls {
  const char* m_pStartButton;
  const char* m_pImage;
  const char* m_pHint;  // locale key
};

// The row's index is the mode number that StartGameMode, SetLastMode and SwitchMode take, so the
// order of the rows matters.
constexpr tModeControls kGameModes[kGameModeCount] = {
    {"btStartNormal", "mode_normal", "single_mode_hint"},
    {"btStartMulti", "mode_multiclick", "multi_mode_hint"},
    {"btStartRelax", "mode_relax", "relax_mode_hint"},
};

struct tMenuControls {
  qel::cCtrl* m_pLogo = nullptr;
  qel::cCtrl* m_pProfileLabel = nullptr;
  qel::cCtrl* m_pProfileLink = nullptr;
  qel::cCtrl* m_pPlayExtra = nullptr;
  qel::cCtrl* m_pDogEyes = nullptr;
  qel::cCtrl* m_pLock = nullptr;
  qel::cCtrl* m_apModeImages[kGameModeCount] = {};
  qel::cCtrl* m_pHintFrame = nullptr;
  qel::cCtrl* m_pHintText = nullptr;
};

// The pointers belong to the GUI and are null until looked up, or when the window has no such
// control; the functions here test them before use.
tMenuControls s_Controls;
int s_iBlinkCounter = 0;  // fixed steps since the dog's eyes last opened or closed

void ShowControl(qel::cCtrl* pCtrl, bool bShow) {
  if (pCtrl) pCtrl->Show(bShow);
}

int LastMode() { return qel::g_pGame ? qel::g_pGame->GetLastMode() : kDefaultLastMode; }

cPlayer* ActivePlayer() { return g_pMiddle ? g_pMiddle->GetProfiles().GetActivePlayer() : nullptr; }

// Without an active player the answer is kLoadedProfile, so StartGameMode is not held up by a load
// that never took place.
int LoadProfile(int iMode) {
  cPlayer* pPlayer = ActivePlayer();
  return pPlayer ? pPlayer->SwitchMode(iMode) : kLoadedProfile;
}

void ShowModeInView() {
  for (int i = 0; i < kGameModeCount; ++i) ShowControl(s_Controls.m_apModeImages[i], i == LastMode());
}

// The button and the lock picture follow one test, so they agree. The value comes from the
// profile, so both callers run LoadProfile first.
void ApplyExtraLock() {
  const bool bUnlocked = GetProfileValue(kExtraUnlockedKey).AsInt() == kExtraUnlocked;
  if (s_Controls.m_pPlayExtra) s_Controls.m_pPlayExtra->Enable(bUnlocked);
  ShowControl(s_Controls.m_pLock, !bUnlocked);
}

void LookUpControls(const qel::cWindow* pWindow) {
  s_Controls.m_pLogo = GetControl(pWindow, "logo");
  s_Controls.m_pProfileLabel = GetControl(pWindow, "lbProfile");
  s_Controls.m_pProfileLink = GetControl(pWindow, "btProfile");
  s_Controls.m_pPlayExtra = GetControl(pWindow, "btStartPlayExtra");
  s_Controls.m_pDogEyes = GetControl(pWindow, "dog_eyes");
  s_Controls.m_pLock = GetControl(pWindow, "lock");
  for (int i = 0; i < kGameModeCount; ++i)
    s_Controls.m_apModeImages[i] = GetControl(pWindow, kGameModes[i].m_pImage);
}

// The profile label and its link side by side, centred on the screen by their text widths.
void CentreProfileLine() {
  auto* pLabel = dynamic_cast<qel::cLabelCtrl*>(s_Controls.m_pProfileLabel);
  auto* pLink = dynamic_cast<qel::cLabelCtrl*>(s_Controls.m_pProfileLink);
  if (!pLabel || !pLink) return;
  const float fLabelWidth = pLabel->GetTextArea().m_fWidth;
  const float fLinkWidth = pLink->GetTextArea().m_fWidth;
  // On a screen 1024 wide, with a gap of 10 and texts 120 and 80 wide, the line takes 210 and
  // starts at 407; the link then starts at 537 and ends at 617, which leaves 407 on the right as
  // well.
  const float fX = (kScreenWidth - (fLabelWidth + kProfileGap + fLinkWidth)) / 2;
  const qel::tCtrlRect rcLabel = pLabel->GetRect();
  const qel::tCtrlRect rcLink = pLink->GetRect();
  pLabel->SetRect({fX, rcLabel.m_fY, fLabelWidth, rcLabel.m_fHeight}, 0);
  pLink->SetRect({fX + fLabelWidth + kProfileGap, rcLink.m_fY, fLinkWidth, rcLink.m_fHeight}, 0);
}

void BlinkDogEyes() {
  qel::cCtrl* pEyes = s_Controls.m_pDogEyes;
  if (!pEyes) return;
  ++s_iBlinkCounter;
  const bool bOpen = pEyes->TestFlags(qel::kCtrlVisible);
  // The limit depends on whether the eyes are visible now. The counter has to pass it: with a
  // limit of 3 the change comes on the fourth update.
  if (s_iBlinkCounter > (bOpen ? kEyesShownSteps : kEyesHiddenSteps)) {
    s_iBlinkCounter = 0;
    pEyes->Show(!bOpen);
  }
}

// A mode's start button and its picture give the same hint. A control that matches nothing leaves
// the key empty, which hides the text and its frame.
void ShowHint(const qel::cWindow* pWindow, uint32_t uControl) {
  std::string sKey;
  for (const tModeControls& mode : kGameModes) {
    if (IsControl(pWindow, uControl, mode.m_pStartButton) || IsControl(pWindow, uControl, mode.m_pImage))
      sKey = mode.m_pHint;
  }
  if (IsControl(pWindow, uControl, "lock")) sKey = "extra_lock_hint";
  if (!sKey.empty() && s_Controls.m_pHintText) s_Controls.m_pHintText->SetText(qel::GetLocaleString(sKey), 0);
  ShowControl(s_Controls.m_pHintText, !sKey.empty());
  ShowControl(s_Controls.m_pHintFrame, !sKey.empty());
}

void HideHint() {
  if (s_Controls.m_pHintText) s_Controls.m_pHintText->SetText("", 0);
  ShowControl(s_Controls.m_pHintText, false);
  ShowControl(s_Controls.m_pHintFrame, false);
}

// A step of the mode arrows, wrapping round the three modes.
void StepMode(int iStep) {
  if (!qel::g_pGame) return;
  // In C++ the remainder of a negative number is not positive, hence the added count: from mode 0
  // a step of -1 gives -1, then 2, and from mode 2 a step of 1 gives 0.
  const int iMode = ((LastMode() + iStep) % kGameModeCount + kGameModeCount) % kGameModeCount;
  qel::g_pGame->SetLastMode(iMode);
  // The new mode's profile has to be loaded before the lock is set, since the unlock value is read
  // from it.
  LoadProfile(iMode);
  ApplyExtraLock();
}

void ShowMenuWindow(const char* pName) { ShowExistingScreen(pName, kMenuShowMode); }

void OnClicked(const qel::cWindow* pWindow, uint32_t uControl) {
  // This and the next line run for a click on any control, before it is known which one. The last
  // mode's profile is then loaded and the extra flag is off, unless the extra button turns it on
  // again below.
  LoadProfile(LastMode());
  if (g_pMiddle) g_pMiddle->SetExtraMode(false);
  for (int i = 0; i < kGameModeCount; ++i) {
    if (IsControl(pWindow, uControl, kGameModes[i].m_pStartButton)) StartGameMode(i);
  }
  if (IsControl(pWindow, uControl, "btStartPlay")) {
    StartGameMode(LastMode());
  } else if (IsControl(pWindow, uControl, "btStartPlayExtra")) {
    // Set before the start, because StartGameMode checks the map buffer that this flag selects.
    if (g_pMiddle) g_pMiddle->SetExtraMode(true);
    StartGameMode(LastMode());
  } else if (IsControl(pWindow, uControl, "btLeftMode")) {
    StepMode(-1);
  } else if (IsControl(pWindow, uControl, "btRightMode")) {
    StepMode(1);
  } else if (IsControl(pWindow, uControl, "btAchieves")) {
    ShowMenuWindow("achieve");
  } else if (IsControl(pWindow, uControl, "btMode")) {
    ShowMenuWindow("game_mode");
  } else if (IsControl(pWindow, uControl, "more_games")) {
    if (qel::g_pGame) qel::g_pGame->ExecCommand("more_games");
  } else if (IsControl(pWindow, uControl, "btExtraConent")) {
    ShowMenuWindow("extraContent");
  }
}

void OnShown(const qel::cWindow* pWindow) {
  LoadProfile(LastMode());
  ApplyExtraLock();
  // The hint controls are looked up at the show and not at the layout; until then ShowHint and
  // HideHint find null pointers and do nothing.
  s_Controls.m_pHintFrame = GetControl(pWindow, "hint_frame");
  s_Controls.m_pHintText = GetControl(pWindow, "hint_text");
  // The eyes start hidden, and BlinkDogEyes reads that state from the control itself. Its step
  // counter is not reset here.
  ShowControl(s_Controls.m_pDogEyes, false);
  if (s_Controls.m_pLogo) s_Controls.m_pLogo->SetTexture("gui_logo", 0);
  // The backdrop fills its texture to the edges and is stretched to the window's: wrapped, its top
  // and bottom rows would blend with each other.
  if (std::shared_ptr<qel::cTexture> pBackdrop = qel::FindTexture(kBackdropTexture))
    pBackdrop->SetAddressMode(qel::kAddressClamp);
}

}  // namespace

// Passes two gates before the switch to the map: first the profile, then the world map. Each
// failure shows its own box and returns, so the player sees one at most and the menu stays.
void StartGameMode(int iMode) {
  if (!g_pMiddle) return;
  // The map buffer follows the extra-mode flag by itself (cMiddle::GetCurMapBuffer).
  const int iResult = LoadProfile(iMode);
  const cPlayer* pPlayer = ActivePlayer();
  // Results 0 and 2 go on and any other stops the start. A damage notice that is due stops it too,
  // even after a load that succeeded.
  if ((iResult != kLoadedProfile && iResult != kNoProfileYet) || (pPlayer && pPlayer->IsDamageNoticeDue())) {
    g_pMiddle->ShowMessageBox(kCorruptedProfileBoxStyle, qel::GetLocaleString(kCorruptedProfileText),
                              kCorruptedProfileCommand, nullptr);
    return;
  }
  // Without a world map there is nothing to play: the player is told, and the menu stays.
  if (g_pMiddle->GetCurMapBuffer()->GetSize() == 0) {
    qel::LogInfo(kSender, "No world map to play on: the menu stays");
    g_pMiddle->ShowNotice(qel::GetLocaleString(kNoWorldMapText));
    return;
  }
  g_pMiddle->SwitchWidget("map", "menu");
}

int cMainPXWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  // The base class handles the message first, and its result is returned whatever is done here.
  const int iResult = cMainWF::OnMessage(pWindow, iMessage, uParam, uData);
  // Done before the active test, so a menu that is not active lets go of its controls too.
  if (iMessage == qel::kMsgGuiDestroyed) s_Controls = {};  // the controls go with the GUI
  if (!IsActive()) return iResult;
  switch (iMessage) {
    case qel::kMsgLaidOut:
      // Each layout reads the script's global again, which replaces the mode the game object held
      // until then.
      if (qel::g_pGame)
        qel::g_pGame->SetLastMode(
            KnownGameModeOr(qel::cScript::GetInt(kLastModeGlobal, kDefaultLastMode), kDefaultLastMode));
      LookUpControls(pWindow);
      break;
    case qel::kMsgShown:
      OnShown(pWindow);
      break;
    case qel::kMsgUpdateCursor:
      ShowControl(s_Controls.m_pHintFrame, false);
      ShowControl(s_Controls.m_pHintText, false);
      // Measured anew at each of these messages, so the line stays centred when the text of the
      // label or the link changes.
      CentreProfileLine();
      break;
    case qel::kMsgUpdate:
      BlinkDogEyes();
      break;
    case qel::kMsgMouseEnter:
      ShowHint(pWindow, uData);
      break;
    case qel::kMsgMouseLeave:
      HideHint();
      break;
    case qel::kMsgClicked:
      // StepMode may change the last mode in here, and the refresh after the switch then shows the
      // new picture.
      OnClicked(pWindow, uData);
      break;
    default:
      return iResult;
  }
  // The last mode can change while the menu is hidden (the name prompt sets it), so a show refreshes
  // the view too.
  if (iMessage == qel::kMsgLaidOut || iMessage == qel::kMsgClicked || iMessage == qel::kMsgShown)
    ShowModeInView();
  return iResult;
}
