/*
 * Binds up to four controls into one menu option and moves and shows them as a unit. Init records
 * where the others lie relative to the button; MoveTo rebuilds that arrangement around a new
 * centre. Show picks between image and lock by m_bAvailable, so a change of that flag appears only
 * after another Show.
 */
#include "game/screens/build/MenuButtonGroup.h"

#include "engine/gui/Ctrl.h"
#include "engine/gui/Window.h"

namespace {

qel::cCtrl* FindNamed(const qel::cWindow& window, const std::string& sName) {
  if (sName.empty()) return nullptr;
  return window.GetControl(window.GetControlIndex(sName));
}

// A missing control gives a default corner; the offset computed from it goes unused, since MoveTo
// skips empty members.
vec2 CornerOf(const qel::cCtrl* pCtrl) {
  if (!pCtrl) return {};
  const qel::tCtrlRect rc = pCtrl->GetRect();
  return {rc.m_fX, rc.m_fY};
}

void ShowControl(qel::cCtrl* pCtrl, bool bShow) {
  if (pCtrl) pCtrl->Show(bShow);
}

}  // namespace

void tMenuButtonGroup::Init(const qel::cWindow& window, const std::string& sButton, const std::string& sImage,
                            const std::string& sLabel, const std::string& sLock, const cResources& price) {
  m_apControls = {FindNamed(window, sButton), FindNamed(window, sImage), FindNamed(window, sLabel),
                  FindNamed(window, sLock)};
  m_Price = price;
  // The pictures and the price lie on or under the button: the pointer goes through them to it.
  for (int i = kImage; i < kMemberCount; ++i) {
    if (m_apControls[i]) m_apControls[i]->Ignore(true);
  }
  const vec2 corner = CornerOf(m_apControls[kButton]);
  for (int i = kImage; i < kMemberCount; ++i) m_aOffsets[i] = CornerOf(m_apControls[i]) - corner;
}

void tMenuButtonGroup::MoveTo(vec2 point) {
  qel::cCtrl* pButton = m_apControls[kButton];
  if (!pButton) return;
  const qel::tCtrlRect rc = pButton->GetRect();
  // The corner is worked out before anything moves. A 60 by 40 button sent to (200, 100) gets the
  // corner (170, 80), and an image with offset (5, 5) lands at (175, 85).
  const vec2 corner{point.x - rc.m_fWidth / 2.0f, point.y - rc.m_fHeight / 2.0f};
  for (int i = kButton; i < kMemberCount; ++i) {
    qel::cCtrl* pCtrl = m_apControls[i];
    if (!pCtrl) continue;
    // MoveBy takes a distance, so the present corner is subtracted from the wanted one.
    const vec2 move = corner + m_aOffsets[i] - CornerOf(pCtrl);
    pCtrl->MoveBy(move.x, move.y);
  }
}

void tMenuButtonGroup::Show(bool bShow) {
  ShowControl(m_apControls[kButton], bShow);
  ShowControl(m_apControls[kLabel], bShow);
  ShowControl(m_apControls[kImage], bShow && m_bAvailable);
  ShowControl(m_apControls[kLock], bShow && !m_bAvailable);
}

bool tMenuButtonGroup::IsShown() const {
  const qel::cCtrl* pButton = m_apControls[kButton];
  return pButton && pButton->TestFlags(qel::kCtrlVisible);
}

bool tMenuButtonGroup::IsOver(float x, float y) const {
  return IsShown() && qel::InsideRect(m_apControls[kButton]->GetRect(), x, y);
}
