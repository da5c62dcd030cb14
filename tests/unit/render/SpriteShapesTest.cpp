// Geometry of the nine-slice frame, lines and circles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/SpriteBatch.h"
#include "tests/support/RecordingLog.h"

namespace qel::test {
namespace {

constexpr float kTolerance = 1e-4f;  // units

// Half the cross product of the two edges from v[0]; positive when the triangle runs
// counter-clockwise with y upwards. (10, 20), (18, 20), (10, 26) gives 0.5 * 8 * 6 = 24.
float SignedArea(const tSpriteVertex* v) {
  return 0.5f * ((v[1].m_fX - v[0].m_fX) * (v[2].m_fY - v[0].m_fY) -
                 (v[2].m_fX - v[0].m_fX) * (v[1].m_fY - v[0].m_fY));
}

// Gives 4 for a value that is not in the list. The match is exact, so callers check for 4 before
// indexing with the result.
int IndexOf(const float (&aValues)[4], float fValue) {
  return static_cast<int>(std::find(aValues, aValues + 4, fValue) - aValues);
}

class FrameGeometry : public ::testing::TestWithParam<bool> {
 protected:
  // The rectangle (10, 20, 100, 60) with a border of (8, 6), cut from the lower half of the texture
  // with a texture border of (0.125, 0.0625).
  const float m_aColumns[4] = {10, 18, 102, 110};
  // The border comes off both ends: 20 + 6 = 26 and 80 - 6 = 74.
  const float m_aRows[4] = {20, 26, 74, 80};
  const float m_aTexColumns[4] = {0, 0.125f, 0.875f, 1};
  const float m_aTexRows[4] = {0, 0.0625f, 0.4375f, 0.5f};
  cSpriteBatch m_Batch;
};

// The 8 border cells need 48 vertices and the centre 6 more. A vertex must sit on the same column
// and row in the rectangle and in the texture, so the borders keep their own part of the texture.
TEST_P(FrameGeometry, CoversTheRectangleWithTheTextureOnTheSameGrid) {
  const bool bCentre = GetParam();
  m_Batch.AddFrame(nullptr, {0, 0, 1, 0.5f}, 0.125f, 0.0625f, {10, 20, 100, 60}, 8, 6, bCentre, 0xFFFFFFFF);
  const int iCount = m_Batch.GetVertexCount();
  ASSERT_EQ(iCount, bCentre ? 54 : 48);
  const tSpriteVertex* v = m_Batch.GetVertices();
  float fArea = 0.0f;
  for (int i = 0; i < iCount; ++i) {
    const int iColumn = IndexOf(m_aColumns, v[i].m_fX);
    const int iRow = IndexOf(m_aRows, v[i].m_fY);
    ASSERT_LT(iColumn, 4) << "vertex " << i << " off the grid";
    ASSERT_LT(iRow, 4) << "vertex " << i << " off the grid";
    EXPECT_EQ(v[i].m_fU, m_aTexColumns[iColumn]) << i;
    EXPECT_EQ(v[i].m_fV, m_aTexRows[iRow]) << i;
    EXPECT_EQ(v[i].m_fZ, 0.0f);
  }
  // A positive area for each triangle shows one winding throughout; the total then has to match
  // the rectangle's 6000, or 6000 - 84 * 48 = 1968 without the centre.
  for (int i = 0; i < iCount; i += 3) {
    EXPECT_GT(SignedArea(v + i), 0.0f) << "triangle " << i / 3 << " winds the other way or is empty";
    fArea += SignedArea(v + i);
  }
  const float fCentreArea = (102 - 18) * (74 - 26);
  EXPECT_FLOAT_EQ(fArea, bCentre ? 100 * 60 : 100 * 60 - fCentreArea);
}

TEST_P(FrameGeometry, StartsWithTheBottomLeftCorner) {
  m_Batch.AddFrame(nullptr, {0, 0, 1, 0.5f}, 0.125f, 0.0625f, {10, 20, 100, 60}, 8, 6, GetParam(),
                   0x11223344);
  const tSpriteVertex* v = m_Batch.GetVertices();
  const float aExpected[6][2] = {{10, 20}, {18, 20}, {10, 26}, {10, 26}, {18, 20}, {18, 26}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(v[i].m_fX, aExpected[i][0]) << i;
    EXPECT_EQ(v[i].m_fY, aExpected[i][1]) << i;
    EXPECT_EQ(v[i].m_uColour, 0x11223344u);
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutCentre, FrameGeometry, ::testing::Bool());

TEST(FrameGeometry, TheCentreComesLast) {
  cSpriteBatch batch;
  batch.AddFrame(nullptr, kWholeTexture, 0.25f, 0.25f, {0, 0, 40, 40}, 10, 10, true, 0xFFFFFFFF);
  // Skips the 8 border quads of 6 vertices each.
  const tSpriteVertex* v = batch.GetVertices() + 48;
  // 12-13-15 and 15-13-14: the inner square.
  const float aExpected[6][2] = {{10, 10}, {30, 10}, {10, 30}, {10, 30}, {30, 10}, {30, 30}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(v[i].m_fX, aExpected[i][0]) << i;
    EXPECT_EQ(v[i].m_fY, aExpected[i][1]) << i;
  }
}

// A segment, its thickness and the corners expected: A at the start and B at the end, 1 on the
// left of the direction and 2 on the right.
struct tLineCase {
  float m_aFrom[2];
  float m_aTo[2];
  float m_fThickness;
  float m_aCorners[4][2];  // A1, A2, B1, B2
};

class LineGeometry : public ::testing::TestWithParam<tLineCase> {};

// Each corner lies half the thickness away from its end, at right angles to the line. From (0, 0)
// to (3, 4) the length is 5, and with a thickness of 10 the left offset is 5 * (-4/5, 3/5) = (-4,
// 3); added to the far end it gives (-1, 7).
TEST_P(LineGeometry, BandAroundTheSegment) {
  const tLineCase& line = GetParam();
  cSpriteBatch batch;
  batch.AddLine({0.5f, 0.25f, 0.5f, 0.5f}, line.m_aFrom[0], line.m_aFrom[1], line.m_aTo[0], line.m_aTo[1],
                line.m_fThickness, 0xFF00FF00);
  ASSERT_EQ(batch.GetRunCount(), 1);
  EXPECT_EQ(batch.GetRun(0).m_pTexture, nullptr);
  ASSERT_EQ(batch.GetVertexCount(), 6);
  // A1 A2 B1, B1 A2 B2, with u along the line and v across it.
  const int aCorner[6] = {0, 1, 2, 2, 1, 3};
  const float aTex[4][2] = {{0.5f, 0.75f}, {0.5f, 0.25f}, {1.0f, 0.75f}, {1.0f, 0.25f}};
  const tSpriteVertex* v = batch.GetVertices();
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(v[i].m_fX, line.m_aCorners[aCorner[i]][0], kTolerance) << i;
    EXPECT_NEAR(v[i].m_fY, line.m_aCorners[aCorner[i]][1], kTolerance) << i;
    EXPECT_EQ(v[i].m_fU, aTex[aCorner[i]][0]) << i;
    EXPECT_EQ(v[i].m_fV, aTex[aCorner[i]][1]) << i;
    EXPECT_EQ(v[i].m_uColour, 0xFF00FF00u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LineGeometry,
    ::testing::Values(tLineCase{{0, 0}, {10, 0}, 2, {{0, 1}, {0, -1}, {10, 1}, {10, -1}}},
                      tLineCase{{0, 0}, {0, 10}, 4, {{-2, 0}, {2, 0}, {-2, 10}, {2, 10}}},
                      tLineCase{{10, 5}, {0, 5}, 2, {{10, 4}, {10, 6}, {0, 4}, {0, 6}}},
                      tLineCase{{0, 0}, {3, 4}, 10, {{-4, 3}, {4, -3}, {-1, 7}, {7, 1}}}));

// Two segments of a full circle would be flat triangles of 180 degrees with no area, so the count
// is raised to three.
TEST(CircleGeometry, TwoSegmentsDrawThree) {
  cSpriteBatch batch;
  EXPECT_EQ(batch.AddCircle(nullptr, kWholeTexture, 0, 0, 10, 2, 0, 2 * std::numbers::pi_v<float>, ~0u), 3);
  EXPECT_EQ(batch.GetVertexCount(), 9);
}

// Each segment is a triangle of its own: centre, rim i, rim i + 1. A full circle therefore ends on
// a repeat of its first rim point. Texture coordinates follow the angle: at 90 degrees u = 0.5 and
// v = 1.
TEST(CircleGeometry, FullCircleOfFourSegments) {
  cSpriteBatch batch;
  ASSERT_EQ(batch.AddCircle(nullptr, kWholeTexture, 50, 40, 10, 4, 0, 2 * std::numbers::pi_v<float>, ~0u), 4);
  const tSpriteVertex* v = batch.GetVertices();
  // Centre, then the rim at 0, 90, 180, 270 and 360 degrees, with the texture square's matching points.
  const float aRim[5][4] = {
      {60, 40, 1, 0.5f}, {50, 50, 0.5f, 1}, {40, 40, 0, 0.5f}, {50, 30, 0.5f, 0}, {60, 40, 1, 0.5f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(v[3 * i].m_fX, 50.0f);
    EXPECT_EQ(v[3 * i].m_fY, 40.0f);
    EXPECT_EQ(v[3 * i].m_fU, 0.5f);
    EXPECT_EQ(v[3 * i].m_fV, 0.5f);
    for (int k = 1; k <= 2; ++k) {
      const float* pRim = aRim[i + k - 1];
      EXPECT_NEAR(v[3 * i + k].m_fX, pRim[0], kTolerance) << i << "," << k;
      EXPECT_NEAR(v[3 * i + k].m_fY, pRim[1], kTolerance) << i << "," << k;
      EXPECT_NEAR(v[3 * i + k].m_fU, pRim[2], kTolerance) << i << "," << k;
      EXPECT_NEAR(v[3 * i + k].m_fV, pRim[3], kTolerance) << i << "," << k;
    }
  }
}

// The last rim point falls on the end angle itself, here (0, 8). Its x may come out just below
// zero, since a float only comes near pi / 2.
TEST(CircleGeometry, SectorStaysBetweenItsAngles) {
  cSpriteBatch batch;
  const float fEnd = std::numbers::pi_v<float> / 2;
  ASSERT_EQ(batch.AddCircle(nullptr, {0, 0, 0.5f, 0.5f}, 0, 0, 8, 6, 0, fEnd, ~0u), 6);
  const tSpriteVertex* v = batch.GetVertices();
  for (int i = 0; i < 18; ++i) {
    if (i % 3 == 0) continue;  // the centre
    EXPECT_NEAR(std::hypot(v[i].m_fX, v[i].m_fY), 8.0f, kTolerance);
    EXPECT_GE(v[i].m_fX, -kTolerance);
    EXPECT_GE(v[i].m_fY, -kTolerance);
  }
  EXPECT_NEAR(v[17].m_fX, 0.0f, kTolerance);
  EXPECT_NEAR(v[17].m_fY, 8.0f, kTolerance);
  EXPECT_NEAR(v[0].m_fU, 0.25f, kTolerance);
}

// A segment costs 3 vertices: 30000 need 90000 and are refused whole, with a log line. Three times
// 0x7FFFFFFF does not fit in a 32-bit int, and that count must not wrap round to one that passes.
// 21845 segments need 65535 and just fit.
TEST(CircleGeometry, MoreSegmentsThanABatchHoldsAddNothing) {
  cScopedRecordingLog log;
  cSpriteBatch batch;
  EXPECT_EQ(batch.AddCircle(nullptr, kWholeTexture, 0, 0, 1, 30000, 0, 1, ~0u), 0);
  EXPECT_EQ(batch.AddCircle(nullptr, kWholeTexture, 0, 0, 1, 0x7FFFFFFF, 0, 1, ~0u), 0);
  EXPECT_EQ(batch.GetVertexCount(), 0);
  EXPECT_EQ(log->Count("cSpriteBatch", "Reserve. %i vertices do not fit in a batch"), 2);
  EXPECT_EQ(batch.AddCircle(nullptr, kWholeTexture, 0, 0, 1, 21845, 0, 1, ~0u), 21845);
}

}  // namespace
}  // namespace qel::test
