/*
 * Feeds CutQuad a table of tiles, painted rectangles and texel sizes and compares both parts of
 * its answer: the edges of the quad, on a scale from -1 to 1 across the whole tile, and the
 * matching texture coordinates.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/scene/particles/QuadCut.h"

namespace {

// A tile's quad cut to its painted rectangle grown by half a texel, within the tile; the whole tile
// when the rectangle is missing, empty or not inside the tile.
TEST(QuadCut, CutsTheTileToItsPaintedRectangleAndHalfATexelRound) {
  struct tCase {
    const char* m_pName;
    tQuadTexRect m_Tile;
    std::optional<rect> m_Painted;
    vec2 m_Texel;
    tQuadCut m_Cut;
  };
  const tQuadTexRect whole;
  const tQuadTexRect firstOfFour{0.0f, 0.5f, 0.5f, 1.0f};  // the first tile of a 2 x 2 grid
  // In the grid case the rectangle spans 0.125 to 0.375 in x, and half of 1/64 widens that to
  // 0.1171875 and 0.3828125. In a tile 0.5 wide the left edge is then 2 * 0.1171875 / 0.5 - 1 =
  // -0.53125. In the edge case the left side stops at 0, while the right side reaches 0.578125,
  // which gives 0.15625.
  const tCase cases[] = {
      {"no rectangle", firstOfFour, std::nullopt, {0.0f, 0.0f}, {-1.0f, -1.0f, 1.0f, 1.0f, firstOfFour}},
      {"inside a tile of the grid",
       firstOfFour,
       rect{0.125f, 0.625f, 0.25f, 0.25f},
       {1.0f / 64, 1.0f / 64},
       {-0.53125f, -0.53125f, 0.53125f, 0.53125f, {0.1171875f, 0.6171875f, 0.3828125f, 0.8828125f}}},
      {"on the texture's edges",
       whole,
       rect{0.0f, 0.125f, 0.5625f, 0.875f},
       {1.0f / 32, 1.0f / 32},
       {-1.0f, -0.78125f, 0.15625f, 1.0f, {0.0f, 0.109375f, 0.578125f, 1.0f}}},
      {"in another tile",
       firstOfFour,
       rect{0.625f, 0.625f, 0.25f, 0.25f},
       {1.0f / 64, 1.0f / 64},
       {-1.0f, -1.0f, 1.0f, 1.0f, firstOfFour}},
      {"empty",
       whole,
       rect{0.5f, 0.5f, 0.0f, 0.25f},
       {1.0f / 32, 1.0f / 32},
       {-1.0f, -1.0f, 1.0f, 1.0f, whole}},
  };
  for (const tCase& c : cases) {
    // A missing rectangle is passed as a null pointer.
    const tQuadCut cut = CutQuad(c.m_Tile, c.m_Painted ? &*c.m_Painted : nullptr, c.m_Texel);
    EXPECT_FLOAT_EQ(cut.m_fLeft, c.m_Cut.m_fLeft) << c.m_pName;
    EXPECT_FLOAT_EQ(cut.m_fTop, c.m_Cut.m_fTop) << c.m_pName;
    EXPECT_FLOAT_EQ(cut.m_fRight, c.m_Cut.m_fRight) << c.m_pName;
    EXPECT_FLOAT_EQ(cut.m_fBottom, c.m_Cut.m_fBottom) << c.m_pName;
    EXPECT_FLOAT_EQ(cut.m_Tex.m_fLeft, c.m_Cut.m_Tex.m_fLeft) << c.m_pName;
    EXPECT_FLOAT_EQ(cut.m_Tex.m_fTop, c.m_Cut.m_Tex.m_fTop) << c.m_pName;
    EXPECT_FLOAT_EQ(cut.m_Tex.m_fRight, c.m_Cut.m_Tex.m_fRight) << c.m_pName;
    EXPECT_FLOAT_EQ(cut.m_Tex.m_fBottom, c.m_Cut.m_Tex.m_fBottom) << c.m_pName;
  }
}

}  // namespace
