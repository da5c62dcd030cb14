/*
 * Runs the level's hints from a queue. cTraining::Update makes the first step whose start
 * condition holds current, ticks it, and erases it once the step's own Update returns false; the
 * step calls back into ShowText and HideWindow as it appears and ends. The current step is kept as
 * an index into the vector, while the level setup's m_pTrainingStep points at the element whose
 * text is shown, so it has to be cleared before that element is erased. DrawArrow, OnClick and
 * Skip do nothing unless the current step is in its shown phase.
 */
#include "game/level/Training.h"

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/platform/api/FixedStep.h"
#include "engine/render/Render.h"
#include "engine/render/VirtualScreen.h"
#include "engine/sound/Sound.h"
#include "engine/util/Log.h"
#include "game/level/MagicWidget.h"
#include "game/scene/Object.h"
#include "game/shell/LevelSetup.h"

namespace {
constexpr const char* kWindow = "training";
constexpr const char* kTextControl = "text";
constexpr const char* kSender = "cTraining";
constexpr float kTopWindowY = 484.0f;        // the window's y for a hint placed at the top
constexpr float kBottomWindowBase = 184.0f;  // the window's top for a hint placed at the bottom
constexpr float kFarArrow = 1.5f;            // arrow widths away with kHintFar

bool ShowsTips() { return qel::g_pGame && qel::g_pGame->GetShowTips(); }
}  // namespace

// Letter order doesn't matter and unknown letters add nothing: "TLF" gives 8 + 1 + 256 = 265. With
// neither letter of a pair, that direction adds 0.
int ParseHintSide(const std::string& sSides) {
  const auto has = [&](char c) { return sSides.find(c) != std::string::npos; };
  int iFlags = has('B') ? kHintBottom : has('T') ? kHintTop : 0;
  iFlags += has('L') ? kHintLeft : has('R') ? kHintRight : 0;
  if (has('F')) iFlags += kHintFar;
  return iFlags;
}

cTrainingStep::cTrainingStep(cTraining* pRunner, TutorialPredicate pStart, TutorialPredicate pDone,
                             std::string sTextKey, int iTextSides, int iArrowSides, bool bClick, float fDelay)
    : m_pRunner(pRunner),
      m_pStart(pStart),
      m_pDone(pDone),
      m_sTextKey(std::move(sTextKey)),
      m_iTextSides(iTextSides),
      m_iArrowSides(iArrowSides),
      m_bClick(bClick),
      m_fDelay(fDelay) {
  m_Timer.Reset(0.0f);
  m_Timer.SetTarget(fDelay);
}

cMagicWidget* cTrainingStep::GetScene() const { return m_pRunner ? m_pRunner->GetScene() : nullptr; }

void cTrainingStep::SetTargetObject(const std::string& sName) {
  cMagicWidget* pScene = GetScene();
  if (cObject* pObject = pScene ? pScene->FindObjectByName(sName, -1) : nullptr) m_pTargetObject = pObject;
}

// The target is one tick long, so the next Step(kFixedStep) in Update reaches it and the click
// branch ends the step. A step without m_bClick does not advance its timer once shown.
void cTrainingStep::EndSoon() {
  m_Timer.Reset(0.0f);
  m_Timer.SetTarget(kFixedStep);
}

bool cTrainingStep::Update() {
  if (m_iPhase == kWaiting) {
    if (m_fDelay != 0.0f) {
      const int iResult = m_Timer.Step(kFixedStep);
      if (iResult == tween::kRunning) return true;
      if (iResult == tween::kReached) {
        m_fDelay = 0.0f;
      } else {
        m_Timer.Reset(0.0f);
        m_Timer.SetTarget(m_fDelay);
      }
    }
    if (!m_pTargetControl && !m_pTargetObject) return false;
    // The condition is asked again because it may have lapsed during the delay; the step then
    // stays current and waits. If the done condition already holds, the step goes without its text
    // having been shown.
    if (!IsStartMet()) return true;
    if (IsDoneMet()) return false;
    m_iPhase = kShown;
    m_pRunner->ShowText();
    return true;
  }
  if (m_bClick) {
    const int iResult = m_Timer.Step(kFixedStep);
    if (iResult == tween::kIdle) {
      m_Timer.Reset(0.0f);
      m_Timer.SetTarget(kClickTimeout);
    } else if (iResult == tween::kReached) {
      m_pRunner->HideWindow();
      return false;
    }
  }
  if (IsDoneMet()) {
    m_pRunner->HideWindow();
    return false;
  }
  return true;
}

