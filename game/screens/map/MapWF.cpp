/*
 * Drives the map's window from its messages. Layout finds the two arrows; showing the window finds
 * the other controls, picks at most one hint and plays the star reward; each update moves the
 * arrows by what g_pMapWidget says about scrolling. Keys are turned into clicks on the buttons,
 * and clicks are passed on to g_pMiddle. The controls are kept as plain pointers that may be null,
 * so they are tested before use.
 */
#include "game/screens/map/MapWF.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/sound/Sound.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/screens/MessageBoxWF.h"
#include "game/screens/map/MapWidget.h"
#include "game/shell/LevelResults.h"
#include "game/shell/Middle.h"
#include "game/shell/ProfileValue.h"
#include "engine/util/MathConstants.h"
#include "engine/platform/api/Keys.h"

namespace {

constexpr float kArrowSpeed = 100.0f;  // units per second of the slide
constexpr float kArrowOut = 70.0f;     // units an arrow rests out of place
constexpr float kWiggle = 10.0f;       // units
constexpr float kWiggleRate = 5.0f;    // radians per second
constexpr float kStarFlightSeconds = 2.0f;
constexpr float kStarFlightSwell = 1.6f;
constexpr float kStarFlightTurn = 2.0f * qel::kFullTurn;

// One arrow's slide and wiggle; fSide is -1 for the left arrow and +1 for the right one.
void SlideArrow(cMapWF::tArrow& arrow, bool bCanScroll, float fSide, float fSeconds) {
  const float d = kArrowSpeed * fSeconds;
  // The slide carries the sign of the side: the left arrow waits at -70 and the right one at 70.
  // At 100 units a second the way in takes 0.7 seconds, and the wiggle starts only once the arrow
  // is in place, with both arrows first moving inwards.
  if (bCanScroll) {
    arrow.m_fSlide -= fSide * d;
    if (arrow.m_fSlide * fSide <= 0.0f) {
      arrow.m_fSlide = 0.0f;
      arrow.m_fPhase -= fSide * kWiggleRate * fSeconds;
      if (std::fabs(arrow.m_fPhase) > qel::kFullTurn) arrow.m_fPhase = 0.0f;
      arrow.m_fWiggle = std::sin(arrow.m_fPhase) * kWiggle;
    }
  } else {
    arrow.m_fSlide += fSide * d;
    // The wiggle left from before counts towards the 70 units, and the phase is cleared so that
    // the next wiggle starts from the middle.
    if ((arrow.m_fWiggle + arrow.m_fSlide) * fSide > kArrowOut) {
      arrow.m_fSlide = fSide * kArrowOut - arrow.m_fWiggle;
      arrow.m_fPhase = 0.0f;
      arrow.m_fWiggle = 0.0f;
    }
  }
}

void Brighten(cMapWF::tArrow& arrow, bool bScrolling, float fSeconds) {
  // From 0.8 full brightness is reached in a tenth of a second and lost again in a fifth.
  arrow.m_fBrightness =
      std::clamp(arrow.m_fBrightness + (bScrolling ? 2.0f * fSeconds : -fSeconds), 0.8f, 1.0f);
}

void PlaceArrow(qel::cCtrl* pArrow, const cMapWF::tArrow& arrow) {
  if (!pArrow) return;
  pArrow->SetOffset(arrow.m_fWiggle + arrow.m_fSlide, 0.0f);
  pArrow->SetColor(arrow.m_fBrightness, arrow.m_fBrightness, arrow.m_fBrightness, 0);
}

void OnClicked(const qel::cWindow* pWindow, uint32_t uControl) {
  if (!g_pMiddle) return;
  if (IsControl(pWindow, uControl, "play"))
    g_pMiddle->PlayCurrentLevel(kMapWidgetName);
  else if (IsControl(pWindow, uControl, "back"))
    g_pMiddle->SwitchWidget("menu", kMapWidgetName);
  else if (IsControl(pWindow, uControl, "shop0"))
    g_pMiddle->ShowWindow("shop0", kMenuShowMode);
  else if (IsControl(pWindow, uControl, "btOptions"))
    g_pMiddle->ShowWindow("options", kMenuShowMode);
}

// A flag of the profile that is set once, the moment its hint is shown.
bool TakeFirstTime(const char* pKey) {
  if (GetProfileValue(pKey).AsBool()) return false;
  GetProfileValue(pKey).SetBool(true);
  return true;
}

}  // namespace

