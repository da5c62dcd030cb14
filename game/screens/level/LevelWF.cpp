/*
 * Drives the level's interface from window messages: layout looks up the controls, the cursor
 * message resets the lines, and each update moves icons and labels. Task lines are rebuilt when
 * kLevelWindowRecounted arrives, including the one OnRefresh posts. Income and lack only set a
 * rate or an amplitude in a counter, which later updates play out. While the window is not active,
 * messages go to the base alone.
 */
#include "game/screens/level/LevelWF.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/gui/FindControl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/util/Format.h"
#include "game/level/MagicWidget.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/screens/ControlName.h"
#include "game/screens/EscapeWF.h"
#include "game/shell/Middle.h"

namespace {

constexpr const char* kIconNames[kResourceKindCount] = {"icon_food", "icon_wood", "icon_money", "icon_gas",
                                                        "icon_bone"};
constexpr const char* kLabelNames[kResourceKindCount] = {"food", "wood", "money", "gas", "bone"};

constexpr float kCountRefresh = 0.1f;    // seconds before the stock labels first follow the level
constexpr float kPulseRate = 4.0f;       // scale per second of an icon whose kind came in
constexpr float kPulseTop = 1.3f;        // an icon shrinks back from this scale
constexpr float kShrinkRate = -1.0f;     // scale per second on the way back
constexpr float kShake = 10.0f;          // units of an icon whose kind lacks
constexpr float kShakeDecay = 0.92f;     // per update
constexpr float kShakeRest = 2.0f;       // a shake below this stops
constexpr float kShakeSpeed = 30.0f;     // radians per second
constexpr float kBounceTop = 6.0f;       // a task line just done
constexpr float kBounceSpeed = 4.0f;     // per second: a bounce lasts 1.5 s
constexpr float kBounceHeight = 10.0f;   // units
constexpr float kBounceDamping = 0.3f;   // of the bounce's exponential decay
constexpr float kTwoTaskNudge = 7.0f;    // two tasks sit this far toward the middle line
constexpr float kSparkRate = 20.0f;
constexpr float kSparkRadius = 20.0f;
constexpr uint32_t kSparkColour = 0xFFFFFFFF;
constexpr int kCheatKey = 'R';           // with the developer flag: every stock to 1000
constexpr int kCheatAmount = 1000;
constexpr const char* kDoneColour = "^14FCC3FF";
constexpr const char* kTaskFont = "ArialRegular18";

void Show(qel::cCtrl* pCtrl, bool bShow) {
  if (pCtrl) pCtrl->Show(bShow);
}

}  // namespace

// With 30 of 120 seconds elapsed the bar stands at 0.75. The first test also keeps a zero limit
// out of the division.
float TimeBarValue(float fElapsed, float fLimit) {
  if (fLimit <= 0.0f) return 1.0f;
  return fElapsed >= fLimit ? 0.0f : 1.0f - fElapsed / fLimit;
}

int cLevelWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive()) {
    switch (iMessage) {
      case qel::kMsgLaidOut:
        if (!OnCreate(pWindow)) return 0;
        break;
      case qel::kMsgUpdateCursor:
        OnRefresh(pWindow);
        break;
      case qel::kMsgUpdate:
        OnUpdate(static_cast<float>(uParam) / 1000.0f);
        break;
      case qel::kMsgKeyDown:
        if (uParam == kCheatKey && g_pMiddle && g_pMiddle->GetDeveloperSwitch() && g_pLevel) {
          cResources stock = g_pLevel->GetStock();
          for (int k = 0; k < kResourceKindCount; ++k) stock.Set(k, kCheatAmount);
          g_pLevel->SetStock(stock);
        }
        break;
      case qel::kMsgClicked:
        if (IsControl(pWindow, uData, "menu") && g_pMiddle) g_pMiddle->ShowWindow("escape", kLevelShowMode);
        // A click ends here with 1 and does not reach the base, whichever control it was.
        return 1;
      case kLevelWindowRecounted:
        RebuildTaskLines();
        break;
      case kLevelWindowIncome:
        OnAmounts(uParam, uData);
        break;
      default:
        break;
    }
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}

