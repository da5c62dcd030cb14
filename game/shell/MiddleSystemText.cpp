// The system font's texts of the editor's overlay.
#include "engine/platform/Game.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "game/shell/Middle.h"

namespace {
constexpr const char* kSystemFont = "system9";
}  // namespace

void cMiddle::DrawSystemText(const std::string& sText, float x, float y) {
  qel::cSpriteBatch* pBatch = qel::g_pGame ? qel::g_pGame->GetSpriteBatch() : nullptr;
  const qel::cFont* pFont = qel::cFont::Find(kSystemFont);
  if (!pBatch || !pFont) return;
  const qel::tTextRect box = qel::cFont::GetTextRect(pFont, sText, true);
  uint32_t uColour = 0xFFFFFFFF;
  // The text box's own offset is taken off as well as half its size: at x 100, a width of 40 and
  // an offset of 2 start the text at 78, so it covers 80 to 120.
  pBatch->DrawColoredText(pFont, sText, x - box.m_fWidth * 0.5f - box.m_fX,
                          y - box.m_fHeight * 0.5f - box.m_fY, &uColour);
  // Flushed while the text is still queued; clearing first would drop it.
  pBatch->Flush();
  pBatch->Clear();
}
