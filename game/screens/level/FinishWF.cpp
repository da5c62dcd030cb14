/*
 * Runs the level-finished window as an animation over a state block reached through GetState().
 * Showing the window credits the score and sets up the counters and the star flight. Updates then
 * step one counter stage at a time (time, resources, buildings, score), while the star flies
 * independently from one earned place to the next. Closing takes two steps: while the score is
 * short of its target or a star is flying, it settles everything at the end values, and after that
 * it saves and leaves. Layout has to succeed first, since the later steps use the controls and
 * centres found there.
 */
#include "game/screens/level/FinishWF.h"

#include <algorithm>
#include <string>

#include "engine/gui/FindControl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/TextBoxSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "game/level/MagicWidget.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/screens/EscapeWF.h"
#include "game/shell/LevelResults.h"
#include "game/shell/Middle.h"
#include "game/shell/ProfileValue.h"
#include "engine/platform/api/Keys.h"
#include "engine/util/ColourByte.h"

namespace {

constexpr float kBuildingsSpeed = 5.0f;          // buildings per second
constexpr vec2 kStarEntry{-50.0f, 818.0f};       // beyond the top-left corner
constexpr vec2 kStarExit{1416.0f, 818.0f};       // beyond the top-right corner
constexpr float kFirstFlight = 2.0f;             // seconds
constexpr float kNextFlight = 1.0f;
constexpr float kExitFlight = 2.0f;
constexpr float kStarPeak = 2.0f;                // peak scale of the flying star
constexpr float kMapStarPeak = 1.6f;
constexpr float kMapStarSpin = 1.0f;             // seconds
constexpr float kBumpStart = 2.0f;
constexpr float kBumpFast = 16.0f;               // per second while the bump is at least 1
constexpr float kBumpSlow = 2.0f;                // per second below 1
constexpr float kBumpShrink = 0.05f;             // share of its size the window loses at a landing
constexpr float kSparkRate = 100.0f;
constexpr float kSparkRadius = 5.0f;
constexpr int kMenuLevelIndex = 49;  // the last level of the campaign leaves for the menu
constexpr const char* kStarSprite = "finish_star";

vec2 Centre(const qel::cCtrl* pCtrl) {
  const qel::tCtrlRect r = pCtrl->GetRect();
  return {r.m_fX + r.m_fWidth * 0.5f, r.m_fY + r.m_fHeight * 0.5f};
}

// A landing shrinks the window to 95 % while the bump falls fast from 2 to 1, then lets it grow
// back to full size as the bump runs out.
float BumpScale(float fBump) { return kBumpShrink * (fBump - 1.0f) * (fBump - 1.0f) + (1.0f - kBumpShrink); }

bool IsRelax() { return GetProfileValue("game_mode").AsString() == "relax"; }

cScreenEffects* Effects() { return g_pMiddle ? g_pMiddle->GetScreenEffects() : nullptr; }

template <class T>
void Jump(tTween<T>& tween) {
  tween.Reset(tween.GetTarget());
}

// A counter from 0 to its target in one second (the speed is the target, 1 for a target of 0).
template <class T>
void CountInOneSecond(tTween<T>& tween, T target) {
  tween.Reset(T{});
  tween.SetTarget(target);
  tween.SetSpeed(static_cast<float>(target));
}

}  // namespace

tFinishState& cFinishWF::GetState() {
  // The function-local static is one block for all callers; its values stay after the window
  // closes until OnShow sets them again.
  static tFinishState state;
  return state;
}

int cFinishWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (!IsActive()) return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
  switch (iMessage) {
    case qel::kMsgLaidOut:
      if (!OnCreate(pWindow)) return 0;
      break;
    case qel::kMsgShown:
      OnShow();
      break;
    case qel::kMsgUpdate:
      // The message carries milliseconds: 16 becomes a step of 0.016 seconds.
      OnUpdate(static_cast<float>(uParam) / 1000.0f);
      break;
    case qel::kMsgDraw:
      // While a bump runs the window is drawn scaled here, and returning at once keeps the message
      // from the base class's own handling.
      if (GetState().m_fBump > 0.0f) {
        DrawScaled(pWindow, BumpScale(GetState().m_fBump), qel::kOpaqueWhite, uParam, uData);
        return 0;
      }
      break;
    case qel::kMsgKeyDown:
      if (uParam == qel::kKeyEnter || uParam == qel::kKeyEscape || uParam == qel::kKeySpace)
        ClickControl(pWindow, "close");
      break;
    case qel::kMsgClicked:
      if (IsControl(pWindow, uData, "close")) OnClose();
      return 1;
    default:
      break;
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}

