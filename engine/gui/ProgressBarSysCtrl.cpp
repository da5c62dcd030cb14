/*
 * Shows progress either as an inner image that Layout cuts to the fraction, or as a pie drawn
 * straight from the full rectangle. SetProgress lays out at once, while a new direction waits for
 * the next layout.
 */
#include "engine/gui/ProgressBarSysCtrl.h"

#include <algorithm>

#include "engine/gui/CtrlBatch.h"
#include "engine/util/MathConstants.h"

namespace qel {

namespace {

constexpr int kPieSegments = 32;         // triangles of a full pie
constexpr float kPieStart = 1.5707964f;  // radians: straight up
constexpr float kHalf = 0.5f;            // centre and radius from the size

}  // namespace

cProgressBarSysCtrl::cProgressBarSysCtrl(cWindow* pWindow, const std::string& sName)
    : cRectCtrl(pWindow, sName) {
  m_Bar.ShareGUI(*this);
}

void cProgressBarSysCtrl::Draw() {
  if (!m_bPie) {
    m_Bar.Draw();
    return;
  }
  cSpriteBatch* pBatch = GetBatch();
  if (!pBatch) return;
  // The sweep ends at the start angle less the progress's share of a full turn, so 0.25 covers a
  // quarter turn.
  pBatch->AddCircle(m_Bar.GetTexture(), m_UVRect, GetRect().m_fX + GetRect().m_fWidth * kHalf,
                    GetRect().m_fY + GetRect().m_fHeight * kHalf,
                    std::min(GetRect().m_fWidth, GetRect().m_fHeight) * kHalf, kPieSegments, kPieStart,
                    kPieStart - m_fProgress * qel::kFullTurn, m_Bar.GetColour());
}

void cProgressBarSysCtrl::Layout() {
  tCtrlRect bar = GetRect();
  tCtrlRect uv = m_UVRect;
  if (m_bVertical) {
    bar.m_fHeight *= m_fProgress;
    uv.m_fHeight *= m_fProgress;
  } else {
    // Picture and texture shrink by the same factor, which cuts instead of squeezing: at 0.25 a
    // bar 200 wide becomes 50 wide.
    bar.m_fWidth *= m_fProgress;
    uv.m_fWidth *= m_fProgress;
  }
  m_Bar.SetRect(bar, 0);
  m_Bar.SetUVRect(uv, 0);
}

void cProgressBarSysCtrl::SetProgress(float fProgress) {
  m_fProgress = fProgress > 0.0f ? std::min(fProgress, 1.0f) : 0.0f;  // NaN gives 0 too
  Layout();
}

}  // namespace qel