void cMapWF::ShowHint(bool bShow, bool bIcon) {
  // Frame and text are needed together, while the icon may be missing.
  if (!m_pHintFrame || !m_pHintText) return;
  m_pHintFrame->Show(bShow);
  m_pHintText->Show(bShow);
  if (m_pHintIcon) m_pHintIcon->Show(bShow && bIcon);
}

void cMapWF::Refresh(qel::cWindow* pWindow) {
  m_pCoin = GetControl(pWindow, "map_coin");
  m_pHintFrame = GetControl(pWindow, "hint_frame");
  m_pHintText = GetControl(pWindow, "hint_text");
  m_pHintIcon = GetControl(pWindow, "hint_icon");
  ShowHint(false, false);
  // Both controls are required before a flag is touched, so that no hint is marked as seen without
  // being shown. The first hint takes precedence: a player who already has 9 stars gets the second
  // one the next time the window is shown.
  const bool bHint = m_pHintFrame && m_pHintText;
  if (bHint && !GetProfileValue("shopFirstTime").AsBool()) {
    TakeFirstTime("shopFirstTime");
    m_pHintText->SetText(qel::GetLocaleString("shopFirstTime"), 0);
    ShowHint(true, false);
    qel::PlaySoundOnce("respawn");
  } else if (bHint && !GetProfileValue("wasShopFirstTimeBuying").AsBool() &&
             GetTotalStars() >= kShopHintStars) {
    TakeFirstTime("wasShopFirstTimeBuying");
    m_pHintText->SetText(qel::GetLocaleString("wasShopFirstTimeBuying"), 0);
    ShowHint(true, true);
    qel::PlaySoundOnce("man_joy0");
  }
  if (g_pMiddle && g_pMiddle->GetStarsGained() > 0) {
    if (m_pCoin && g_pMapWidget) {
      const qel::tCtrlRect r = m_pCoin->GetRect();
      const float x = r.m_fX + r.m_fWidth * 0.5f, y = r.m_fY + r.m_fHeight * 0.5f;
      // Start and end are the same point, the middle of the coin, so the star turns twice and
      // swells there for two seconds without travelling.
      g_pMapWidget->GetStarFlight().Start("map_star", kStarFlightTurn, x, y, x, y, kStarFlightSeconds,
                                          kStarFlightSwell);
    }
    qel::PlaySoundOnce("res_income");
  }
  // Cleared whether or not a coin was found, so that showing the window again does not repeat the
  // reward.
  if (g_pMiddle) g_pMiddle->SetStarsGained(0);
}

void cMapWF::UpdateArrows(float fSeconds) {
  const bool bLeft = g_pMapWidget && g_pMapWidget->CanScrollLeft();
  const bool bRight = g_pMapWidget && g_pMapWidget->CanScrollRight();
  SlideArrow(m_Left, bLeft, -1.0f, fSeconds);
  SlideArrow(m_Right, bRight, 1.0f, fSeconds);
  // bLeft is false without a map widget, which keeps the null pointer from being used; the same
  // holds for bRight.
  Brighten(m_Left, bLeft && g_pMapWidget->IsScrollingLeft(), fSeconds);
  Brighten(m_Right, bRight && g_pMapWidget->IsScrollingRight(), fSeconds);
  PlaceArrow(m_pLeft, m_Left);
  PlaceArrow(m_pRight, m_Right);
}

int cMapWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  // A press or a key hides a hint whatever the window is doing.
  if (iMessage == qel::kMsgLeftDown || iMessage == qel::kMsgKeyDown) ShowHint(false, false);
  if (IsActive()) {
    switch (iMessage) {
      case qel::kMsgLaidOut:
        m_pLeft = GetControl(pWindow, "left");
        m_pRight = GetControl(pWindow, "right");
        break;
      case qel::kMsgShown:
        Refresh(pWindow);
        break;
      case qel::kMsgUpdate:
        // The parameter is in milliseconds: 16 gives 0.016 seconds.
        UpdateArrows(static_cast<float>(uParam) / 1000.0f);
        break;
      case qel::kMsgKeyDown:
        if (uParam == qel::kKeyEnter || uParam == qel::kKeySpace)
          ClickControl(pWindow, "play");
        else if (uParam == qel::kKeyEscape)
          ClickControl(pWindow, "back");
        break;
      case qel::kMsgClicked:
        OnClicked(pWindow, uData);
        // A click handled here ends here, while the other messages go on to cBaseWF.
        return 1;
      default:
        break;
    }
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}