int cFinishWF::OnCreate(qel::cWindow* pWindow) {
  m_pWindow = pWindow;
  m_pVars = GetControl(pWindow, "vars");
  // This one has to be a text box, because the sparks in OnUpdate ask it for the rectangles of its
  // lines.
  m_pVals = dynamic_cast<qel::cTextBoxSysCtrl*>(GetControl(pWindow, "vals"));
  m_pScore = GetControl(pWindow, "score");
  const qel::cCtrl* pMapStar = GetControl(pWindow, "map_star");
  for (int i = 0; i < 3; ++i) m_aStars[i] = GetControl(pWindow, qel::Format("star%i", i));
  if (!m_pVars || !m_pVals || !m_pScore || !pMapStar || !m_aStars[0] || !m_aStars[1] || !m_aStars[2])
    return Block(pWindow, "Some controls not found");
  // The centres are taken once at layout and serve as the waypoints of the flights. The map star
  // is needed for its centre alone, so its control is not kept.
  for (int i = 0; i < 3; ++i) m_aStarCentres[i] = Centre(m_aStars[i]);
  m_MapStarCentre = Centre(pMapStar);
  return 1;
}

void cFinishWF::OnShow() {
  tFinishState& s = GetState();
  const float fTime = g_pLevel ? g_pLevel->GetTime() : 0.0f;
  const int iScore = g_pLevel ? g_pLevel->GetScore() : 0;
  CountInOneSecond(s.m_Time, fTime);
  CountInOneSecond(s.m_Resources, g_pLevel ? g_pLevel->GetIncome() : 0);
  s.m_Buildings.Reset(0);
  s.m_Buildings.SetSpeed(kBuildingsSpeed);
  s.m_Buildings.SetTarget(g_pLevel ? g_pLevel->GetBuildCount() : 0);
  // The player's running total of level scores stops at its limit instead of wrapping.
  cProfileValue total = GetProfileValue("score");
  // A negative score counts as 0. Cast straight to a 32-bit unsigned value, -5 would become
  // 4294967291 and drive the total to its limit.
  total.SetUInt(AddCapped(total.AsUInt(), static_cast<unsigned int>(std::max(iScore, 0))));
  CountInOneSecond(s.m_Score, iScore);
  // Relax mode has no time line. ShowValues leaves out the same line, so names and values stay
  // side by side.
  std::string sVars = IsRelax() ? "" : qel::GetLocaleString("finishTime") + "\n";
  sVars += qel::GetLocaleString("finishResources") + "\n" + qel::GetLocaleString("finishBuilds");
  m_pVars->SetText(sVars, 0);
  const int iGained = g_pMiddle ? g_pMiddle->GetStarsGained() : 0;
  if (qel::cCtrl* pCoins = GetControl(m_pWindow, "researchcoins"))
    pCoins->SetText(qel::Format("%s", qel::GetLocaleString("ResearchCoins")), 0);
  if (qel::cCtrl* pCoins = GetControl(m_pWindow, "researchcoinsvalue")) pCoins->SetText(qel::Format("x%i", iGained), 0);
  m_pScore->SetText(qel::Format("%s %i", qel::GetLocaleString("finishScore"), 0), 0);
  for (qel::cCtrl* pStar : m_aStars) pStar->Show(false);
  s.m_iSparkLine = 0;
  s.m_iStage = 0;
  s.m_iStarIndex = 1;
  s.m_iStarCount = g_pLevel ? g_pLevel->GetStars() : 1;
  qel::PlaySoundOnce(qel::Format("level_done%i", s.m_iStarCount));
  s.m_fBump = 0.0f;
  // The star index counts from 1 and names the star in flight. With no stars earned, 1 <= 0 is
  // false and no flight starts.
  s.m_bStarFlight = s.m_iStarIndex <= s.m_iStarCount;
  if (s.m_bStarFlight && g_pLevel) {
    g_pLevel->GetStarFlight().Start(kStarSprite, qel::kFullTurn, kStarEntry.x, kStarEntry.y,
                                    m_aStarCentres[0].x, m_aStarCentres[0].y, kFirstFlight, kStarPeak);
    if (cScreenEffects* pEffects = Effects()) {
      s.m_pTail = pEffects->AddFlyTail();
      s.m_pTail->SetPosition(g_pLevel->GetStarFlight().GetPosition());
    }
  }
  // The shown values start at 0 like the counters, so the first tick sounds when a counter has
  // moved by a whole step.
  s.m_iMinutes = s.m_iSeconds = s.m_iShownResources = s.m_iShownBuildings = s.m_iShownScore = 0;
}

