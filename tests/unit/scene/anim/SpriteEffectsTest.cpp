/*
 * Runs short-lived sprite effects on hand-fed time steps, draws them into a sprite batch and reads
 * the vertices back. A quad takes six vertices, and QuadBox is given the index of a quad's first
 * vertex, so the second quad starts at 6. The tests define an area before the effect that names
 * it, and sounds are caught by a recording callback instead of being played.
 */
#include <gtest/gtest.h>

#include "game/scene/anim/AnimSprite.h"
#include "game/scene/particles/GlowSpots.h"
#include "game/scene/anim/SpriteAnimList.h"
#include "game/scene/anim/SpriteFlight.h"
#include "tests/unit/scene/SpriteEffectFixture.h"

namespace qel::test {
namespace {

using SpriteEffects = SpriteEffectFixture;

TEST_F(SpriteEffects, OneShotOfTenFramesAtTwentyFramesASecondLastsHalfASecond) {
  DefineArea("boom", 10, 20.0f);
  cSpriteAnimList list;
  list.Add("boom", {100.0f, 100.0f});
  // An unknown area is dropped at once and does not count as an animation.
  list.Add("no_such_area", {0.0f, 0.0f});
  EXPECT_EQ(list.GetAnimCount(), 1);
  // 0.25 s at 20 frames a second is frame 5; each frame is 0.1 of the texture wide, hence U 0.5.
  list.Update(0.25f);
  list.Draw(&m_Batch);
  EXPECT_EQ(m_Batch.GetVertexCount(), 6);
  EXPECT_FLOAT_EQ(m_Batch.GetVertices()[0].m_fU, 0.5f);  // frame 5
  // 0.49 s of the 0.5 s have passed, so the animation is still alive; the next 0.01 s completes it
  // and removes it from the list.
  list.Update(0.24f);
  EXPECT_EQ(list.GetAnimCount(), 1);
  list.Update(0.01f);
  EXPECT_EQ(list.GetAnimCount(), 0);
}

TEST_F(SpriteEffects, SpriteFrameIsPixelSnappedAndTheTurnedOneIsNot) {
  DefineArea("dot", 1, 0.0f, {0, 0}, {20, 40});
  cAnimSprite sprite;
  sprite.Set("dot", cFrameAnim::kStopped, false);
  DrawSpriteFrame(sprite, &m_Batch, {10.7f, 5.2f}, 0xFFFFFFFFu);
  // The fraction is cut off, not rounded: 10.7 becomes 10.
  EXPECT_EQ(QuadBox(0), (tFloatRect{10.0f, 5.0f, 20.0f, 40.0f}));
  DrawSpriteFrameEx(sprite, 0.0f, &m_Batch, {10.7f, 5.2f}, {1.0f, 1.0f}, 0xFFFFFFFFu);
  const tFloatRect turned = QuadBox(6);
  EXPECT_FLOAT_EQ(turned.m_fX, 10.7f);
  EXPECT_FLOAT_EQ(turned.m_fY, 5.2f);
  EXPECT_FLOAT_EQ(turned.m_fWidth, 20.0f);
  EXPECT_FLOAT_EQ(turned.m_fHeight, 40.0f);
  sprite.Clear();
  DrawSpriteFrame(sprite, &m_Batch, {0.0f, 0.0f}, 0xFFFFFFFFu);
  EXPECT_EQ(m_Batch.GetVertexCount(), 12);  // a cleared sprite draws nothing
}

struct tSaluteCase {
  int m_iPeriod;
  int m_iSounds;
};

class SaluteSounds : public SpriteEffectFixture, public ::testing::WithParamInterface<tSaluteCase> {};

// Bursts fire with 5, 4, 3, 2 and 1 left; the sound goes with those whose count is a multiple of period + 1.
TEST_P(SaluteSounds, PlayAtTheBurstsOfThePeriod) {
  DefineArea(kFireworkArea, 4, 10.0f);
  cSpriteAnimList list;
  list.SetSoundPlayer(&RecordSound);
  list.AddSalute({683.0f, 384.0f}, 64.0f, 0.3f, "salute_quiet", GetParam().m_iPeriod);
  // Each update is one full interval, so five updates fire the five bursts and use up the salute.
  for (int i = 0; i < 5; ++i) list.UpdateWithSalutes(0.3f);
  EXPECT_EQ(static_cast<int>(s_vSounds.size()), GetParam().m_iSounds);
  EXPECT_EQ(list.GetSaluteCount(), 0);
  for (const std::string& sSound : s_vSounds) {
    // The name passed in is 12 characters long; the sound played has a final digit from 0 to 2.
    EXPECT_EQ(sSound.substr(0, 12), "salute_quiet");
    EXPECT_TRUE(sSound.back() >= '0' && sSound.back() <= '2') << sSound;
  }
}

// Period 1 divides by 2, which fits the counts 4 and 2: two sounds. Period 0 divides by 1 and
// sounds at all five bursts, period 4 fits the count 5 alone, and -1 is the silent case.
INSTANTIATE_TEST_SUITE_P(Periods, SaluteSounds,
                         ::testing::Values(tSaluteCase{1, 2}, tSaluteCase{0, 5}, tSaluteCase{-1, 0},
                                           tSaluteCase{4, 1}));

TEST_F(SpriteEffects, SaluteFiresAtOnceThenEveryInterval) {
  DefineArea(kFireworkArea, 100, 10.0f);  // bursts that outlive the salute
  cSpriteAnimList list;
  list.SetSoundPlayer(&RecordSound);
  list.AddSalute({683.0f, 384.0f}, 64.0f, 0.3f, "salute_quiet", -1);
  // The first update fires without waiting. The second, 0.15 s later, is short of the 0.3 s
  // interval, and the third completes it.
  list.UpdateWithSalutes(0.1f);
  EXPECT_EQ(list.GetAnimCount(), 1);
  list.UpdateWithSalutes(0.15f);
  EXPECT_EQ(list.GetAnimCount(), 1);
  list.UpdateWithSalutes(0.15f);
  EXPECT_EQ(list.GetAnimCount(), 2);
  list.Draw(&m_Batch);
  for (int i = 0; i < 2; ++i) {  // within the radius of the centre
    const tFloatRect box = QuadBox(6 * i);
    // Adding 10 and 5 undoes the frame's offset to get back the burst's position; 65 is the radius
    // 64 plus one pixel of slack.
    EXPECT_NEAR(box.m_fX + 10.0f, 683.0f, 65.0f);
    EXPECT_NEAR(box.m_fY + 5.0f, 384.0f, 65.0f);
  }
}

TEST_F(SpriteEffects, GlowSpotWobblesWithItsPhase) {
  cGlowSpots spots;
  const int iSpot = spots.Add("tex", {100.0f, 200.0f}, 20.0f, 0xFF8000u);
  // A spot whose texture is missing still takes an index, but it adds no quad to the draw below.
  const int iLost = spots.Add("no_such_texture", {0.0f, 0.0f}, 20.0f, 0xFFFFFFu);
  EXPECT_EQ(iLost, iSpot + 1);
  spots.Draw(1.0f, &m_Batch);
  ASSERT_EQ(m_Batch.GetVertexCount(), 6);
  // At phase 0 the half width is 20 + 15 and the half height 20 around (100, 200), so the box
  // starts at 65 and 180.
  EXPECT_EQ(QuadBox(0), (tFloatRect{65.0f, 180.0f, 70.0f, 40.0f}));
  // Red 1 + 0.02 is clamped at 255 rather than wrapped; green 128/255 + 0.02 gives 133.
  EXPECT_EQ(m_Batch.GetVertices()[0].m_uColour, 0xFFFF8505u);
  spots.GetSpot(iSpot).m_bOn = false;
  spots.Draw(1.0f, &m_Batch);
  // The count is 0 and not the earlier 6: a draw of the spots does not keep the quads of the
  // previous one.
  EXPECT_EQ(m_Batch.GetVertexCount(), 0);
  spots.GetSpot(iSpot).m_bOn = true;
  spots.GetSpot(iSpot).m_fPhase = 1.5707964f;  // a quarter turn: the wobble goes to the height
  spots.Draw(0.5f, &m_Batch);
  const tFloatRect box = QuadBox(0);
  EXPECT_NEAR(box.m_fX, 80.0f, 1e-3f);
  EXPECT_NEAR(box.m_fY, 165.0f, 1e-3f);
  EXPECT_NEAR(box.m_fHeight, 70.0f, 1e-3f);
}

TEST_F(SpriteEffects, FlightSwellsInTheMiddle) {
  DefineArea("coin", 1, 0.0f, {10, 10}, {20, 20});
  cSpriteFlight flight;
  // The flight goes from (0, 0) to (100, 0) in 2 s and reaches scale 1.5 halfway.
  flight.Start("coin", 0.0f, 0.0f, 0.0f, 100.0f, 0.0f, 2.0f, 1.5f);
  for (const float fElapsed : {0.0f, 1.0f, 2.0f}) {
    flight.m_fElapsed = fElapsed;
    m_Batch.Clear();
    flight.Draw(&m_Batch);
    const tFloatRect box = QuadBox(0);
    const float fScale = fElapsed == 1.0f ? 1.5f : 1.0f;
    EXPECT_NEAR(box.m_fWidth, 20.0f * fScale, 1e-4f) << fElapsed;
    // The offset is half the size, so the swelling quad stays centred on the path, at x 0, 50 and
    // 100.
    EXPECT_NEAR(box.m_fX + box.m_fWidth / 2.0f, 50.0f * fElapsed, 1e-4f) << fElapsed;
  }
  EXPECT_EQ(flight.GetPosition(), (vec2{100.0f, 0.0f}));
  flight.Reset();
  EXPECT_EQ(flight.GetPosition(), (vec2{0.0f, 0.0f}));
  m_Batch.Clear();
  flight.Draw(&m_Batch);
  EXPECT_EQ(m_Batch.GetVertexCount(), 0);
}

}  // namespace
}  // namespace qel::test
