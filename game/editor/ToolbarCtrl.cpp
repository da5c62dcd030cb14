/*
 * Keeps a list of picture cells, each with a number beside it, and shows a stretch of them that
 * starts at m_iFirstVisible. Adding or removing cells, a new rectangle and scrolling all end in
 * Layout, which places the shown cells and compares them with the cursor, so that the hover
 * follows cells that move under a still pointer. Mouse messages start from the hover instead: a
 * move sets it, and a press sends the hovered cell's id, name and index to the focused scene.
 * Layout, drawing and the search for a cell under a point share one range, so a cell outside it
 * keeps its old rectangle and is neither drawn nor found.
 */
#include "game/editor/ToolbarCtrl.h"

#include <algorithm>
#include <bit>

#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/render/Texture.h"
#include "game/scene/BaseWidget.h"

cToolbarCtrl::cToolbarCtrl(qel::cWindow* pWindow, const std::string& sName) : qel::cCtrl(pWindow, sName) {
  m_vItems.reserve(kToolbarReserved);
}

cToolbarCtrl::~cToolbarCtrl() = default;

// The cell size must be set before Layout, which steps by it. With cells as high as the strip
// there is one row: a strip of 320 by 32 shows ten cells.
void cToolbarCtrl::SetRect(const qel::tCtrlRect& rect, int) {
  m_Rect = rect;
  m_fCellWidth = rect.m_fHeight;
  m_fCellHeight = rect.m_fHeight;
  Layout();
}

void cToolbarCtrl::AddItem(const std::string& sSprite, int iId, const std::string& sName, int iFrame) {
  qel::tCtrlRect uv = qel::kWholeTextureRect;
  qel::cTexture* pTexture = nullptr;
  const tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(sSprite, false);
  if (sprite.m_pTexture) {
    pTexture = sprite.m_pTexture;
    // A frame index outside the sprite's frames, such as -1, leaves the whole texture as the
    // picture and keeps the read inside m_pFrames.
    if (iFrame >= 0 && iFrame < sprite.m_iFrameCount) {
      const rect& frame = sprite.m_pFrames[iFrame];
      uv = {frame.x, frame.y, frame.w, frame.h};
    }
  } else {
    pTexture = qel::FindTexture(sSprite).get();
  }
  if (!pTexture) return;
  // A picture loaded on demand is wanted now: the editor has no loading mode to wait for.
  if (!pTexture->GetFilePath().IsEmpty() && !pTexture->IsLoadRequested()) {
    pTexture->SetLoadRequested(true);
    pTexture->Apply();
  }
  auto pItem = std::make_unique<cToolbarItemCtrl>(this, iId, sName);
  pItem->SetTexture(pTexture->GetName(), 0);
  pItem->SetUVRect(uv, 0);
  // The count itself is out of range for InsertItem, which therefore appends.
  InsertItem(GetCount(), std::move(pItem), 0);
}

void cToolbarCtrl::InsertItem(int iIndex, std::unique_ptr<cToolbarItemCtrl> pItem, uint32_t uData) {
  // A negative index appends too, since the test is for the whole range and not only for its end.
  const auto at = IsInRange(iIndex) ? m_vItems.begin() + iIndex : m_vItems.end();
  m_vItems.insert(at, {std::move(pItem), uData});
  Layout();
}

void cToolbarCtrl::RemoveItem(int iIndex) {
  if (!IsInRange(iIndex)) return;
  // The cells behind the erased one move down by one index, so the old hover would name another
  // cell or none. It is dropped without a leave message, and Layout hovers whatever cell now lies
  // under the cursor.
  m_iHovered = -1;
  m_vItems.erase(m_vItems.begin() + iIndex);
  Layout();
}

void cToolbarCtrl::Clear() {
  m_iHovered = -1;
  m_vItems.clear();
  Layout();
}

void cToolbarCtrl::SetItemData(int iIndex, uint32_t uData) {
  if (IsInRange(iIndex)) m_vItems[static_cast<size_t>(iIndex)].second = uData;
}

uint32_t cToolbarCtrl::GetItemData(int iIndex) const {
  return IsInRange(iIndex) ? m_vItems[static_cast<size_t>(iIndex)].second : 0;
}