cTraining::cTraining(cMagicWidget* pScene) : m_pScene(pScene) {}

void cTraining::AddStep(const cTrainingStep& step) {
  // The arrow's sprite is asked for with the first step: the scene is made before the sprites are
  // registered.
  if (!m_Arrow.HasTexture()) m_Arrow.Set("gui_arrow", cFrameAnim::kLoop, false);
  m_vSteps.push_back(step);
}

void cTraining::Clear() {
  m_vSteps.clear();
  m_iCurrent = -1;
  GetLevelSetup().m_pTrainingStep = nullptr;
}

cTrainingStep* cTraining::GetCurrentStep() {
  return m_iCurrent < 0 ? nullptr : &m_vSteps[static_cast<size_t>(m_iCurrent)];
}

const cTrainingStep* cTraining::GetCurrentStep() const {
  return m_iCurrent < 0 ? nullptr : &m_vSteps[static_cast<size_t>(m_iCurrent)];
}

// Needs a current step, since an index of -1 would erase before the beginning. The shared pointer
// is compared before the erase, while it still names the element.
void cTraining::RemoveCurrent() {
  if (GetLevelSetup().m_pTrainingStep == GetCurrentStep()) GetLevelSetup().m_pTrainingStep = nullptr;
  m_vSteps.erase(m_vSteps.begin() + m_iCurrent);
  m_iCurrent = -1;
}

void cTraining::Update() {
  // Switching tips off discards the queue rather than pausing it; switching them on again doesn't
  // bring the steps back.
  if (!ShowsTips()) {
    if (!m_vSteps.empty()) Clear();
    return;
  }
  if (m_vSteps.empty() || GetLevelSetup().m_bTrainingPause) return;
  // Queue order is the priority: the search stops at the first step that can start, and that step
  // is ticked in this same call.
  if (m_iCurrent < 0) {
    for (size_t i = 0; i < m_vSteps.size() && m_iCurrent < 0; ++i)
      if (m_vSteps[i].IsStartMet()) m_iCurrent = static_cast<int>(i);
    if (m_iCurrent < 0) return;
  } else if (const cObject* pTarget = GetCurrentStep()->GetTargetObject();
             pTarget && !pTarget->ReturnTrue()) {
    // The target was given an order: the step has done its job.
    HideWindow();
    RemoveCurrent();
    return;
  }
  m_Arrow.m_Anim.Update(kFixedStep);
  if (!GetCurrentStep()->Update()) {
    RemoveCurrent();
    return;
  }
  qel::cGUI* pGUI = qel::g_pGUI;
  if (GetCurrentStep()->GetPhase() == cTrainingStep::kShown && pGUI && !pGUI->IsWindowShown(kWindow))
    pGUI->ShowWindow(kWindow);
}

void cTraining::ShowText() {
  HideWindow();
  cTrainingStep* pStep = GetCurrentStep();
  if (!pStep) return;
  // Set after the HideWindow above, which clears this pointer.
  GetLevelSetup().m_pTrainingStep = pStep;
  qel::LogInfo(kSender, "Show hint '%s'", pStep->GetTextKey());
  std::string sText = qel::GetLocaleString(pStep->GetTextKey());
  if (pStep->IsClickToContinue()) sText += "\n" + qel::GetLocaleString("ClickToContinue");
  qel::cCtrl* pText = FindControl(kWindow, kTextControl, true);
  qel::cWindow* pWindow = qel::g_pGUI ? qel::g_pGUI->GetWindow(kWindow) : nullptr;
  if (pText && pWindow) {
    pText->SetText(sText, 0);
    const qel::tCtrlRect r = pText->GetRect();
    int iLeft = 0;
    int iRight = qel::kVirtualWidth;
    if (qel::g_pRender) qel::g_pRender->GetVisibleRangeX(iLeft, iRight);
    // Centres the window in the visible range: from -100 to 1124 with a width of 400, x is -100 +
    // 824 * 0.5 = 312.
    const float x = static_cast<float>(iLeft) + (static_cast<float>(iRight - iLeft) - r.m_fWidth) * 0.5f;
    // The sides are compared whole, so L, R or F beside T or B leaves the window where it was. The
    // bottom place subtracts the text's height: a height of 60 gives 184 - 60 = 124.
    if (pStep->GetTextSides() == kHintTop) pWindow->Move(x, kTopWindowY);
    if (pStep->GetTextSides() == kHintBottom) pWindow->Move(x, kBottomWindowBase - r.m_fHeight);
  }
  if (qel::g_pGUI) qel::g_pGUI->ShowWindow(kWindow);
  qel::PlaySoundOnce("hint");
}

