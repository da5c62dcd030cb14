/*
 * Keeps a frame's texture, colour and two sets of borders, and leaves the nine-part drawing to the
 * sprite batch. Draw passes the stored texture rectangle and colour to DrawWith, which other
 * controls can call with their own.
 */
#include "engine/gui/FrameCtrl.h"

#include "engine/gui/CtrlBatch.h"
#include "engine/render/Texture.h"

namespace qel {

void cFrameCtrl::Draw() { DrawWith(m_UVRect, m_uColour); }

void cFrameCtrl::DrawWith(const tCtrlRect& uv, uint32_t uColour) const {
  cSpriteBatch* pBatch = GetBatch();
  if (!pBatch) return;
  // Texture borders and screen borders are independent: a corner covering 0.25 of the texture can
  // be drawn 8 units wide.
  pBatch->AddFrame(m_pTexture.get(), uv, m_fBorderU, m_fBorderV, GetRect(), m_fBorderX,
                   m_fBorderY, m_bDrawInner, uColour);
}

void cFrameCtrl::SetFrame(const tCtrlRect& rect, float fBorderX, float fBorderY, int) {
  m_fBorderX = fBorderX;
  m_fBorderY = fBorderY;
  cRectCtrl::SetRect(rect, 0);
}

void cFrameCtrl::SetUVFrame(const tCtrlRect& rect, float fBorderU, float fBorderV, int) {
  m_UVRect = rect;
  m_fBorderU = fBorderU;
  m_fBorderV = fBorderV;
}

void cFrameCtrl::SetTexture(const std::string& sName, int) { m_pTexture = FindTexture(sName); }

void cFrameCtrl::SetColor(float fRed, float fGreen, float fBlue, int) {
  m_uColour = OpaqueColour(fRed, fGreen, fBlue);
}

}  // namespace qel