cToolbarItemCtrl* cToolbarCtrl::GetItem(int iIndex) const {
  return IsInRange(iIndex) ? m_vItems[static_cast<size_t>(iIndex)].first.get() : nullptr;
}

// A negative start counts as 0. The answer for "none" is the count and not -1, so callers compare
// it with GetCount().
int cToolbarCtrl::FindSelected(int iStart) const {
  for (int i = std::max(iStart, 0); i < GetCount(); ++i)
    if (IsSelected(i)) return i;
  return GetCount();
}

bool cToolbarCtrl::IsSelected(int iIndex) const {
  return IsInRange(iIndex) && GetItem(iIndex)->TestFlags(qel::kCtrlSelected);
}

// Uses the cell without a null test: the index must be in range. SetSelected sees to that through
// IsItemDisabled and by comparing FindSelected's answer with the count.
void cToolbarCtrl::Change(int iIndex, bool bOn, bool bNotify) {
  GetItem(iIndex)->Select(bOn);
  if (bNotify) Post(qel::kMsgSelectionChanged, static_cast<uint32_t>(iIndex));
}

void cToolbarCtrl::SetSelected(int iIndex, bool bOn, bool bNotify) {
  // This also turns away an index out of range, which counts as disabled. A disabled cell can be
  // neither selected nor deselected here.
  if (IsItemDisabled(iIndex)) return;
  // Deselecting, or any change under multiple selection, concerns this cell alone, and nothing is
  // posted when its state is already the wanted one.
  if (m_bMultiSelect || !bOn) {
    if (IsSelected(iIndex) != bOn) Change(iIndex, bOn, bNotify);
    return;
  }
  const int iCurrent = FindSelected(0);
  if (iCurrent == iIndex) return;
  // The old cell goes off before the new one comes on, each with its own message: going from cell
  // 2 to cell 5 posts 2 and then 5.
  if (iCurrent < GetCount()) Change(iCurrent, false, bNotify);
  Change(iIndex, true, bNotify);
}

int cToolbarCtrl::GetVisibleCount() const {
  // Guards the divisions below. Both use the cell height because the cells are square, and both
  // drop the fraction: 100 units across with cells of 32 hold three.
  if (m_fCellHeight <= 0.0f) return 0;
  return static_cast<int>(m_Rect.m_fWidth / m_fCellHeight) *
         static_cast<int>(m_Rect.m_fHeight / m_fCellHeight);
}

int cToolbarCtrl::GetVisibleEnd() const { return std::min(m_iFirstVisible + GetVisibleCount(), GetCount()); }

void cToolbarCtrl::SetFirstVisible(int iIndex) {
  // An index out of range leaves the first visible cell where it was, but the cells are still laid
  // out again.
  if (iIndex >= 0 && iIndex < GetCount()) m_iFirstVisible = iIndex;
  Layout();
}

void cToolbarCtrl::EnsureVisible(int iIndex) {
  if (!IsInRange(iIndex)) return;
  if (iIndex < m_iFirstVisible) {
    m_iFirstVisible = iIndex;
    Layout();
  } else if (iIndex >= m_iFirstVisible + GetVisibleCount()) {
    // Scrolls just far enough to make the cell the last one shown: with ten visible from 0, index
    // 12 makes 3 the first, and 3 to 12 show.
    m_iFirstVisible = iIndex - GetVisibleCount() + 1;
    Layout();
  }
}

bool cToolbarCtrl::IsItemVisible(int iIndex) const {
  return iIndex >= m_iFirstVisible && iIndex < m_iFirstVisible + GetVisibleCount();
}

bool cToolbarCtrl::IsItemDisabled(int iIndex) const {
  return !IsInRange(iIndex) || GetItem(iIndex)->TestFlags(qel::kCtrlDisabled);
}

void cToolbarCtrl::EnableItem(int iIndex, bool bEnable) {
  if (IsInRange(iIndex)) GetItem(iIndex)->Enable(bEnable);
}

void cToolbarCtrl::ChangeHover(int iIndex) {
  if (iIndex == m_iHovered) return;
  // The old cell hears of the leave before the index changes and the new one of the enter after
  // it. Index -1 gives a null cell, so either half may drop out.
  if (cToolbarItemCtrl* pOld = GetItem(m_iHovered)) pOld->OnMessage(qel::kMsgMouseLeave, 0, 0);
  m_iHovered = iIndex;
  if (cToolbarItemCtrl* pNew = GetItem(m_iHovered)) pNew->OnMessage(qel::kMsgMouseEnter, 0, 0);
}

