#include "game/screens/SmoothListCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/CtrlBatch.h"
#include "engine/platform/Game.h"
#include "engine/render/Font.h"
#include "engine/render/Render.h"
#include "engine/util/ColourByte.h"
#include "game/scene/anim/AnimSprite.h"

namespace {

constexpr const char* kClassName = "cSmoothListCtrl";
constexpr uint32_t kItemTextColour = 0xFFFFFFFF;  // ARGB of the items' text
constexpr float kIconDrop = 5.0f;                 // units between an item's top edge and its icon

// The item text colours every smooth list shares (ARGB).
uint32_t g_uNormalColour = 0xFFFFFFFF;
uint32_t g_uHoveredColour = 0xFFFF0000;

// The drawn size of the area's first frame; nothing for no area.
vec2 FrameSize(const tSpriteInfoEx& sprite) {
  return sprite.m_iFrameCount > 0 && sprite.m_pSizes ? sprite.m_pSizes[0] : vec2{};
}

// The batch holds what is drawn so far; it goes out before the clip changes.
void FlushBatch(qel::cSpriteBatch* pBatch) {
  pBatch->Flush();
  pBatch->Clear();
}

}  // namespace

cSmoothListCtrl::cSmoothListCtrl(qel::cWindow* pWindow, const std::string& sName)
    : cGameCtrlStandIn(pWindow, sName, kClassName) {}

cSmoothListCtrl::~cSmoothListCtrl() = default;

void cSmoothListCtrl::AddAchieveItem(int iIndex, const std::string& sIcon, const std::string& sFont,
                                     const std::string& sText, bool bCentred) {
  auto pItem = std::make_unique<tItem>();
  pItem->m_pFont = qel::cFont::Find(sFont);
  pItem->m_bCentred = bCentred;
  pItem->m_Icon = GetSpriteAreas().GetSpriteInfoEx(sIcon, true);
  const vec2 icon = FrameSize(pItem->m_Icon);
  const bool bCharWrap = qel::g_pGame && qel::g_pGame->IsCharWrap();
  qel::cFont::WrapText(pItem->m_Lines, pItem->m_pFont, sText,
                       std::floor(m_Rect.m_fWidth) - icon.x - kListIconGap, bCharWrap);
  const float fLineHeight = pItem->m_pFont ? pItem->m_pFont->GetLineHeight() : 0.0f;
  pItem->m_fHeight =
      std::max(static_cast<float>(pItem->m_Lines.GetLineCount()) * fLineHeight, icon.y) + kListItemPadding;
  InsertItem(iIndex, std::move(pItem));
}

void cSmoothListCtrl::AddImageItem(int iIndex, const std::string& sSprite, int iMargin) {
  auto pItem = std::make_unique<tItem>();
  pItem->m_Picture = GetSpriteAreas().GetSpriteInfoEx(sSprite, true);
  pItem->m_fMargin = static_cast<float>(iMargin);
  pItem->m_fHeight = FrameSize(pItem->m_Picture).y + 2.0f * pItem->m_fMargin;
  InsertItem(iIndex, std::move(pItem));
}

void cSmoothListCtrl::InsertSpacer(int iIndex, float fHeight) {
  auto pItem = std::make_unique<tItem>();
  pItem->m_fHeight = fHeight;
  InsertItem(iIndex, std::move(pItem));
}

void cSmoothListCtrl::InsertItem(int iIndex, std::unique_ptr<tItem> pItem) {
  m_vItems.insert(IsInRange(iIndex) ? m_vItems.begin() + iIndex : m_vItems.end(), std::move(pItem));
  Layout();
}

void cSmoothListCtrl::RemoveItem(int iIndex) {
  if (!IsInRange(iIndex)) return;
  m_vItems.erase(m_vItems.begin() + iIndex);
  Layout();
}

void cSmoothListCtrl::SetItemName(int iIndex, const std::string& sName) {
  if (IsInRange(iIndex)) m_vItems[static_cast<size_t>(iIndex)]->m_sName = sName;
}

std::string cSmoothListCtrl::GetItemName(int iIndex) const {
  return IsInRange(iIndex) ? m_vItems[static_cast<size_t>(iIndex)]->m_sName : std::string();
}

// From the items' positions as they stand, also when the item is already wholly visible.
void cSmoothListCtrl::EnsureVisible(int iIndex) {
  if (!IsInRange(iIndex)) return;
  const tItem& item = *m_vItems[static_cast<size_t>(iIndex)];
  const float fItemCentre = item.m_fTop - item.m_fHeight * 0.5f;
  SetScroll(m_vItems.front()->m_fTop - fItemCentre - m_Rect.m_fHeight * 0.5f);
}

bool cSmoothListCtrl::IsItemVisible(int iIndex) const {
  return IsInRange(iIndex) && IsVisible(*m_vItems[static_cast<size_t>(iIndex)]);
}

