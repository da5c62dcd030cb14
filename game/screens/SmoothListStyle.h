#pragma once
// The look every smooth list shares, set through any of them: the frame of a selected item (its
// texture, texture rectangle and texture borders, and its borders on screen), the item font, and
// the text colours of the items off and under the pointer. The texture and the font are looked up
// again when drawn, so that a texture or font table emptied meanwhile leaves nothing dangling.
#include <cstdint>
#include <string>

#include "engine/util/FloatRect.h"

namespace qel {
class cFont;
class cSpriteBatch;
}  // namespace qel

struct tSmoothListStyle {
  std::string m_sFrameTexture;
  qel::tFloatRect m_FrameUV{0.0f, 0.0f, 1.0f, 1.0f};
  float m_fFrameBorderU = 0.0f;
  float m_fFrameBorderV = 0.0f;
  float m_fFrameBorderX = 0.0f;
  float m_fFrameBorderY = 0.0f;
  std::string m_sFont;
  uint32_t m_uNormalColour = 0xFFFFFFFF;   // ARGB
  uint32_t m_uHoveredColour = 0xFFFF0000;  // ARGB

  const qel::cFont* GetFont() const;
  // The frame drawn over the rectangle; nothing without its texture.
  void DrawFrame(qel::cSpriteBatch& batch, const qel::tFloatRect& rect) const;
};

// The one style of the program.
tSmoothListStyle& SmoothListStyle();
