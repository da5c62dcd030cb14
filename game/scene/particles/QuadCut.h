#pragma once
// The texture rectangle of a particle quad and its cut to the painted part of its tile.
#include "game/scene/Rect.h"
#include "game/scene/Vec2.h"

// Texture coordinates of the corners c0 (left, top), c1 (right, top), c2 (left, bottom), c3 (right, bottom).
struct tQuadTexRect {
  float m_fLeft = 0.0f;
  float m_fTop = 0.0f;
  float m_fRight = 1.0f;
  float m_fBottom = 1.0f;
};

// A tile's quad cut to the painted rectangle inside it: the corners' spans across the billboard (-1 to
// 1 spans the whole tile) and their texture coordinates. The texture is transparent outside that
// rectangle, so the cut quad draws the same picture over fewer pixels.
struct tQuadCut {
  float m_fLeft = -1.0f;
  float m_fTop = -1.0f;
  float m_fRight = 1.0f;
  float m_fBottom = 1.0f;
  tQuadTexRect m_Tex;
};

// The cut of the tile to the painted rectangle (texture coordinates, as rect) grown by half a texel of
// the given size round it within the tile, as far as filtering spreads the painted texels; the whole
// tile when there is no rectangle or it does not lie inside the tile.
tQuadCut CutQuad(const tQuadTexRect& tile, const rect* pPainted, vec2 texel);
