/*
 * Stacks items of differing heights, scrolls them as one strip and turns pointer messages into
 * hover and selection. Adding, removing, moving, scrolling and updating end in Layout, which
 * places the items and records the range of visible indices, the greatest scroll and whether the
 * hovered item is still listed. Draw, Hover and Press walk only that range, so they rely on a
 * Layout since the last change. Y grows upwards: the first item has the highest y, and a larger
 * scroll raises them all. The selection lives in the items' flags, not in the list.
 */
#include "game/screens/SmoothListCtrl.h"

#include <algorithm>

#include "engine/gui/CtrlBatch.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Render.h"
#include "engine/util/ColourByte.h"
#include "game/screens/SmoothListAchieveCtrl.h"
#include "game/screens/SmoothListCheckCtrl.h"
#include "game/screens/SmoothListImageCtrl.h"
#include "game/screens/SmoothListStyle.h"
#include "game/screens/SmoothListTextCtrl.h"
#include "game/screens/SpriteAnim.h"

namespace {

constexpr size_t kReservedItems = 128;

// The batch holds what is drawn so far; it goes out before the clip changes.
void FlushBatch(qel::cSpriteBatch* pBatch) {
  pBatch->Flush();
  pBatch->Clear();
}

}  // namespace

cSmoothListCtrl::cSmoothListCtrl(qel::cWindow* pWindow, const std::string& sName) : qel::cCtrl(pWindow, sName) {
  m_vItems.reserve(kReservedItems);
}

cSmoothListCtrl::~cSmoothListCtrl() = default;

cSmoothListItemCtrl* cSmoothListCtrl::InsertItem(int iIndex, std::unique_ptr<cSmoothListItemCtrl> pItem) {
  // The address is taken before the move empties pItem. It stays good while other items come and
  // go, since the vector holds pointers, and ends with the item's own removal.
  cSmoothListItemCtrl* pInserted = pItem.get();
  m_vItems.insert(IsInRange(iIndex) ? m_vItems.begin() + iIndex : m_vItems.end(), std::move(pItem));
  Layout();
  return pInserted;
}

cSmoothListItemCtrl* cSmoothListCtrl::InsertSpacer(int iIndex, float fHeight) {
  return InsertItem(iIndex, std::make_unique<cSmoothListItemCtrl>(fHeight));
}

cSmoothListItemCtrl* cSmoothListCtrl::AddTextItem(int iIndex, const std::string& sFont, const std::string& sText,
                                                  int iAlign, int iMargin) {
  return InsertItem(iIndex, std::make_unique<cSmoothListTextCtrl>(sFont, sText, iAlign, iMargin));
}

cSmoothListItemCtrl* cSmoothListCtrl::AddCheckItem(int iIndex, const std::string& sText, float fHeight,
                                                   int iAlign) {
  return InsertItem(iIndex, std::make_unique<cSmoothListCheckCtrl>(sText, fHeight, iAlign));
}

cSmoothListItemCtrl* cSmoothListCtrl::AddAchieveItem(int iIndex, const std::string& sIcon,
                                                     const std::string& sFont, const std::string& sText,
                                                     bool bCentred) {
  return InsertItem(iIndex, std::make_unique<cSmoothListAchieveCtrl>(sIcon, sFont, sText, bCentred,
                                                                     static_cast<int>(m_Rect.m_fWidth)));
}

cSmoothListItemCtrl* cSmoothListCtrl::AddImageItem(int iIndex, const std::string& sSprite, int iMargin) {
  return InsertItem(iIndex, std::make_unique<cSmoothListImageCtrl>(iMargin, sSprite));
}

void cSmoothListCtrl::RemoveItem(int iIndex) {
  if (!IsInRange(iIndex)) return;
  m_vItems.erase(m_vItems.begin() + iIndex);
  Layout();
}

void cSmoothListCtrl::Clear() {
  m_vItems.clear();
  Layout();
}

void cSmoothListCtrl::SetItemName(int iIndex, const std::string& sName) {
  if (IsInRange(iIndex)) Item(iIndex).SetName(sName);
}

std::string cSmoothListCtrl::GetItemName(int iIndex) const {
  return IsInRange(iIndex) ? Item(iIndex).GetName() : std::string();
}

void cSmoothListCtrl::EndUpdate() {
  // The calls do not nest: one EndUpdate lays the list out however many BeginUpdate calls came
  // before.
  m_bLayoutEnabled = true;
  Layout();
}

int cSmoothListCtrl::FindSelected(int iStart) const {
  // A negative start counts as 0. Searching again from the last answer plus one visits the
  // selected items in turn until the count comes back.
  for (int i = std::max(iStart, 0); i < GetCount(); ++i)
    if (IsSelected(i)) return i;
  return GetCount();
}

bool cSmoothListCtrl::IsSelected(int iIndex) const {
  return IsInRange(iIndex) && Item(iIndex).HasFlags(qel::kCtrlSelected);
}

void cSmoothListCtrl::Change(int iIndex, bool bOn, bool bNotify) {
  // The index must be in range. SetFlags answers false when nothing changed or the item refuses,
  // and then nothing is posted.
  if (Item(iIndex).SetFlags(qel::kCtrlSelected, bOn) && bNotify) Post(qel::kMsgSelectionChanged, iIndex);
}

