/*
 * Turns window messages into an answer and into changes of the game's shared pause counter. The
 * laid-out message has to come first: it stores the window through which the setters, keys and
 * clicks find their controls. The setters then fill in the question, and the shown message takes
 * the pause. Keys are turned into button clicks, so both ways of answering meet in OnClicked,
 * which hides the window and records the answer. The removed message gives the pause back.
 */
#include "game/screens/MessageBoxWF.h"

#include <vector>

#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/util/Format.h"
#include "game/screens/ClickControl.h"
#include "engine/gui/FindControl.h"
#include "engine/platform/api/Keys.h"

namespace {

constexpr const char* kFirstButton = "ok";
constexpr const char* kSecondButton = "cancel";

void SetControlText(const qel::cWindow* pWindow, const char* pName, const std::string& sText) {
  if (qel::cCtrl* pCtrl = GetControl(pWindow, pName)) pCtrl->SetText(sText, 0);
}

// The pieces of the text between line feeds, the empty ones kept.
std::vector<std::string> SplitLines(const std::string& sText) {
  // Starting with one empty piece keeps back() valid and makes an empty text one empty line.
  // "a\n\nb" gives "a", "" and "b".
  std::vector<std::string> vLines(1);
  for (const char c : sText) {
    if (c == '\n')
      vLines.emplace_back();
    else
      vLines.back() += c;
  }
  return vLines;
}

}  // namespace

int cMessageBoxWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case qel::kMsgKeyDown:
      // The box answers its keys itself: they reach no window behind it.
      if (IsActive() && OnKey(static_cast<int>(uParam))) {
        // The base class still sees the key, but its result is dropped: 1 is returned whatever it
        // answers.
        cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
        return 1;
      }
      break;
    case qel::kMsgShown:
      HoldPause(true);
      break;
    case qel::kMsgLaidOut:
      // Stored before OnLaidOut, which looks up the buttons through it.
      m_pWindow = pWindow;
      OnLaidOut();
      break;
    case qel::kMsgRemoved:
      HoldPause(false);
      break;
    case qel::kMsgClicked:
      if (IsActive()) OnClicked(uData);
      break;
    default:
      break;
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}

bool cMessageBoxWF::OnKey(int iKey) {
  if (iKey == qel::kKeyEnter) return ClickControl(m_pWindow, kFirstButton);
  if (iKey != qel::kKeyEscape) return false;
  const qel::cCtrl* pCancel = GetControl(m_pWindow, kSecondButton);
  // SetButtons hides "cancel" without removing it, so finding the control is not enough; Escape
  // must also check that it is visible.
  const bool bCancelShown = pCancel && pCancel->TestFlags(qel::kCtrlVisible);
  return ClickControl(m_pWindow, bCancelShown ? kSecondButton : kFirstButton);
}

void cMessageBoxWF::OnClicked(uint32_t uControl) {
  if (m_pWindow && m_pWindow->GetGUI()) m_pWindow->GetGUI()->HideWindow(m_pWindow->GetName());
  const auto iControl = static_cast<int>(uControl);
  // The index tells which button was clicked; a click on another control hides the box too but
  // leaves the answer as it was.
  if (m_pWindow && iControl == m_pWindow->GetControlIndex(kFirstButton)) m_iAnswer = kAnswerFirst;
  if (m_pWindow && iControl == m_pWindow->GetControlIndex(kSecondButton)) m_iAnswer = kAnswerSecond;
}

// The box holds one pause while it is shown, however often it is shown again meanwhile.
void cMessageBoxWF::HoldPause(bool bHold) {
  if (bHold == m_bHoldsPause) return;
  m_bHoldsPause = bHold;
  if (!qel::g_pGame) return;
  const int iCount = qel::g_pGame->GetPauseCounter();
  // A negative counter counts as zero when the pause is taken, so -1 becomes 1. Release subtracts
  // only the box's own pause: 2 becomes 1, and the other holder's pause stays.
  qel::g_pGame->SetPauseCounter(bHold ? (iCount < 0 ? 0 : iCount) + 1 : iCount - 1);
}

int cMessageBoxWF::SetIcon(const std::string& sImage, const std::string& sIcon) {
  if (!m_pWindow) return 1;
  const std::pair<const char*, const std::string*> parts[] = {{"image", &sImage}, {"icon", &sIcon}};
  for (const auto& [pName, pSprite] : parts) {
    qel::cCtrl* pCtrl = GetControl(m_pWindow, pName);
    if (!pCtrl) continue;
    pCtrl->SetTexture(*pSprite, 0);
    // Without a picture the control would draw a plain white square.
    pCtrl->Show(!pSprite->empty());
  }
  return 0;
}

int cMessageBoxWF::SetText(const std::string& sText, const std::string& sTitle) {
  if (!m_pWindow) return 1;
  SetControlText(m_pWindow, "title", sTitle);
  if (GetControl(m_pWindow, "text")) {
    SetControlText(m_pWindow, "text", sText);
    return 0;
  }
  const std::vector<std::string> vLines = SplitLines(sText);
  // Runs over the labels, not the lines, up to the first missing number. With two lines and four
  // labels, "line2" and "line3" are emptied, so no text of an earlier question remains; lines
  // beyond the last label are dropped.
  for (int i = 0;; ++i) {
    qel::cCtrl* pLabel = GetControl(m_pWindow, qel::Format(kLineLabel, i));
    if (!pLabel) break;
    const auto uLine = static_cast<size_t>(i);
    pLabel->SetText(uLine < vLines.size() ? vLines[uLine] : std::string(), 0);
  }
  return 0;
}

int cMessageBoxWF::SetButtons(const std::string& sFirst, const std::string& sSecond) {
  if (!m_pWindow) return 1;
  SetControlText(m_pWindow, kFirstButton, sFirst);
  if (qel::cCtrl* pCancel = GetControl(m_pWindow, kSecondButton)) {
    if (!sSecond.empty()) pCancel->SetText(sSecond, 0);
    pCancel->Show(!sSecond.empty());
  }
  qel::cCtrl* pOk = GetControl(m_pWindow, kFirstButton);
  if (pOk && m_bButtonPlaces) {
    // With places at 100 and 300 a lone button goes to 200. The move is the difference from where
    // the button is now, so repeated calls do not add up.
    const float fX = sSecond.empty() ? (m_fFirstButtonX + m_fSecondButtonX) / 2 : m_fFirstButtonX;
    pOk->MoveBy(fX - pOk->GetRect().m_fX, 0.0f);
  }
  return 0;
}

void cMessageBoxWF::OnLaidOut() {
  const qel::cCtrl* pOk = GetControl(m_pWindow, kFirstButton);
  const qel::cCtrl* pCancel = GetControl(m_pWindow, kSecondButton);
  // Both buttons are needed to work out a middle; with either missing, SetButtons leaves the first
  // where the layout put it.
  m_bButtonPlaces = pOk && pCancel;
  if (!m_bButtonPlaces) return;
  m_fFirstButtonX = pOk->GetRect().m_fX;
  m_fSecondButtonX = pCancel->GetRect().m_fX;
}
