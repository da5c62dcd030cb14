/*
 * Draws a row of up to three icon columns and turns a click on one into an extras index and a
 * change of window. The item's own number is the entry of column 0, so column k stands for entry
 * GetNumber() + k in both the lock test and the click. IconOffset places the columns for drawing
 * and for hit testing alike, which keeps the pictures and their clickable areas together. Pointer
 * messages pass through m_Pointer, whose hovered and pressed parts also choose the highlight in
 * Draw.
 */
#include "game/screens/extras/SmoothListImageGroupCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/screens/extras/ItemText.h"
#include "game/shell/LevelResults.h"
#include "game/shell/Middle.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;    // ARGB
constexpr uint32_t kPressed = 0xFFC8E6E6;  // ARGB of an icon pressed under the pointer
constexpr float kIconGap = 6.0f;           // units between two backgrounds
constexpr float kIconRaise = 2.0f;         // units the icon stands above its background's centre
constexpr float kCaptionDy = -10.0f;       // the captions' lower edge below the row's lower edge
constexpr const char* kLockSprite = "lvliconlock";

float FrameWidth(const cAnimSprite& sprite) {
  const tSpriteInfoEx& info = sprite.m_Info;
  const int iFrame = sprite.m_Anim.GetFrame();
  // Missing sizes or a frame outside the range give a width of 0 instead of a read past the table.
  return info.m_pSizes && iFrame >= 0 && iFrame < info.m_iFrameCount ? info.m_pSizes[iFrame].x : 0.0f;
}

}  // namespace

cSmoothListImageGroupCtrl::cSmoothListImageGroupCtrl(const std::string& sTarget, const std::string& sHover,
                                                     const std::string& sFont,
                                                     const std::array<std::string, kGroupIcons>& aCaptions,
                                                     const std::array<std::string, kGroupIcons>& aIcons,
                                                     const std::string&, int iCount,
                                                     const std::string& sBackground)
    : m_sTarget(sTarget),
      m_sFont(sFont),
      m_aCaptions(aCaptions),
      m_iCount(std::clamp(iCount, 1, kGroupIcons)) {
  m_Background.Set(sBackground, cFrameAnim::kLoop, true);
  m_Hover.Set(sHover, cFrameAnim::kLoop, true);
  // The count was clamped to 1..3, so this loop stays inside the arrays whatever the caller
  // passed; icons beyond the count are left unset.
  for (int k = 0; k < m_iCount; ++k) m_aIcons[k].Set(aIcons[k], cFrameAnim::kLoop, true);
  m_Lock.Set(kLockSprite, cFrameAnim::kLoop, true);
  const tSpriteInfoEx& back = m_Background.m_Info;
  const float fBack = back.m_iFrameCount > 0 && back.m_pSizes ? back.m_pSizes[0].y : 0.0f;
  const qel::cFont* pFont = qel::cFont::Find(sFont);
  // The height is the background's first frame plus two caption lines: a frame 100 high with lines
  // of 20 gives 140. Without the font there is no room for captions.
  SetSize(0.0f, fBack + (pFont ? 2.0f * pFont->GetLineHeight() : 0.0f));
}

// Column 1 stands at the centre: a background 90 wide gives offsets of -96, 0 and 96. The count
// plays no part, so a row with a single icon has it in the left column.
float cSmoothListImageGroupCtrl::IconOffset(int k) const {
  return (k - 1) * (FrameWidth(m_Background) + kIconGap);
}

bool cSmoothListImageGroupCtrl::IsLocked(int k) const {
  // Locks apply to rows that lead to the level guide; entries of other targets are never locked
  // here.
  return m_sTarget == kLevelGuideWindow && IsExtraLevelLocked(GetNumber() + k);
}

void cSmoothListImageGroupCtrl::Draw(qel::cSpriteBatch& batch) const {
  const qel::tFloatRect rect = GetRect();
  const float fCentreX = rect.m_fX + rect.m_fWidth * 0.5f;
  const float fCentreY = rect.m_fY + rect.m_fHeight * 0.5f + m_fMargin;
  const qel::cFont* pFont = qel::cFont::Find(m_sFont);
  for (int k = m_iCount - 1; k >= 0; --k) {
    const float fX = fCentreX + IconOffset(k);
    const vec2 icon{fX, fCentreY + kIconRaise};
    // The tint needs the press and the pointer on the same icon, so it goes as soon as the pointer
    // leaves. The hover sprite below is drawn in the opposite case, hovered but not pressed.
    const bool bPressed = m_Pointer.m_iHovered == k && m_Pointer.m_iPressed == k;
    DrawSpriteFrame(m_Background, &batch, {fX, fCentreY}, kWhite);
    DrawSpriteFrame(m_aIcons[k], &batch, icon, bPressed ? kPressed : kWhite);
    if (IsLocked(k)) DrawSpriteFrame(m_Lock, &batch, icon, kWhite);
    if (m_Pointer.m_iHovered == k && m_Pointer.m_iPressed != k)
      DrawSpriteFrame(m_Hover, &batch, icon, kWhite);
    DrawItemText(batch, pFont, rect, m_aCaptions[k], IconOffset(k), kCaptionDy);
  }
}

bool cSmoothListImageGroupCtrl::HitTest(float x, float y) const { return Contains(x, y); }

int cSmoothListImageGroupCtrl::PartAt(float x) const {
  const qel::tFloatRect rect = GetRect();
  const float fCentreX = rect.m_fX + rect.m_fWidth * 0.5f;
  // The half width is cut to whole units and the test is strict: a background 91 wide gives 45, so
  // a point 44.9 from the centre hits and one at 45 misses. A point in the gap between columns
  // gives -1.
  const float fHalf = std::trunc(FrameWidth(m_Background) * 0.5f);
  for (int k = m_iCount - 1; k >= 0; --k)
    if (std::abs(x - (fCentreX + IconOffset(k))) < fHalf) return k;
  return -1;
}

void cSmoothListImageGroupCtrl::Update(float fSeconds) {
  m_Background.m_Anim.Update(fSeconds);
  m_Hover.m_Anim.Update(fSeconds);
  for (cAnimSprite& icon : m_aIcons) icon.m_Anim.Update(fSeconds);
}

int cSmoothListImageGroupCtrl::OnMessage(int iMessage, uint32_t, uint32_t uData) {
  const int iAct = m_Pointer.Follow(iMessage, uData, [this](float x, float) { return PartAt(x); });
  if (iAct >= 0) Act(iAct);
  return 0;
}

void cSmoothListImageGroupCtrl::Act(int iPart) {
  // The target page reads g_iExtraIndex when it is shown, so the index has to be set before
  // ShowWindow.
  g_iExtraIndex = GetNumber() + iPart;
  if (m_sTarget.empty() || IsLocked(iPart)) return;
  if (g_pMiddle) g_pMiddle->ShowWindow(m_sTarget, kMenuShowMode);
}
