/*
 * Draws one textured quad through the GUI's batch, or nothing without a batch.
 */
#include "engine/gui/ImageCtrl.h"

#include "engine/gui/CtrlBatch.h"
#include "engine/render/Texture.h"

namespace qel {

void cImageCtrl::Draw() {
  cSpriteBatch* pBatch = GetBatch();
  if (!pBatch) return;
  // The growth applies to each side, so the centre stays put: scale 1.5 on a width of 100 adds 50
  // left and right, drawing it 200 wide.
  const float fGrowX = (m_fScale - 1.0f) * GetRect().m_fWidth;
  const float fGrowY = (m_fScale - 1.0f) * GetRect().m_fHeight;
  const tFloatRect quad{GetRect().m_fX + GetOffsetX() - fGrowX, GetRect().m_fY + GetOffsetY() - fGrowY,
                        GetRect().m_fWidth + 2.0f * fGrowX, GetRect().m_fHeight + 2.0f * fGrowY};
  pBatch->AddQuad(m_pTexture.get(), m_UVRect, quad, m_uColour);
}

void cImageCtrl::SetTexture(const std::string& sName, int) { m_pTexture = FindTexture(sName); }

void cImageCtrl::SetColor(float fRed, float fGreen, float fBlue, int) {
  m_uColour = OpaqueColour(fRed, fGreen, fBlue);
}

}  // namespace qel
