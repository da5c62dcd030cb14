/*
 * Draws a caption by measuring its text box and placing that box, not the text's origin, against
 * the item.
 */
#include "game/screens/extras/ItemText.h"

#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"

void DrawItemText(qel::cSpriteBatch& batch, const qel::cFont* pFont, const qel::tFloatRect& item,
                  const std::string& sText, float dx, float dy) {
  if (!pFont || sText.empty()) return;
  const qel::tTextRect box = qel::cFont::GetTextRect(pFont, sText, true);
  uint32_t uColour = kItemTextColour;
  // Subtracting the box's own offset cancels it: in an item at x 100 and 200 wide, a box 60 wide
  // with dx 0 starts at 170.
  batch.DrawColoredText(pFont, sText, item.m_fX + (item.m_fWidth - box.m_fWidth) * 0.5f + dx - box.m_fX,
                        item.m_fY + dy - box.m_fY, &uColour);
}