// Only the task controls are required: if one is missing, the result of Block is returned at once.
// Icons, stock labels and the time controls may be null and are tested where they are used.
int cLevelWF::OnCreate(qel::cWindow* pWindow) {
  for (int k = 0; k < kResourceKindCount; ++k) {
    m_aCounters[k].m_pIcon = dynamic_cast<qel::cImageCtrl*>(GetControl(pWindow, kIconNames[k]));
    m_aCounters[k].m_pLabel = GetControl(pWindow, kLabelNames[k]);
  }
  for (int i = 0; i < kTaskLineCount; ++i) {
    tTaskLine& line = m_aLines[i];
    line.m_pLabel = GetControl(pWindow, qel::Format("task%i_label", i));
    line.m_pMore = GetControl(pWindow, qel::Format("task%i_more", i));
    line.m_pDone = GetControl(pWindow, qel::Format("task%i_done", i));
    if (!line.m_pLabel || !line.m_pMore || !line.m_pDone) return Block(pWindow, "Task controls not found");
    // A hidden done mark tells SetTaskLine that a finished task has not been shown yet, so the
    // marks start hidden.
    line.m_pDone->Show(false);
  }
  m_pTime = dynamic_cast<qel::cProgressBarSysCtrl*>(GetControl(pWindow, "time"));
  m_pTimeSpin = GetControl(pWindow, "time_spin");
  m_pTimeBack = GetControl(pWindow, "time_back");
  return 1;
}

void cLevelWF::OnRefresh(qel::cWindow* pWindow) {
  const bool bTimed = !(g_pLevel && g_pLevel->IsRelaxMode());
  Show(m_pTime, bTimed);
  Show(m_pTimeSpin, bTimed);
  Show(m_pTimeBack, bTimed);
  // Stops bounces still running; lines already marked as done stay marked, so the rebuild posted
  // below does not start them again.
  for (tTaskLine& line : m_aLines) line.m_fBounce = 0.0f;
  if (pWindow && pWindow->GetGUI()) pWindow->GetGUI()->PostMessage(pWindow, kLevelWindowRecounted, 0, 0);
}

void cLevelWF::OnUpdate(float fDt) {
  m_fUpdateSum += fDt;
  if (m_fUpdateSum >= kCountRefresh && g_pLevel) {
    for (int k = 0; k < kResourceKindCount; ++k) SetResourceCount(m_aCounters[k], g_pLevel->GetStock().Get(k));
  }
  if (m_pTime && g_pLevel) {
    m_pTime->SetProgress(TimeBarValue(g_pLevel->GetTime(), g_pLevel->GetTimeLimit()));
  }
  for (tResourceCounter& counter : m_aCounters) UpdateResourceCounter(counter, fDt);
  for (tTaskLine& line : m_aLines) {
    // The value falls from 6 to 0, so fSince runs from 0 to 6 and the sine's absolute value makes
    // six hops of 0.25 s each. The exponential lowers them: about 8.6 units at fSince 0.5, about
    // 1.9 at 5.5.
    line.m_fBounce = std::clamp(line.m_fBounce - kBounceSpeed * fDt, 0.0f, kBounceTop);
    const float fSince = kBounceTop - line.m_fBounce;
    const float fLift = line.m_fBounce > 0.0f
                            ? std::fabs(std::sin(fSince * std::numbers::pi_v<float>) /
                                        std::exp(kBounceDamping * fSince)) *
                                  kBounceHeight
                            : 0.0f;
    if (line.m_pLabel) line.m_pLabel->SetOffset(line.m_fBaseX, line.m_fBaseY + fLift);
  }
}