void cToolbarCtrl::Layout() {
  const vec2 cursor = cBaseWidget::GetCursorScreenPos();
  float x = m_Rect.m_fX;
  // y grows upwards: the first row starts one cell below the top edge, and each further row
  // subtracts a cell height.
  float y = m_Rect.m_fY + m_Rect.m_fHeight - m_fCellHeight;
  for (int i = m_iFirstVisible; i < GetVisibleEnd(); ++i) {
    if (i > m_iFirstVisible) {
      x += m_fCellWidth;
      // Wraps before a cell that would cross the right edge, so no row ends in a cut cell.
      if (x + m_fCellWidth > m_Rect.m_fX + m_Rect.m_fWidth) {
        x = m_Rect.m_fX;
        y -= m_fCellHeight;
      }
    }
    cToolbarItemCtrl* pItem = GetItem(i);
    pItem->SetRect({x, y, m_fCellWidth, m_fCellHeight}, 0);
    const bool bHit = pItem->HitTest(cursor.x, cursor.y);
    if (bHit && i != m_iHovered)
      ChangeHover(i);
    else if (!bHit && i == m_iHovered)
      ChangeHover(-1);
  }
}

void cToolbarCtrl::Draw() {
  for (int i = m_iFirstVisible; i < GetVisibleEnd(); ++i) GetItem(i)->Draw();
}

void cToolbarCtrl::ScrollByWheel(float fWheel) {
  // At least one, so that the wheel still moves a strip too small for a whole cell.
  const int iPage = std::max(GetVisibleCount(), 1);
  // Turning back stops at 0, turning on only while a cell lies beyond the page: 25 cells in pages
  // of ten start at 0, 10 and 20, and no further.
  if (fWheel > 0.0f)
    SetFirstVisible(std::max(m_iFirstVisible - iPage, 0));
  else if (fWheel < 0.0f && m_iFirstVisible + iPage < GetCount())
    SetFirstVisible(m_iFirstVisible + iPage);
}

int cToolbarCtrl::FindCellAt(float x, float y) const {
  int iFound = -1;
  // The search runs on after a hit, so where two cells both claim a point the later one wins, as
  // it does in Layout.
  for (int i = m_iFirstVisible; i < GetVisibleEnd(); ++i)
    if (GetItem(i)->HitTest(x, y)) iFound = i;
  return iFound;
}

int cToolbarCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case qel::kMsgMouseMove: {
      ChangeHover(
          FindCellAt(static_cast<float>(qel::PositionX(uData)), static_cast<float>(qel::PositionY(uData))));
      // Sent after the hover has changed, so a cell hears the enter before its first move.
      if (cToolbarItemCtrl* pItem = GetItem(m_iHovered)) pItem->OnMessage(iMessage, uParam, uData);
      break;
    }
    case qel::kMsgLeftDown: {
      cToolbarItemCtrl* pItem = GetItem(m_iHovered);
      auto* pScene = qel::g_pGame ? dynamic_cast<cBaseWidget*>(qel::g_pGame->GetFocusedWidget()) : nullptr;
      // Layout tests the shown cells only, so after a scroll the hovered index can lie past them;
      // such a cell sends no command.
      if (pItem && m_iHovered < m_iFirstVisible + GetVisibleCount() && pScene)
        pScene->SendEditorCommand(pItem->GetItemId(), pItem->GetItemName(), m_iHovered);
      break;
    }
    // A wheel turn arrives under the same message number as a button release, with its amount as
    // the bits of a float in uParam. The release must be ruled out before those bits are read as a
    // float.
    case qel::kMsgLeftUp:
      // The wheel over the strip turns its cells a strip's width on: a palette longer than the strip
      // has no other way to its last cells.
      if (!qel::IsButtonRelease(iMessage, uParam)) ScrollByWheel(std::bit_cast<float>(uParam));
      break;
    case qel::kMsgMouseLeave:
      ChangeHover(-1);
      break;
    default:
      break;
  }
  return qel::cCtrl::OnMessage(iMessage, uParam, uData);
}
