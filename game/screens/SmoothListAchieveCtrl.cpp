/*
 * Lays out and draws a list item made of an optional animated icon with wrapped text to its right.
 * The constructor does the measuring once: it loads the icon, wraps the text to the width left
 * beside it and fixes the item's height. Draw then reuses those lines and the same icon size and
 * gap, so the two must agree on them.
 */
#include "game/screens/SmoothListAchieveCtrl.h"

#include <algorithm>

#include "engine/platform/Game.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"

namespace {


}  // namespace

cSmoothListAchieveCtrl::cSmoothListAchieveCtrl(const std::string& sIcon, const std::string& sFont,
                                               const std::string& sText, bool bCentred, int iListWidth)
    : m_pFont(qel::cFont::Find(sFont)), m_bCentred(bCentred) {
  if (!sIcon.empty()) m_Icon.Set(sIcon, cFrameAnim::kLoop, true);
  // Read after the icon is set, since its width narrows the text and its height can decide the
  // item's height.
  const vec2 icon = IconSize();
  const bool bCharWrap = qel::g_pGame && qel::g_pGame->IsCharWrap();
  qel::cFont::WrapText(m_Lines, m_pFont, sText, static_cast<float>(iListWidth) - icon.x - kListIconGap,
                       bCharWrap);
  const float fLineHeight = m_pFont ? m_pFont->GetLineHeight() : 0.0f;
  const float fText = static_cast<float>(m_Lines.GetLineCount()) * fLineHeight;
  // The taller of text and icon counts: 3 lines of 20 beside an icon of 64 give 64 plus the
  // padding. The width stays 0 here, and Draw reads the current one from GetRect.
  SetSize(0.0f, std::max(fText, icon.y) + kListItemPadding);
}

vec2 cSmoothListAchieveCtrl::IconSize() const {
  const tSpriteInfoEx& info = m_Icon.m_Info;
  // Takes the first frame's size whichever frame is playing, so the text does not shift during the
  // animation. An icon without frames or sizes counts as 0 by 0.
  return info.m_iFrameCount > 0 && info.m_pSizes ? info.m_pSizes[0] : vec2{0.0f, 0.0f};
}

// The icon 5 units below the top edge; each line one line height below the one before, the first
// with its top at the item's top edge.
void cSmoothListAchieveCtrl::Draw(qel::cSpriteBatch& batch) const {
  const qel::tFloatRect rect = GetRect();
  const vec2 icon = IconSize();
  if (m_Icon.HasTexture())
    AddSpriteFrame(batch, m_Icon.m_Info, m_Icon.m_Anim.GetFrame(),
                   {rect.m_fX, rect.m_fY + rect.m_fHeight - icon.y - kListIconTop, icon.x, icon.y},
                   qel::kOpaqueWhite);
  // Without a font the icon is still drawn, which is why this check comes after it.
  if (!m_pFont) return;
  const qel::tFontMetrics& metrics = m_pFont->GetMetrics();
  const float fLeft = rect.m_fX + icon.x + kListIconGap;
  // The vertical axis points up, so the top edge is y plus the height and later lines have smaller
  // values.
  float fLineTop = rect.m_fY + rect.m_fHeight;
  uint32_t uColour = qel::kOpaqueWhite;
  for (int i = 0; i < m_Lines.GetLineCount(); ++i) {
    const qel::tTextRect& line = m_Lines.GetLineRect(i);
    const float x = m_bCentred ? fLeft + (rect.m_fWidth - line.m_fWidth) * 0.5f + line.m_fX : fLeft - line.m_fX;
    batch.DrawColoredText(m_pFont, m_Lines.GetLine(i), x, fLineTop - metrics.m_fMaxHeight - metrics.m_fMinBottom,
                          &uColour);
    fLineTop -= m_pFont->GetLineHeight();
  }
}