// The scale climbs from 1 to 1.3 in about 0.075 s, then the rate turns to -1 and it sinks back in
// 0.3 s. Reaching 1 clears the rate, which ends the pulse.
void cLevelWF::UpdateResourceCounter(tResourceCounter& counter, float fDt) {
  if (!counter.m_pIcon || !counter.m_pLabel) return;
  counter.m_fScale += counter.m_fPulseRate * fDt;
  if (counter.m_fScale <= 1.0f) {
    counter.m_fScale = 1.0f;
    counter.m_fPulseRate = 0.0f;
  } else if (counter.m_fScale >= kPulseTop) {
    counter.m_fScale = kPulseTop;
    counter.m_fPulseRate = kShrinkRate;
  }
  counter.m_pIcon->SetScale(counter.m_fScale);
  if (counter.m_fShake == 0.0f) {
    counter.m_fPhase = 0.0f;
    counter.m_pIcon->SetOffset(0.0f, 0.0f);
    return;
  }
  // The amplitude shrinks per update, not by time: from 10 it falls to about 1.9 at the 20th
  // update, is then below the rest limit and becomes exactly 0, which the test above relies on.
  counter.m_fShake *= kShakeDecay;
  if (counter.m_fShake < kShakeRest) counter.m_fShake = 0.0f;
  counter.m_fPhase += kShakeSpeed * fDt;
  counter.m_pIcon->SetOffset(std::cos(counter.m_fPhase) * counter.m_fShake, 0.0f);
}

void cLevelWF::SetResourceCount(const tResourceCounter& counter, int iAmount) {
  if (counter.m_pLabel) counter.m_pLabel->SetText(qel::Format("%i", iAmount), 0);
}

void cLevelWF::RebuildTaskLines() {
  const int iCount = g_pLevel ? g_pLevel->GetTaskCount() : 0;
  for (int i = 0; i < kTaskLineCount; ++i) {
    // Two tasks on the outer lines sit nudged toward the middle.
    const int iTask = TaskOnLine(i, iCount);
    const float fY = iCount == 2 && iTask != kNoTask ? kTwoTaskNudge * static_cast<float>(i - 1) : 0.0f;
    SetTaskLine(i, iTask, 0.0f, fY);
  }
}

void cLevelWF::SetTaskLine(int iLine, int iTask, float fX, float fY) {
  tTaskLine& line = m_aLines[iLine];
  if (!line.m_pLabel || !line.m_pMore || !line.m_pDone) return;
  line.m_pMore->SetOffset(fX, fY);
  line.m_pDone->SetOffset(fX, fY);
  // The label is not moved here: OnUpdate places it from this base plus the bounce.
  line.m_fBaseX = fX;
  line.m_fBaseY = fY;
  if (!g_pLevel || iTask < 0 || iTask >= g_pLevel->GetTaskCount()) {
    line.m_pLabel->SetText("", 0);
    line.m_pMore->Show(false);
    line.m_pDone->Show(false);
    return;
  }
  const bool bDone = g_pLevel->IsTaskDone(iTask);
  const std::string sText = g_pLevel->GetTaskText(iTask);
  if (bDone) {
    line.m_pLabel->SetText(kDoneColour + sText + "^", 0);
    // The mark still shows the state before this call, so bounce and spark start only on the
    // change to done, and a later rebuild does not repeat them. This test must stay ahead of the
    // Show calls below. Emptying a line hides its mark, so a done task put there afterwards counts
    // as new.
    if (!line.m_pDone->TestFlags(qel::kCtrlVisible)) {
      line.m_fBounce = kBounceTop;
      const qel::tCtrlRect r = line.m_pDone->GetRect();
      if (cScreenEffects* pEffects = g_pMiddle ? g_pMiddle->GetScreenEffects() : nullptr)
        pEffects->AddStarSpark(kSparkRate, {r.m_fX + r.m_fWidth * 0.5f + fX, r.m_fY + r.m_fHeight * 0.5f + fY},
                               kSparkColour, kSparkRadius);
    }
  } else {
    line.m_pLabel->SetText(sText, 0);
  }
  line.m_pDone->Show(bDone);
  line.m_pMore->Show(!bDone);
  line.m_pLabel->SetFont(kTaskFont, 0);
}

// Both parameters serve as flags; the kinds come from the level's window amounts, where a kind at
// 0 is left alone. A repeat during a pulse sets only the rate, so the icon grows on from its
// current scale, while a shake returns to full amplitude.
void cLevelWF::OnAmounts(uint32_t uAdded, uint32_t uLacking) {
  if (!g_pLevel) return;
  const cResources& amounts = g_pLevel->GetWindowAmounts();
  for (int k = 0; k < kResourceKindCount; ++k) {
    if (amounts.Get(k) == 0) continue;
    if (uAdded) m_aCounters[k].m_fPulseRate = kPulseRate;
    if (uLacking) m_aCounters[k].m_fShake = kShake;
  }
}
