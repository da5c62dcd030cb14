#pragma once
// The captions of the soundtrack, starting-resources and group items: a text with colour codes,
// centred on the item's centre shifted by dx, its box's lower edge dy above the item's lower edge.
#include <cstdint>
#include <string>

#include "engine/util/FloatRect.h"

namespace qel {
class cFont;
class cSpriteBatch;
}  // namespace qel

inline constexpr uint32_t kItemTextColour = 0xFF185560;  // ARGB of the captions before any markup

// Nothing without a font or text.
void DrawItemText(qel::cSpriteBatch& batch, const qel::cFont* pFont, const qel::tFloatRect& item,
                  const std::string& sText, float dx, float dy);
