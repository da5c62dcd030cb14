/*
 * Shows a scrolled window of a longer item list on a fixed set of check boxes. Bind collects the
 * boxes from the window and should come before scrolling, because the scroll range depends on how
 * many there are. Items, selection and scroll offset are the real state; the boxes are just a
 * picture of it, so each change to that state ends in Layout, which rewrites them. A toggle on a
 * box travels the other way, through OnRowToggled, into the items.
 */
#include "game/screens/ProfileList.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/util/Format.h"
#include "engine/gui/FindControl.h"

bool cProfileList::Bind(qel::cWindow* pWindow, const std::string& sName) {
  m_vRows.clear();
  // The number of rows found so far is the next index to look for, so the search stops at the
  // first gap: without a "_row2", a "_row3" is not taken.
  while (auto* pRow = dynamic_cast<qel::cCheckBoxSysCtrl*>(GetControl(
             pWindow, qel::FormatString(kProfileRowName, sName, static_cast<int>(m_vRows.size()))))) {
    pRow->SetKeepTicked(true);
    m_vRows.push_back(pRow);
  }
  Layout();
  return !m_vRows.empty();
}

void cProfileList::Clear() {
  m_vItems.clear();
  m_fScroll = 0.0f;
  Layout();
}

void cProfileList::AddCheckItem(int iIndex, const std::string& sText) {
  const int iAt = std::clamp(iIndex, 0, GetCount());
  m_vItems.insert(m_vItems.begin() + iAt, tItem{sText});
  Layout();
}

void cProfileList::SetSelected(int iIndex, bool bSelected) {
  if (iIndex < 0 || iIndex >= GetCount()) return;
  // Other items keep their selection; it is OnRowToggled that makes a selection exclusive.
  m_vItems[iIndex].m_bSelected = bSelected;
  Layout();
}

int cProfileList::FindSelected(int iFrom) const {
  for (int i = std::max(iFrom, 0); i < GetCount(); ++i)
    if (m_vItems[i].m_bSelected) return i;
  return -1;
}

// With 5 rows and item 0 at the top, item 7 gives (7 - 5 + 1) * 48 = 144, which puts items 3 to 7
// on the rows. An item already in view moves nothing.
void cProfileList::EnsureVisible(int iIndex) {
  if (iIndex < 0 || iIndex >= GetCount() || m_vRows.empty()) return;
  const int iRows = static_cast<int>(m_vRows.size());
  const int iFirst = FirstShown();
  if (iIndex < iFirst)
    SetScrollOffset(iIndex * kProfileRowHeight);
  else if (iIndex >= iFirst + iRows)
    SetScrollOffset((iIndex - iRows + 1) * kProfileRowHeight);
}

void cProfileList::SetScrollOffset(float fOffset) {
  m_fScroll = std::clamp(fOffset, 0.0f, GetMaxScroll());
  Layout();
}

float cProfileList::GetMaxScroll() const {
  // The row count is made signed before the subtraction, so fewer items than rows gives 0 rather
  // than a wrapped huge number. 15 items on 10 rows give 5 * 48 = 240.
  return std::max(0, GetCount() - static_cast<int>(m_vRows.size())) * kProfileRowHeight;
}

bool cProfileList::OnRowToggled(uint32_t uControl) {
  const auto row =
      std::find_if(m_vRows.begin(), m_vRows.end(), [uControl](const qel::cCheckBoxSysCtrl* pRow) {
        return static_cast<uint32_t>(pRow->GetId()) == uControl;
      });
  if (row == m_vRows.end()) return false;
  // The box stands for a different item as the list scrolls: at offset 144 the box at index 2 is
  // item 3 + 2 = 5.
  const int iItem = FirstShown() + static_cast<int>(row - m_vRows.begin());
  for (int i = 0; i < GetCount(); ++i) m_vItems[i].m_bSelected = i == iItem;
  Layout();
  return true;
}

// The offset keeps its exact value and is rounded to a whole row just for display: 70 shows from
// item 1, 72 from item 2.
int cProfileList::FirstShown() const { return static_cast<int>(std::lround(m_fScroll / kProfileRowHeight)); }

void cProfileList::Layout() {
  const int iFirst = FirstShown();
  for (size_t i = 0; i < m_vRows.size(); ++i) {
    const int iItem = iFirst + static_cast<int>(i);
    const bool bShown = iItem < GetCount();
    m_vRows[i]->Show(bShown);
    // Rows past the last item are hidden, emptied and unticked, so nothing stays on them from a
    // longer list.
    m_vRows[i]->SetText(bShown ? m_vItems[iItem].m_sText : std::string(), 0);
    m_vRows[i]->SetTicked(bShown && m_vItems[iItem].m_bSelected);
  }
}
