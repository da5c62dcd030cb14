/*
 * Draws a toolbar cell as two quads over the same rectangle, the shared background first and the
 * cell's own picture on top, with a tint chosen from the control's flags.
 */
#include "game/editor/ToolbarItemCtrl.h"

#include "engine/render/SpriteBatch.h"

cToolbarItemCtrl::cToolbarItemCtrl(cToolbarCtrl* pToolbar, int iId, const std::string& sName)
    : qel::cImageCtrl(nullptr, std::string()),
      m_pToolbar(pToolbar),
      m_iId(iId),
      m_sName(sName),
      m_Background(GetSpriteAreas().GetSpriteInfoEx(kToolbarCellSprite, false)) {}

uint32_t cToolbarItemCtrl::GetTint() const {
  // Disabled is tested first, so a cell that is both disabled and selected looks disabled.
  if (TestFlags(qel::kCtrlDisabled)) return kToolbarCellDisabled;
  if (TestFlags(qel::kCtrlSelected)) return kToolbarCellSelected;
  return kToolbarCellNormal;
}

void cToolbarItemCtrl::Draw() {
  qel::cSpriteBatch* pBatch = GetBatch();
  if (!pBatch) return;
  const qel::tCtrlRect cell = GetRect();
  if (m_Background.m_pTexture && m_Background.m_iFrameCount > 0) {
    const rect& uv = m_Background.m_pFrames[0];
    // The background keeps the normal colour whatever the flags; only the picture above it is
    // tinted.
    pBatch->AddQuad(m_Background.m_pTexture, {uv.x, uv.y, uv.w, uv.h}, cell, kToolbarCellNormal);
  }
  pBatch->AddQuad(GetTexture(), GetUVRect(), cell, GetTint());
}
