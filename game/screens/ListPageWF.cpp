/*
 * Keeps a list and its slider in step although they count in opposite directions: the list's
 * scroll is the slider's maximum less its value. ResetScroll needs the list found and filled,
 * since it takes the slider's range from it.
 */
#include "game/screens/ListPageWF.h"

#include <bit>

#include "engine/gui/FindControl.h"
#include "engine/gui/SliderCtrl.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/api/Keys.h"
#include "game/screens/ClickControl.h"
#include "game/screens/SmoothListCtrl.h"

bool cListPageWF::FindList(const qel::cWindow* pWindow) {
  m_pList = dynamic_cast<cSmoothListCtrl*>(GetControl(pWindow, "list0"));
  m_pSlider = dynamic_cast<qel::cSliderCtrl*>(GetControl(pWindow, "slider"));
  if (m_pList && m_pSlider) return true;
  m_pList = nullptr;
  m_pSlider = nullptr;
  return false;
}

int cListPageWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  // Stands outside the IsActive test, so an inactive page drops its pointers too.
  if (iMessage == qel::kMsgGuiDestroyed) {
    m_pList = nullptr;
    m_pSlider = nullptr;
  }
  if (IsActive() && m_pList && m_pSlider) {
    if (iMessage == qel::kMsgSliderMoved && static_cast<int>(uData) == m_pSlider->GetId()) {
      // With a maximum of 300, a slider at 300 gives scroll 0 and one at 100 gives 200. The cast
      // through int keeps a negative position negative.
      m_pList->SetScroll(m_pSlider->GetMax() - static_cast<float>(static_cast<int>(uParam)));
    } else if (iMessage == qel::kMsgLeftUp) {
      // The wheel's value in its float bits; a button release carries 0 and moves nothing.
      m_pSlider->SetValue(m_pSlider->GetValue() - std::bit_cast<float>(uParam));
      // The value is read back from the slider, so the list follows what the slider really took.
      m_pList->SetScroll(m_pSlider->GetMax() - m_pSlider->GetValue());
    }
  }
  if (IsActive() && m_pEscapeButton && iMessage == qel::kMsgKeyDown && uParam == qel::kKeyEscape)
    ClickControl(pWindow, m_pEscapeButton);
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}

void cListPageWF::ResetScroll() {
  if (!m_pList || !m_pSlider) return;
  m_pList->SetScroll(0.0f);
  m_pSlider->SetMinMax(0.0f, m_pList->GetMaxScroll());
  // Comes after SetMinMax, because the top end is the new maximum.
  m_pSlider->SetValue(m_pSlider->GetMax());
  // A list that fits has nothing to scroll: no slider thumb then.
  m_pSlider->Show(m_pList->GetMaxScroll() > 0.0f);
}