void cFinishWF::Land() {
  tFinishState& s = GetState();
  cSpriteFlight& flight = g_pLevel->GetStarFlight();
  // The index counts from 1 and the arrays from 0.
  const int iLanded = s.m_iStarIndex - 1;
  m_aStars[iLanded]->Show(true);
  s.m_fBump = kBumpStart;
  const vec2 from = m_aStarCentres[iLanded];
  // With 3 stars, the first landing sends the star on from place 0 to 1, the second from 1 to 2,
  // and the third falls through to the exit flight.
  if (s.m_iStarIndex < s.m_iStarCount) {
    const vec2 to = m_aStarCentres[iLanded + 1];
    flight.Start(kStarSprite, 0.0f, from.x, from.y, to.x, to.y, kNextFlight, kStarPeak);
    ++s.m_iStarIndex;
    return;
  }
  flight.Start(kStarSprite, 2.0f * qel::kFullTurn, from.x, from.y, kStarExit.x, kStarExit.y, kExitFlight,
               kStarPeak);
  if (g_pMiddle && g_pMiddle->GetStarsGained() > 0) {
    // Start and end are the same point, so the map star turns and swells on the spot.
    g_pLevel->GetMapStarFlight().Start("map_star", 2.0f * qel::kFullTurn, m_MapStarCentre.x,
                                       m_MapStarCentre.y, m_MapStarCentre.x, m_MapStarCentre.y, kMapStarSpin,
                                       kMapStarPeak);
    qel::PlaySoundOnce("man_joy0");
  }
  // Cleared although the exit flight has just begun: its end must not count as another landing,
  // and it does not hold up closing.
  s.m_bStarFlight = false;
  StopTail();
}

void cFinishWF::StopTail() {
  tFinishState& s = GetState();
  // The tail is not deleted here; its emission is set to 0 and the pointer dropped, so that
  // OnUpdate stops moving it.
  if (s.m_pTail) s.m_pTail->SetEmitRate(0.0f);
  s.m_pTail = nullptr;
}

void cFinishWF::OnUpdate(float fDt) {
  tFinishState& s = GetState();
  // Landing comes before the tail is moved, so the tail takes its position from the flight that
  // Land has just started, or is already gone after the last star.
  if (s.m_bStarFlight && g_pLevel && g_pLevel->GetStarFlight().IsOver()) Land();
  if (s.m_pTail && g_pLevel) s.m_pTail->SetPosition(g_pLevel->GetStarFlight().GetPosition());
  // From 2 the bump needs 1/16 of a second to reach 1, then half a second to reach 0. The lower
  // limit makes it end exactly at 0, which returns OnMessage to normal drawing.
  if (s.m_fBump > 0.0f) s.m_fBump = std::max(0.0f, s.m_fBump - (s.m_fBump >= 1.0f ? kBumpFast : kBumpSlow) * fDt);
  bool bStageEnd = false;
  // A single counter moves per update, and the next one begins in the update after its predecessor
  // stops. The score is the last stage and never raises the stage number.
  switch (s.m_iStage) {
    case 0:
      bStageEnd = s.m_Time.Step(fDt) != tTween<float>::kRunning;
      break;
    case 1:
      bStageEnd = s.m_Resources.Step(fDt) != tTween<int>::kRunning;
      break;
    case 2:
      bStageEnd = s.m_Buildings.Step(fDt) != tTween<int>::kRunning;
      break;
    default:
      s.m_Score.Step(fDt);
      break;
  }
  if (bStageEnd) ++s.m_iStage;
  const float fTime = s.m_Time.GetCurrent();
  const int iMinutes = std::max(0, static_cast<int>(fTime / 60.0f));
  // 125.5 seconds give 2 minutes and 5 seconds; the limits keep a negative time at 0.
  const int iSeconds = std::max(0, static_cast<int>(fTime - static_cast<float>(iMinutes) * 60.0f));
  bool bTick = true;
  // The chain catches up one shown value per update, so there is at most one tick sound even when
  // several counters jump together, as after Settle. Time is compared in whole seconds, so a
  // change within a second makes no tick.
  if (iMinutes != s.m_iMinutes || iSeconds != s.m_iSeconds) {
    s.m_iMinutes = iMinutes;
    s.m_iSeconds = iSeconds;
  } else if (s.m_Resources.GetCurrent() != s.m_iShownResources) {
    s.m_iShownResources = s.m_Resources.GetCurrent();
  } else if (s.m_Buildings.GetCurrent() != s.m_iShownBuildings) {
    s.m_iShownBuildings = s.m_Buildings.GetCurrent();
  } else if (s.m_Score.GetCurrent() != s.m_iShownScore) {
    s.m_iShownScore = s.m_Score.GetCurrent();
  } else {
    bTick = false;
  }
  if (bTick) qel::PlaySoundOnce("counter");
  ShowValues();
  if (bStageEnd && m_pVals) {
    // ShowValues has just set the text, so the rectangles belong to the new lines. An index past
    // the last line falls back to an empty rectangle instead of asking for a line that is not
    // there.
    const qel::tCtrlRect r = s.m_iSparkLine < m_pVals->GetLineCount() ? m_pVals->GetLineRect(s.m_iSparkLine) : qel::tCtrlRect{};
    if (cScreenEffects* pEffects = Effects())
      pEffects->AddStarSpark(kSparkRate, {r.m_fX + r.m_fWidth * 0.5f, r.m_fY + r.m_fHeight * 0.5f},
                             qel::kOpaqueWhite, kSparkRadius);
    ++s.m_iSparkLine;
  }
}