// In single selection the new item is taken first, so that an item that holds no selection leaves
// the current one selected; the messages still go out in the order old, new.
void cSmoothListCtrl::SetSelected(int iIndex, bool bOn, bool bNotify) {
  // Out of range counts as disabled, so this also guards the unchecked Item below.
  if (IsItemDisabled(iIndex)) return;
  cSmoothListItemCtrl& item = Item(iIndex);
  if (m_bMultiSelect || !bOn) {
    if (item.HasFlags(qel::kCtrlSelected) != bOn) Change(iIndex, bOn, bNotify);
    return;
  }
  // Looked up before the new item is set, or the search could find the new one. With item 2
  // selected and 5 asked for, 5 is set, 2 is cleared and posted, then 5 is posted.
  const int iCurrent = FindSelected(0);
  if (iCurrent == iIndex) return;
  const bool bTaken = item.SetFlags(qel::kCtrlSelected, true);
  // False from SetFlags can also mean already selected, as may be left over from multiple
  // selection; only a real refusal stops here.
  if (!bTaken && !item.HasFlags(qel::kCtrlSelected)) return;
  if (iCurrent < GetCount()) Change(iCurrent, false, bNotify);
  if (bTaken && bNotify) Post(qel::kMsgSelectionChanged, iIndex);
}

void cSmoothListCtrl::SetScroll(float fScroll) {
  // The limit dates from the last Layout, so between BeginUpdate and EndUpdate it does not yet
  // count items just added.
  m_fScroll = std::clamp(fScroll, 0.0f, m_fMaxScroll);
  Layout();
}

// From the items' positions as they stand, also when the item is already wholly visible.
void cSmoothListCtrl::EnsureVisible(int iIndex) {
  if (!IsInRange(iIndex)) return;
  const qel::tFloatRect first = Item(0).GetRect();
  const qel::tFloatRect item = Item(iIndex).GetRect();
  // The first item's top edge carries the present scroll, so that scroll cancels out. In an
  // unscrolled list 100 high at y 0 with five items of 50, item 3 has its centre at -75, which
  // gives 100 + 75 - 50 = 125. Item 4 gives 175, which SetScroll cuts to 150.
  SetScroll(first.m_fY + first.m_fHeight - (item.m_fY + item.m_fHeight * 0.5f) - m_Rect.m_fHeight * 0.5f);
}

bool cSmoothListCtrl::IsItemVisible(int iIndex) const { return IsInRange(iIndex) && Overlaps(Item(iIndex).GetRect()); }

bool cSmoothListCtrl::IsItemDisabled(int iIndex) const {
  return !IsInRange(iIndex) || Item(iIndex).HasFlags(qel::kCtrlDisabled);
}

void cSmoothListCtrl::EnableItem(int iIndex, bool bEnable) {
  // Disabling leaves a standing selection as it is; item kinds that do not override SetFlags
  // ignore the call.
  if (IsInRange(iIndex)) Item(iIndex).SetFlags(qel::kCtrlDisabled, !bEnable);
}

bool cSmoothListCtrl::Overlaps(const qel::tFloatRect& rect) const {
  return rect.m_fX < m_Rect.m_fX + m_Rect.m_fWidth && rect.m_fX + rect.m_fWidth > m_Rect.m_fX &&
         rect.m_fY < m_Rect.m_fY + m_Rect.m_fHeight && rect.m_fY + rect.m_fHeight > m_Rect.m_fY;
}

// The items stack down from the top edge, moved up by the scroll; the scroll itself is clamped only
// by SetScroll, so a list that shrinks keeps its offset until then.
void cSmoothListCtrl::Layout() {
  if (!m_bLayoutEnabled) return;
  float fTop = m_Rect.m_fY + m_Rect.m_fHeight + m_fScroll;
  float fContent = 0.0f;
  m_iFirstVisible = GetCount();
  m_iLastVisible = 0;
  bool bHoveredListed = false;
  for (int i = 0; i < GetCount(); ++i) {
    cSmoothListItemCtrl& item = Item(i);
    const float fHeight = item.GetRect().m_fHeight;
    item.SetSize(m_Rect.m_fWidth, fHeight);
    item.SetPosition(m_Rect.m_fX, fTop - fHeight);
    fTop -= fHeight;
    fContent += fHeight;
    if (Overlaps(item.GetRect())) {
      m_iFirstVisible = std::min(m_iFirstVisible, i);
      m_iLastVisible = std::max(m_iLastVisible, i);
    }
    bHoveredListed |= &item == m_pHovered;
  }
  // With nothing visible the range becomes 0 to 0, so the loops that walk it also check against
  // the count, which keeps an empty list from being indexed.
  if (m_iFirstVisible == GetCount()) m_iFirstVisible = m_iLastVisible = 0;
  m_fMaxScroll = std::max(fContent - m_Rect.m_fHeight, 0.0f);
  // The loop compared addresses only, as a removed item is already destroyed and must not be read.
  if (!bHoveredListed) m_pHovered = nullptr;
}

