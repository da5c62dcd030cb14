#pragma once
// The popups of a scene: short texts in a frame shown over its objects (an object's hint, the
// level's help), wrapped into lines and fading in and out.
#include <cstdint>
#include <string>
#include <vector>

#include "game/scene/Rect.h"
#include "game/scene/Vec2.h"

namespace qel {
class cFont;
class cTexture;
}  // namespace qel

// Names one popup of a scene; 0 names none.
using tPopupHandle = int;
inline constexpr tPopupHandle kNoPopup = 0;

// How popups look: the text of a label control in the nine-slice frame of a frame control. Without
// a font no popup is made.
struct tPopupStyle {
  const qel::cFont* m_pFont = nullptr;  // not owned
  uint32_t m_uTextColour = 0xFFFFFFFF;  // ARGB
  rect m_TextRect;
  int m_iAlign = 9;                                // alignment flags: left and top
  const qel::cTexture* m_pFrameTexture = nullptr;  // not owned
  rect m_FrameRect;
  rect m_FrameTextureRect;
  vec2 m_Border;         // units
  vec2 m_TextureBorder;  // texture coordinates
};

struct tPopup {
  tPopupHandle m_iHandle = kNoPopup;  // kNoPopup once closed
  std::vector<std::string> m_vLines;
  std::vector<vec2> m_vOffsets;  // per line, from the text block's origin
  rect m_Block;                  // the rectangle holding all lines
  float m_fAlpha = 0.0f;
  float m_fDirection = 1.0f;  // +1 fading in, -1 fading out
  rect m_Anchor;              // x, y and the offset (w, h) of the box from it
};