void cSmoothListCtrl::Clear() {
  m_vItems.clear();
  Layout();
}

void cSmoothListCtrl::EndUpdate() {
  m_bLayoutEnabled = true;
  Layout();
}

void cSmoothListCtrl::SetScroll(float fScroll) {
  m_fScroll = std::clamp(fScroll, 0.0f, m_fMaxScroll);
  Layout();
}

// The items stack down from the top edge, moved up by the scroll.
void cSmoothListCtrl::Layout() {
  if (!m_bLayoutEnabled) return;
  float fTop = m_Rect.m_fY + m_Rect.m_fHeight + m_fScroll;
  float fContent = 0.0f;
  for (const auto& pItem : m_vItems) {
    pItem->m_fTop = fTop;
    fTop -= pItem->m_fHeight;
    fContent += pItem->m_fHeight;
  }
  m_fMaxScroll = std::max(fContent - m_Rect.m_fHeight, 0.0f);
}

void cSmoothListCtrl::MoveBy(float dx, float dy) {
  m_Rect = qel::MovedRect(m_Rect, dx, dy);
  Layout();
}

void cSmoothListCtrl::SetRect(const qel::tCtrlRect& rect, int) {
  m_Rect = rect;
  Layout();
}

void cSmoothListCtrl::SetColor(float r, float g, float b, int iState) {
  const uint32_t uColour = 0xFF000000u | (qel::ColourByte(r) << 16) | (qel::ColourByte(g) << 8) | qel::ColourByte(b);
  ((iState & kListColourNormal) ? g_uNormalColour : g_uHoveredColour) = uColour;
}

uint32_t cSmoothListCtrl::GetItemColour(bool bHovered) {
  return bHovered ? g_uHoveredColour : g_uNormalColour;
}

bool cSmoothListCtrl::HitTest(float x, float y) const { return qel::InsideRect(m_Rect, x, y); }

bool cSmoothListCtrl::IsVisible(const tItem& item) const {
  const float fBottom = item.m_fTop - item.m_fHeight;
  return item.m_fTop > m_Rect.m_fY && fBottom < m_Rect.m_fY + m_Rect.m_fHeight && m_Rect.m_fWidth > 0.0f;
}

void cSmoothListCtrl::Draw() {
  qel::cSpriteBatch* pBatch = GetBatch();
  if (!pBatch || !qel::g_pRender) return;
  FlushBatch(pBatch);
  qel::g_pRender->SetClipRect(m_Rect.m_fX + GetOffsetX(), m_Rect.m_fY + GetOffsetY(), m_Rect.m_fWidth,
                              m_Rect.m_fHeight);
  for (const auto& pItem : m_vItems)
    if (IsVisible(*pItem)) DrawItem(*pItem);
  FlushBatch(pBatch);
  qel::g_pRender->SetClipRect(0.0f, 0.0f, 0.0f, 0.0f);
}

// A picture at the middle of the item; an icon 5 units below its top left corner; each line one
// line height below the one before, the first with its top at the item's top edge.
void cSmoothListCtrl::DrawItem(const tItem& item) const {
  const float fX = m_Rect.m_fX + GetOffsetX();
  const float fTop = item.m_fTop + GetOffsetY();
  if (item.m_Picture.m_iFrameCount > 0)
    DrawAreaFrameSnapped(item.m_Picture, 0, GetBatch(),
                         {fX + m_Rect.m_fWidth * 0.5f, fTop - item.m_fHeight * 0.5f + item.m_fMargin},
                         qel::kCtrlWhite);
  const vec2 icon = FrameSize(item.m_Icon);
  if (icon.y > 0.0f)
    AddSpriteFrame(*GetBatch(), item.m_Icon, 0, {fX, std::floor(fTop - icon.y - kIconDrop), icon.x, icon.y},
                   qel::kCtrlWhite);
  if (!item.m_pFont) return;
  const qel::tFontMetrics& metrics = item.m_pFont->GetMetrics();
  const float fLineHeight = item.m_pFont->GetLineHeight();
  const float fLeft = fX + icon.x + kListIconGap;
  float fLineTop = fTop;
  for (int i = 0; i < item.m_Lines.GetLineCount(); ++i) {
    const qel::tTextRect& line = item.m_Lines.GetLineRect(i);
    const float x =
        item.m_bCentred ? fLeft + (m_Rect.m_fWidth - line.m_fWidth) * 0.5f + line.m_fX : fLeft - line.m_fX;
    uint32_t uColour = kItemTextColour;
    GetBatch()->DrawColoredText(item.m_pFont, item.m_Lines.GetLine(i), x,
                                fLineTop - metrics.m_fMaxHeight - metrics.m_fMinBottom, &uColour);
    fLineTop -= fLineHeight;
  }
}