void cSmoothListCtrl::MoveBy(float dx, float dy) {
  m_Rect = qel::MovedRect(m_Rect, dx, dy);
  Layout();
}

void cSmoothListCtrl::SetRect(const qel::tCtrlRect& rect, int) {
  m_Rect = rect;
  Layout();
}

bool cSmoothListCtrl::HitTest(float x, float y) const { return qel::InsideRect(m_Rect, x, y); }

void cSmoothListCtrl::SetFrame(const qel::tCtrlRect&, float fBorderX, float fBorderY, int) {
  SmoothListStyle().m_fFrameBorderX = fBorderX;
  SmoothListStyle().m_fFrameBorderY = fBorderY;
}

void cSmoothListCtrl::SetUVFrame(const qel::tCtrlRect& rect, float fBorderU, float fBorderV, int) {
  SmoothListStyle().m_FrameUV = rect;
  SmoothListStyle().m_fFrameBorderU = fBorderU;
  SmoothListStyle().m_fFrameBorderV = fBorderV;
}

void cSmoothListCtrl::SetTexture(const std::string& sName, int) { SmoothListStyle().m_sFrameTexture = sName; }

void cSmoothListCtrl::SetFont(const std::string& sName, int) { SmoothListStyle().m_sFont = sName; }

void cSmoothListCtrl::SetColor(float r, float g, float b, int iState) {
  const uint32_t uColour = 0xFF000000u | (qel::ColourByte(r) << 16) | (qel::ColourByte(g) << 8) | qel::ColourByte(b);
  tSmoothListStyle& style = SmoothListStyle();
  ((iState & kListColourNormal) ? style.m_uNormalColour : style.m_uHoveredColour) = uColour;
}

void cSmoothListCtrl::Draw() {
  qel::cSpriteBatch* pBatch = GetBatch();
  if (!pBatch || !qel::g_pRender) return;
  // Two flushes are needed: what other controls left in the batch must go out before this list's
  // clip is set, and the items must go out before it is reset.
  FlushBatch(pBatch);
  qel::g_pRender->SetClipRect(m_Rect.m_fX, m_Rect.m_fY, m_Rect.m_fWidth, m_Rect.m_fHeight);
  for (int i = m_iFirstVisible; i <= m_iLastVisible && i < GetCount(); ++i) Item(i).Draw(*pBatch);
  FlushBatch(pBatch);
  qel::g_pRender->SetClipRect(0.0f, 0.0f, 0.0f, 0.0f);
}

void cSmoothListCtrl::Hover(uint32_t uData) {
  const auto x = static_cast<float>(qel::PositionX(uData));
  const auto y = static_cast<float>(qel::PositionY(uData));
  for (int i = m_iFirstVisible; i <= m_iLastVisible && i < GetCount(); ++i) {
    cSmoothListItemCtrl& item = Item(i);
    if (!item.HitTest(x, y)) continue;
    // The old item hears of the leave before the new one hears of the enter; moves within one item
    // send neither. A point over no item changes nothing here, so the old item stays the hovered
    // one for the time being.
    if (&item != m_pHovered) {
      if (m_pHovered) m_pHovered->OnMessage(qel::kMsgMouseLeave, 0, 0);
      item.OnMessage(qel::kMsgMouseEnter, 0, 0);
      m_pHovered = &item;
    }
    m_pHovered->OnMessage(qel::kMsgMouseMove, 0, uData);
  }
}

void cSmoothListCtrl::Press(int iMessage, uint32_t uParam, uint32_t uData) {
  const auto x = static_cast<float>(qel::PositionX(uData));
  const auto y = static_cast<float>(qel::PositionY(uData));
  for (int i = m_iFirstVisible; i <= m_iLastVisible && i < GetCount(); ++i) {
    if (!Item(i).HitTest(x, y)) continue;
    // The item hears of the press before its selection changes; a release goes no further than
    // this.
    Item(i).OnMessage(iMessage, uParam, uData);
    if (iMessage != qel::kMsgLeftDown) continue;
    if (m_bMultiSelect)
      SetSelected(i, !IsSelected(i), true);
    else if (!IsSelected(i))
      SetSelected(i, true, true);
  }
}

void cSmoothListCtrl::Leave() {
  if (m_pHovered) m_pHovered->OnMessage(qel::kMsgMouseLeave, 0, 0);
  m_pHovered = nullptr;
}

int cSmoothListCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  switch (iMessage) {
    case qel::kMsgUpdate:
      // Items out of view are updated too, so their animations keep time. The Layout afterwards
      // takes up any height an item changed in its update.
      for (const auto& pItem : m_vItems) pItem->Update(UpdateSeconds(uParam));
      Layout();
      break;
    case qel::kMsgMouseMove:
    case qel::kMsgMouseEnter:
      Hover(uData);
      break;
    case qel::kMsgMouseLeave:
      Leave();
      break;
    case qel::kMsgLeftDown:
    case qel::kMsgLeftUp:
      Press(iMessage, uParam, uData);
      break;
    default:
      break;
  }
  return qel::cCtrl::OnMessage(iMessage, uParam, uData);
}
