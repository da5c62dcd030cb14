#pragma once
// A rectangle in float units: x, y of its bottom-left corner (y grows upwards), width and height.
// The one rectangle type of the sprite batch, the fonts and the controls.

namespace qel {

struct tFloatRect {
  float m_fX = 0.0f;
  float m_fY = 0.0f;
  float m_fWidth = 0.0f;
  float m_fHeight = 0.0f;

  bool operator==(const tFloatRect&) const = default;
};

}  // namespace qel