void cFinishWF::ShowValues() {
  const tFinishState& s = GetState();
  std::string sVals = IsRelax() ? "" : qel::Format("%02i:%02i", s.m_iMinutes, s.m_iSeconds) + "\n";
  // A row whose stage has not begun shows 0. Settle leaves the stage number alone, so after it the
  // rows still fill in over the next updates.
  sVals += (s.m_iStage >= 1 ? qel::Format("%i", s.m_Resources.GetCurrent()) : std::string("0")) + "\n";
  sVals += s.m_iStage >= 2 ? qel::Format("%i", s.m_Buildings.GetCurrent()) : std::string("0");
  m_pVals->SetText(sVals, 0);
  m_pScore->SetText(qel::Format("%s %i", qel::GetLocaleString("finishScore"), s.m_Score.GetCurrent()), 0);
}

void cFinishWF::OnClose() {
  const tFinishState& s = GetState();
  // The score is the last counter to run, so reaching its target stands for all of them. A score
  // of 0 is at its target from the start, and then a star in flight is the one thing that leads to
  // Settle.
  if (s.m_Score.GetCurrent() != s.m_Score.GetTarget() || s.m_bStarFlight) {
    Settle();
    return;
  }
  Leave();
}

void cFinishWF::Settle() {
  tFinishState& s = GetState();
  Jump(s.m_Time);
  Jump(s.m_Resources);
  Jump(s.m_Buildings);
  Jump(s.m_Score);
  // With no flight pending, the landings have already shown the earned stars.
  if (!s.m_bStarFlight) return;
  // With 2 stars earned, places 0 and 1 are shown and place 2 is hidden, whichever star was in the
  // air.
  for (int i = 0; i < 3; ++i) m_aStars[i]->Show(s.m_iStarCount >= i + 1);
  if (g_pLevel) g_pLevel->GetStarFlight().Reset();
  StopTail();
  // With the flag clear and the score at its target, the next close goes on to Leave.
  s.m_bStarFlight = false;
}

void cFinishWF::Leave() {
  if (qel::g_pGame) qel::g_pGame->ExecCommand(qel::Format("score=%i", GetProfileValue("score").AsInt()));
  if (!g_pMiddle) return;
  // The settings are saved before any change of window or widget below.
  g_pMiddle->SaveSettings();
  if (qel::g_pGame) qel::g_pGame->ExecCommand("admob=fullscreen");
  // Pending credits take precedence over the menu and the map, even after the last level. They
  // open without a SwitchWidget call, so the map star's flight is reset here by hand.
  if (g_pMiddle->IsCreditsPending()) {
    if (g_pLevel) g_pLevel->GetMapStarFlight().Reset();
    g_pMiddle->ShowWindow("credits", kLevelShowMode);
  } else if (g_pMiddle->GetCurLevelIndex() == kMenuLevelIndex) {
    g_pMiddle->SwitchWidget("menu", "level");
  } else {
    g_pMiddle->SwitchWidget("map", "level");
  }
}
