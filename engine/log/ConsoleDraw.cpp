// Sliding and drawing of the console panel. Virtual y points up, so the panel hangs from the top
// edge: its lower edge lies open-height units below the top, the prompt sits on that edge and the
// lines climb above it, newest first.
#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/log/Console.h"

namespace qel {

namespace {

constexpr uint32_t kBackgroundColour = 0xDC000000;  // black at alpha 220
constexpr uint32_t kMarkColour = 0xFFFFFF00;        // yellow: the separator, the scroll bar and the lines
constexpr uint32_t kPromptColour = 0xFFFFFFFF;      // white
constexpr float kScrollBarWidth = 2.0f;             // units
constexpr float kSeparatorHeight = 1.0f;            // units
constexpr float kTextAlphaReference = 0.05f;        // alpha below which glyph pixels are not drawn

void SetBlend(int iMode, float fAlphaReference = 0.0f) {
  if (g_pRender) g_pRender->SetBlendMode(iMode, fAlphaReference);
}

void FlushBatch(cSpriteBatch& batch) {
  batch.Flush();
  batch.Clear();
}

}  // namespace

bool cConsole::Draw(float fFrameTime) {
  const cFont* pFont = cFont::Find(kConsoleFont);
  if (!pFont || !m_pBatch) return false;
  const float fLineHeight = pFont->GetLineHeight() != 0.0f ? pFont->GetLineHeight() : 1.0f;
  if (!Slide(fFrameTime, fLineHeight)) return false;
  if (g_pRender) g_pRender->Begin2D(m_fWidth, m_fHeight, true);
  DrawPanel(*pFont, fLineHeight);
  if (g_pRender) {
    g_pRender->SetVertexFormat(tVertexFormat());
    g_pRender->SetViewport(0, 0, 0, 0);
  }
  return true;
}

bool cConsole::Slide(float fFrameTime, float fLineHeight) {
  if (m_fSlideSpeed != 0.0f) {
    m_fOpenHeight += m_fSlideSpeed * fFrameTime;
    if (m_fOpenHeight <= 0.0f) {
      m_fOpenHeight = 0.0f;
      m_fSlideSpeed = 0.0f;
    } else if (m_fOpenHeight >= m_fFullHeight) {
      m_fOpenHeight = m_fFullHeight;
      m_fSlideSpeed = 0.0f;
    }
  }
  m_iPageLines = static_cast<int>(m_fOpenHeight / fLineHeight);
  return m_fOpenHeight > 0.0f;
}

void cConsole::DrawPanel(const cFont& font, float fLineHeight) {
  cSpriteBatch& batch = *m_pBatch;
  const float fBottom = m_fHeight - m_fOpenHeight;  // the panel's lower edge
  batch.Clear();
  SetBlend(kBlendModeAlpha);
  batch.AddQuad(nullptr, kWholeTexture, {0.0f, fBottom, m_fWidth, m_fHeight}, kBackgroundColour);
  FlushBatch(batch);
  SetBlend(kBlendModeOff);

  batch.AddQuad(nullptr, kWholeTexture, {0.0f, fBottom - kSeparatorHeight, m_fWidth, kSeparatorHeight},
                kMarkColour);
  const int iLineCount = GetLineCount();
  if (iLineCount > 0) {
    const float fCount = static_cast<float>(iLineCount);
    const float fBarY = fBottom + m_fOpenHeight * static_cast<float>(iLineCount - m_iView) / fCount;
    const float fBarHeight = m_fOpenHeight * std::min(static_cast<float>(m_iPageLines - 1) / fCount, 1.0f);
    batch.AddQuad(nullptr, kWholeTexture, {m_fWidth - kScrollBarWidth, fBarY, kScrollBarWidth, fBarHeight},
                  kMarkColour);
  }
  FlushBatch(batch);
  if (m_fOpenHeight <= fLineHeight) return;

  SetBlend(kBlendModeAlpha, kTextAlphaReference);
  // Descenders of the prompt reach down to the panel's edge.
  const float fTop = fBottom - font.GetMetrics().m_fMinBottom;
  batch.DrawText(&font, ">" + m_sEditLine, 0.0f, fTop, kPromptColour);
  const float fCell = font.GetGlyphSpacing() + font.GetGlyph(' ').m_fAdvanceX;
  batch.DrawCaret(&font, static_cast<float>(m_iCaret + 1) * fCell, fTop, kPromptColour);
  const int iShown = std::min(m_iPageLines, iLineCount);
  for (int i = 1; i <= iShown; ++i) {
    const int iLine = m_iView - i;
    if (iLine < 0 || iLine >= GetLineCount()) continue;
    uint32_t uColour = kMarkColour;
    batch.DrawColoredText(&font, m_vLines[static_cast<std::size_t>(iLine)], 0.0f,
                          fTop + static_cast<float>(i) * fLineHeight, &uColour);
  }
  batch.Flush();  // the text stays in the batch, as after every flush; the next pass clears it
  SetBlend(kBlendModeOff);
}

}  // namespace qel
