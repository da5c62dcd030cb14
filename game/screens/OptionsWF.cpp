#include "game/screens/OptionsWF.h"

#include <memory>

#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/SliderCtrl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/screens/EscapeWF.h"
#include "game/screens/MainWF.h"
#include "game/screens/ScreenPause.h"
#include "game/screens/ShowScreen.h"
#include "game/shell/Middle.h"
#include "game/shell/Settings.h"
#include "engine/platform/api/Keys.h"

namespace {

constexpr const char* kPreviewSample = "typing";  // played while the sound volume is dragged

template <class tCtrl>
tCtrl* Find(const qel::cWindow* pWindow, const char* pName) {
  return dynamic_cast<tCtrl*>(GetControl(pWindow, pName));
}

bool IsFullscreen() { return qel::g_pShell && qel::g_pShell->IsFullscreen(); }

void OnChecked(const qel::cWindow* pWindow, uint32_t uState, uint32_t uControl) {
  if (IsControl(pWindow, uControl, "cbWindowed"))
    qel::cGame::SetFullscreen(uState != 0);
  else if (IsControl(pWindow, uControl, "cbHints") && qel::g_pGame)
    qel::g_pGame->SetShowTips(uState == 1);
}

void SetVolume(const qel::cSliderCtrl* pSlider, int iKind) {
  if (pSlider && qel::g_pSoundManager) qel::g_pSoundManager->SetVolume(pSlider->GetValue(), iKind);
}

// The screens that open the options and the show mode each gets back with.
struct tOpener {
  const char* m_pName;
  int m_iMode;
};
constexpr tOpener kOpeners[] = {
    {"menu", kMenuShowMode},  {"escape", kLevelShowMode}, {"map", kMenuShowMode},
    {"shop0", kMenuShowMode}, {"shop1", kMenuShowMode},   {"shop2", kMenuShowMode},
};

// The opener on show (it is fading out while the options come up); empty when none is.
std::string FindOpener() {
  if (!qel::g_pGUI) return {};
  for (const tOpener& opener : kOpeners)
    if (qel::g_pGUI->IsWindowShown(opener.m_pName)) return opener.m_pName;
  return {};
}

int OpenerMode(const std::string& sOpener) {
  for (const tOpener& opener : kOpeners)
    if (sOpener == opener.m_pName) return opener.m_iMode;
  return kMenuShowMode;
}

// Without a known opener: the pause menu only over a level being played, else the main menu.
std::string FallbackScreen() {
  const bool bLevel = qel::g_pGame && qel::g_pGame->GetFocusedWidget() &&
                      qel::g_pGame->GetFocusedWidget()->GetName() == "level";
  return bLevel ? "escape" : "menu";
}

}  // namespace

// A click on one of the three buttons that leave the options: true when it was one of them.
bool cOptionsWF::OnClicked(const qel::cWindow* pWindow, uint32_t uControl) {
  const int iMode = g_pMiddle ? g_pMiddle->GetShowMode() : kMenuShowMode;
  if (IsControl(pWindow, uControl, "btBack")) {
    const std::string sBack = m_sOpener.empty() ? FallbackScreen() : m_sOpener;
    if (g_pMiddle) g_pMiddle->ShowWindow(sBack, OpenerMode(sBack));
  } else if (IsControl(pWindow, uControl, "btLang")) {
    ShowExistingScreen("locale", iMode);
  } else if (IsControl(pWindow, uControl, "btCredits")) {
    if (g_pMiddle) g_pMiddle->ShowWindow("credits", iMode);
  } else {
    return false;
  }
  return true;
}

void cOptionsWF::ShowSettings() {
  if (m_pSound) m_pSound->SetValue(OutputVolume(qel::kGlobalVolumeSamples));
  if (m_pMusic) m_pMusic->SetValue(OutputVolume(qel::kGlobalVolumeMusic));
  if (m_pWindowed) m_pWindowed->SetTicked(IsFullscreen());
  if (m_pHints) m_pHints->SetTicked(qel::g_pGame && qel::g_pGame->GetShowTips());
}

void cOptionsWF::OnSlider(const qel::cWindow* pWindow, uint32_t uControl) {
  if (IsControl(pWindow, uControl, "slSound")) {
    // Made on the first drag, so that a game without the sample starts without a warning.
    if (!m_pPreview) m_pPreview = std::make_unique<qel::cSound>(kPreviewSample);
    if (!m_pPreview->IsPlaying()) m_pPreview->Play(true);
    SetVolume(m_pSound, qel::kVolumeSamples);
  } else if (IsControl(pWindow, uControl, "slMusic")) {
    SetVolume(m_pMusic, qel::kVolumeMusic);
  }
}

cOptionsWF::cOptionsWF() = default;
cOptionsWF::~cOptionsWF() = default;

int cOptionsWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (iMessage == qel::kMsgGuiDestroyed) {
    m_pSound = m_pMusic = nullptr;
    m_pWindowed = m_pHints = nullptr;
    m_pPreview.reset();
  }
  // A show also takes back a fade-out under way (the window shown again while it was closing), so
  // the pause it lowered is held again.
  if (IsActive() || iMessage == qel::kMsgShown) {
    switch (iMessage) {
      case qel::kMsgLaidOut:
        m_pSound = Find<qel::cSliderCtrl>(pWindow, "slSound");
        m_pMusic = Find<qel::cSliderCtrl>(pWindow, "slMusic");
        m_pWindowed = Find<qel::cCheckBoxSysCtrl>(pWindow, "cbWindowed");
        m_pHints = Find<qel::cCheckBoxSysCtrl>(pWindow, "cbHints");
        break;
      case qel::kMsgShown:
        // Shown again while open, the options keep the screen they came from.
        if (const std::string sOpener = FindOpener(); !sOpener.empty()) m_sOpener = sOpener;
        RaiseScreenPause();
        ShowSettings();
        break;
      case qel::kMsgHideRequest:
        LowerScreenPause();
        break;
      case qel::kMsgKeyDown:
        if (uParam == qel::kKeyEscape) ClickControl(pWindow, "btBack");
        break;
      case qel::kMsgCheckToggled:
        OnChecked(pWindow, uParam, uData);
        break;
      case qel::kMsgSliderMoved:
        OnSlider(pWindow, uData);
        break;
      case qel::kMsgClicked:
        if (OnClicked(pWindow, uData)) return 1;
        break;
      default:
        break;
    }
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}
