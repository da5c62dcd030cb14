/*
 * Draws one list item, a picture with a tick box, and turns clicks on either part into actions.
 * Pointer messages go through m_Pointer, which asks PartAt what lies under a point; the part it
 * returns goes to Act, and its hovered and pressed parts steer Draw. An item built with an empty
 * sprite name shows the shared preview texture instead.
 */
#include "game/screens/extras/ArtConceptImageCtrl.h"

#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/shell/Middle.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;  // ARGB
constexpr float kButtonX = 100.0f;       // units from the item's left edge to its tick box's centre
constexpr const char* kPreviewWindow = "imagePreview";

}  // namespace

cArtConceptImageCtrl::cArtConceptImageCtrl(int iMargin, bool bSelectable, const std::string& sSprite)
    : cSmoothListImageCtrl(iMargin, sSprite),
      m_TickBox(bSelectable),
      m_bSelectable(bSelectable),
      m_bPreview(sSprite.empty()) {
  if (bSelectable) m_Highlight.Set("art_iconback", cFrameAnim::kLoop, true);
  // With no sprite to give a size, the item takes its height from the texture; the width stays 0.
  if (m_bPreview && g_pPreviewTexture) SetSize(0.0f, static_cast<float>(g_pPreviewTexture->GetHeight()));
}

void cArtConceptImageCtrl::SetPosition(float x, float y) {
  cSmoothListImageCtrl::SetPosition(x, y);
  PlaceButtons();
}

void cArtConceptImageCtrl::SetSize(float fWidth, float fHeight) {
  cSmoothListImageCtrl::SetSize(fWidth, fHeight);
  PlaceButtons();
}

// The tick box holds screen coordinates of its own, so each move or resize must end here. An item
// at (10, 200) with height 80 puts its centre at (110, 240).
void cArtConceptImageCtrl::PlaceButtons() {
  const qel::tFloatRect rect = GetRect();
  m_TickBox.Place(rect.m_fX + kButtonX, rect.m_fY + rect.m_fHeight * 0.5f);
}

void cArtConceptImageCtrl::Draw(qel::cSpriteBatch& batch) const {
  cSmoothListImageCtrl::Draw(batch);
  m_TickBox.Draw(batch, m_Pointer.m_iHovered, m_Pointer.m_iPressed);
  const qel::tFloatRect rect = GetRect();
  // The highlight gives way while the picture is held down, which makes the press visible.
  if (m_bSelectable && m_Pointer.m_iHovered == kPartPicture && m_Pointer.m_iPressed != kPartPicture)
    DrawSpriteFrame(m_Highlight, &batch,
                    {rect.m_fX + rect.m_fWidth * 0.5f, rect.m_fY + rect.m_fHeight * 0.5f}, kWhite);
  if (m_bPreview && g_pPreviewTexture) {
    const auto fWidth = static_cast<float>(g_pPreviewTexture->GetWidth());
    const auto fHeight = static_cast<float>(g_pPreviewTexture->GetHeight());
    batch.AddQuad(g_pPreviewTexture.get(), {0.0f, 0.0f, 1.0f, 1.0f}, {rect.m_fX, rect.m_fY, fWidth, fHeight},
                  kWhite);
  }
}

bool cArtConceptImageCtrl::HitTest(float x, float y) const { return Contains(x, y); }

int cArtConceptImageCtrl::PartAt(float x, float y) const {
  // The tick box is asked first and wins where it overlaps the picture.
  if (const int iPart = m_TickBox.HitTest(x, y); iPart >= 0) return iPart;
  const tSpriteInfoEx& info = m_Picture.m_Info;
  const int iFrame = m_Picture.m_Anim.GetFrame();
  if (!info.m_pSizes || iFrame < 0 || iFrame >= info.m_iFrameCount) return -1;
  const qel::tFloatRect rect = GetRect();
  // Only the horizontal distance counts, against half the current frame's width cut to a whole
  // number: a frame 101 wide gives 50, and a point exactly 50 from the centre misses.
  const float fHalf = std::trunc(info.m_pSizes[iFrame].x * 0.5f);
  return std::abs(x - (rect.m_fX + rect.m_fWidth * 0.5f)) < fHalf ? kPartPicture : -1;
}

int cArtConceptImageCtrl::OnMessage(int iMessage, uint32_t, uint32_t uData) {
  if (!m_bSelectable) return 0;
  const int iAct = m_Pointer.Follow(iMessage, uData, [this](float x, float y) { return PartAt(x, y); });
  if (iAct >= 0) Act(iAct);
  return 0;
}

void cArtConceptImageCtrl::Act(int iPart) {
  // The tick box reports whether the part was its own; only otherwise is the picture considered.
  if (m_TickBox.Act(iPart, GetNumber())) return;
  if (iPart == kPartPicture) {
    // The index is set before the preview window is requested, so it already names this item when
    // the window opens.
    g_iExtraIndex = GetNumber();
    if (g_pMiddle) g_pMiddle->ShowWindow(kPreviewWindow, kMenuShowMode);
  }
}