void cTraining::HideWindow() {
  if (qel::cWindow* pWindow = qel::g_pGUI ? qel::g_pGUI->GetWindow(kWindow) : nullptr;
      pWindow && pWindow->GetFunction())
    pWindow->Send(qel::kMsgHideRequest);
  GetLevelSetup().m_pTrainingStep = nullptr;
}

vec2 cTraining::GetTargetRect() const {
  const cTrainingStep* pStep = GetCurrentStep();
  if (!pStep) return {};
  if (const cObject* pObject = pStep->GetTargetObject()) {
    const rect r = pObject->GetFrameRect(-1);
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  }
  if (const qel::cCtrl* pControl = pStep->GetTargetControl()) {
    const qel::tCtrlRect r = pControl->GetRect();
    return {r.m_fX + r.m_fWidth * 0.5f, r.m_fY + r.m_fHeight * 0.5f};
  }
  return {};
}

void cTraining::DrawArrow(qel::cSpriteBatch* pBatch, bool bOverWindows) const {
  const cTrainingStep* pStep = GetCurrentStep();
  if (!pStep || pStep->GetPhase() != cTrainingStep::kShown) return;
  if (!pStep->GetTargetObject() && !pStep->GetTargetControl()) return;
  // With both targets set the object decides the pass, as it decides the place in GetTargetRect.
  if (bOverWindows == (pStep->GetTargetObject() != nullptr)) return;
  const vec2 target = GetTargetRect();
  const rect frame = m_Arrow.GetFrameRect(m_Arrow.m_Anim.GetFrame(), {});
  float fWidth = static_cast<float>(static_cast<int>(frame.w));
  float fHeight = static_cast<float>(static_cast<int>(frame.h));
  if (pStep->GetArrowSides() & kHintFar) {
    fWidth = static_cast<float>(static_cast<int>(fWidth * kFarArrow));
    fHeight = static_cast<float>(static_cast<int>(fHeight * kFarArrow));
  }
  const bool bLeft = (pStep->GetArrowSides() & kHintLeft) != 0;
  const bool bBelow = (pStep->GetArrowSides() & kHintBottom) != 0;
  // Without L the arrow goes to the right, and without B to the larger y. For a target at (500,
  // 300) and a 40 by 30 frame, L with B gives (460, 270) and mirrors both axes; no flags give
  // (540, 330).
  const vec2 at{bLeft ? target.x - fWidth : target.x + fWidth,
                bBelow ? target.y - fHeight : target.y + fHeight};
  DrawSpriteFrameEx(m_Arrow, 0.0f, pBatch, at, {bLeft ? -1.0f : 1.0f, bBelow ? -1.0f : 1.0f}, 0xFFFFFFFFu);
}

// Callers must have a current step. EndSoon has to come before the index is dropped, and the step
// stays in the queue: Update erases it after picking it again, when its short timer runs out.
void cTraining::CloseClickStep() {
  HideWindow();
  GetCurrentStep()->EndSoon();
  m_iCurrent = -1;
}

void cTraining::OnClick() {
  const cTrainingStep* pStep = GetCurrentStep();
  if (!pStep || pStep->GetPhase() != cTrainingStep::kShown || !pStep->IsClickToContinue()) return;
  const qel::cCtrl* pText = FindControl(kWindow, kTextControl, false);
  int px = 0;
  int py = 0;
  if (!pText || !qel::g_pGUI || !qel::g_pGUI->GetPointer(px, py)) return;
  const qel::tCtrlRect r = pText->GetRect();
  const auto x = static_cast<float>(px);
  const auto y = static_cast<float>(py);
  // The edges don't count: with a left edge at 100, x = 100 misses and 101 hits.
  if (r.m_fX < x && x < r.m_fX + r.m_fWidth && r.m_fY < y && y < r.m_fY + r.m_fHeight) CloseClickStep();
}

void cTraining::Skip() {
  const cTrainingStep* pStep = GetCurrentStep();
  if (pStep && pStep->GetPhase() == cTrainingStep::kShown && pStep->IsClickToContinue()) CloseClickStep();
}
