// The decoration sprite: what each kind sets up, how each mode moves on the fixed step, the random
// choices, the sway drawing and a record that loads and saves to the same bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/ByteStream.h"
#include "game/scene/decor/Decor.h"
#include "game/scene/RandomSeed.h"
#include "tests/support/ObjectScene.h"
#include "tests/unit/scene/SpriteEffectFixture.h"

namespace qel::test {
namespace {

// Each decor draws into the batch of m_Scene, not into the fixture's own m_Batch. The areas give
// one still frame, eight frames at 10 a second, and two clips of three frames at 30 a second that
// end after 0.1 s.
class DecorTest : public SpriteEffectFixture {
 protected:
  void SetUp() override {
    SpriteEffectFixture::SetUp();
    DefineArea("one", 1, 10.0f);
    DefineArea("eight", 8, 10.0f);
    DefineArea("a", 3, 30.0f);
    DefineArea("b", 3, 30.0f);
  }

  // The next draws of the application generator as fractions, without taking them.
  static float PeekFraction(int iDraw) {
    // DrawRandom15 advances the seed it is given, so it works on a copy and the application's
    // sequence stays where it was. Index 0 is the very next draw; a test must peek before SetKind
    // takes that draw.
    std::uint32_t uSeed = GetAppRandomSeed();
    int iValue = 0;
    for (int i = 0; i <= iDraw; ++i) iValue = DrawRandom15(uSeed);
    return static_cast<float>(iValue) / static_cast<float>(kRandomRange);
  }

  cObjectScene m_Scene;
};

// An empty m_pAnimation means the animation's name is not checked.
struct tModeCase {
  const char* m_pKind;
  int m_iMode;
  const char* m_pAnimation;
  int m_iPlayMode;
};

TEST_F(DecorTest, TheModeWordChoosesTheBehaviour) {
  // The word before "=" is matched with its case, so "Simple" stays unset just as the unknown
  // "still" does, though the kind text is kept. In simple, offset and sway kinds a single frame
  // stands still; anim, fade and wave loop their eight frames; rand and rotate play once.
  const tModeCase kCases[] = {
      {"simple=one", cDecor::kModeSimple, "main", cFrameAnim::kStopped},
      {"anim=eight", cDecor::kModeAnim, "main", cFrameAnim::kLoop},
      {"fade=eight;0.5", cDecor::kModeFade, "main", cFrameAnim::kLoop},
      {"rand=a;50;b;50", cDecor::kModeRand, "", cFrameAnim::kOnce},
      {"offset=one;10;0", cDecor::kModeOffset, "main", cFrameAnim::kStopped},
      {"tree=one;-0.1;0.1;0.2", cDecor::kModeTree, "main", cFrameAnim::kStopped},
      {"snowman=one;-0.1;0.1;0.2", cDecor::kModeSnowman, "main", cFrameAnim::kStopped},
      {"wave=eight;1;2;3;4;5;6", cDecor::kModeWave, "main", cFrameAnim::kLoop},
      {"rotate=eight;1", cDecor::kModeRotate, "main", cFrameAnim::kOnce},
      {"Simple=one", cDecor::kModeUnset, "", cFrameAnim::kStopped},
      {"still=one", cDecor::kModeUnset, "", cFrameAnim::kStopped},
  };
  for (const tModeCase& c : kCases) {
    cDecor decor(&m_Scene);
    decor.SetKind(c.m_pKind);
    EXPECT_EQ(decor.GetKind(), c.m_pKind);
    EXPECT_EQ(decor.GetMode(), c.m_iMode) << c.m_pKind;
    // rand picks its animation by chance, so its row has no fixed name to compare.
    if (*c.m_pAnimation) {
      EXPECT_EQ(decor.GetAnimationName(), c.m_pAnimation) << c.m_pKind;
    }
    EXPECT_EQ(decor.GetAnimMode(), c.m_iPlayMode) << c.m_pKind;
  }
}

TEST_F(DecorTest, AnUnknownModeWordAddsNoSpriteAndDrawsNothing) {
  cDecor decor(&m_Scene);
  decor.SetKind("glow=one");
  // Without a sprite the decor must still accept Draw. The plain one below shows that the same
  // scene does receive a quad when there is one.
  EXPECT_EQ(decor.GetSprite(), nullptr);
  decor.Draw();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 0);
  cDecor plain(&m_Scene);
  plain.SetKind("simple=one");
  plain.Draw();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 6);
}

TEST_F(DecorTest, RandomAnimStartsOnAnyOfTheFrames) {
  std::set<int> frames;
  for (int i = 0; i < 200; ++i) {
    // Multiplying by the range brings back the raw draw, and its remainder by 8 is the starting
    // frame. The sequence moves on with each decor, so 200 passes reach all eight frames.
    const int iExpected = static_cast<int>(PeekFraction(0) * kRandomRange) % 8;
    cDecor decor(&m_Scene);
    decor.SetKind("anim=eight;random");
    EXPECT_EQ(decor.GetFrame(), iExpected);
    EXPECT_EQ(decor.GetAnimMode(), cFrameAnim::kLoop);
    frames.insert(decor.GetFrame());
  }
  EXPECT_EQ(frames.size(), 8u);
}

TEST_F(DecorTest, AnimStepsItsFramesWithoutAnEndMessage) {
  cDecor decor(&m_Scene);
  decor.SetKind("anim=eight");
  // An update is a fixed step of 1/30 s, so three make 0.1 s, one frame at 10 a second.
  for (int i = 0; i < 3; ++i) decor.Update();
  EXPECT_EQ(decor.GetFrame(), 1);  // 10 frames a second
}

TEST_F(DecorTest, RandWeightsArePercentagesOfOneDraw) {
  for (int i = 0; i < 100; ++i) {
    const float r = PeekFraction(0) * 100.0f;
    cDecor decor(&m_Scene);
    decor.SetKind("rand=a;30;b;30");
    // Weights are stored as the running sum below each entry: a starts at 0 and b at 30. The last
    // entry has no upper limit, so b takes each draw from 30 up, such as 75, although its own
    // weight is 30.
    ASSERT_EQ(decor.GetWeights(), (std::vector<float>{0.0f, 30.0f}));
    EXPECT_EQ(decor.GetAnimationName(), r < 30.0f ? "rand0" : "rand1") << r;
  }
}

TEST_F(DecorTest, RandPicksAgainWhenItsAnimationEnds) {
  cDecor decor(&m_Scene);
  decor.SetKind("rand=a;0;b");  // both running sums are 0: the last, b, is always chosen
  EXPECT_EQ(decor.GetWeights(), (std::vector<float>{0.0f, 0.0f}));
  EXPECT_EQ(decor.GetAnimationName(), "rand1");
  // The choice comes out as b again, so the name cannot show that a new pick was made; the changed
  // seed does.
  const std::uint32_t uSeed = GetAppRandomSeed();
  for (int i = 0; i < 3; ++i) decor.Update();  // three frames at 30 a second: the end
  EXPECT_NE(GetAppRandomSeed(), uSeed);
  EXPECT_EQ(decor.GetAnimationName(), "rand1");
  EXPECT_EQ(decor.GetAnimMode(), cFrameAnim::kOnce);
  EXPECT_EQ(decor.GetFrame(), 0);
}

TEST_F(DecorTest, OffsetScrollsTenASecondAndJumpsBackAtAHundred) {
  cDecor decor(&m_Scene);
  decor.SetKind("offset=one;10;0");
  // 150 updates are 5 s, a shift of 50. After 298 it is about 99.3, and the four that follow cross
  // 100 and bring it back below 1.
  for (int i = 0; i < 150; ++i) decor.Update();
  EXPECT_NEAR(decor.GetUVShift().x, 50.0f, 0.01f);
  for (int i = 0; i < 148; ++i) decor.Update();
  EXPECT_GT(decor.GetUVShift().x, 99.0f);
  for (int i = 0; i < 4; ++i) decor.Update();
  EXPECT_LT(decor.GetUVShift().x, 1.0f);
  EXPECT_EQ(decor.GetUVShift().y, 0.0f);
}

TEST_F(DecorTest, TreeSwingsAcrossInFiveSecondsAndBack) {
  cDecor decor(&m_Scene);
  decor.SetKind("tree=one;-0.1;0.1;0.2");
  // SetKind draws a random phase, so the fixed one has to be set after it.
  decor.SetSwayPhase(0.0f);
  // The phase gains 0.2 a second: 149 updates reach about 0.993, still short of the turn.
  for (int i = 0; i < 149; ++i) decor.Update();
  EXPECT_LT(decor.GetSwayPhase(), 1.0f);
  EXPECT_GT(decor.GetPhaseSpeed(), 0.0f);
  for (int i = 0; i < 2; ++i) decor.Update();
  // The overshoot is cut off, so the phase is exactly 1 when the speed changes sign. The way back
  // ends at exactly 0 in the same manner.
  EXPECT_EQ(decor.GetSwayPhase(), 1.0f);
  EXPECT_LT(decor.GetPhaseSpeed(), 0.0f);
  for (int i = 0; i < 151; ++i) decor.Update();
  EXPECT_EQ(decor.GetSwayPhase(), 0.0f);
  EXPECT_GT(decor.GetPhaseSpeed(), 0.0f);
}

TEST_F(DecorTest, TreeStartsAtARandomPhase) {
  // Peeked before SetKind, which uses up this draw for the phase.
  const float fExpected = PeekFraction(0);
  cDecor decor(&m_Scene);
  decor.SetKind("tree=one;-0.1;0.1;0.2");
  EXPECT_EQ(decor.GetSwayPhase(), fExpected);
}

// The sway keeps the foot (c0, c1) and swings the top about the pivot; the snowman's height breathes.
TEST_F(DecorTest, SwayKeepsTheFootAndTurnsTheTop) {
  struct tSwayCase {
    const char* m_pKind;
    float m_fPhase;
    float m_fAngle;
    float m_fStretch;
  };
  // The two numbers after the area are the angles at phase 0 and phase 1. The snowman rows have no
  // swing, which leaves the height alone to change: 29/30 at phase 0 and 31/30 at phase 0.5.
  const tSwayCase kCases[] = {{"tree=one;-0.1;0.1;0.2", 0.0f, -0.1f, 1.0f},
                              {"tree=one;-0.1;0.1;0.2", 1.0f, 0.1f, 1.0f},
                              {"snowman=one;0;0;1", 0.0f, 0.0f, 29.0f / 30.0f},
                              {"snowman=one;0;0;1", 0.5f, 0.0f, 31.0f / 30.0f}};
  for (const tSwayCase& c : kCases) {
    // The vertices are read from the start of the batch, so the quad of the previous case has to
    // go.
    m_Scene.m_Batch.Clear();
    cDecor decor(&m_Scene);
    decor.SetPosition(100.0f, 200.0f);
    decor.SetKind(c.m_pKind);
    decor.SetSwayPhase(c.m_fPhase);
    decor.Draw();
    ASSERT_EQ(m_Scene.m_Batch.GetVertexCount(), 6) << c.m_pKind;
    const tSpriteVertex* v = m_Scene.m_Batch.GetVertices();
    // The frame: offset (10, 5), size (20, 40): x 90..110 from y 195.
    EXPECT_FLOAT_EQ(v[0].m_fX, 90.0f);
    EXPECT_FLOAT_EQ(v[0].m_fY, 195.0f);
    EXPECT_FLOAT_EQ(v[1].m_fX, 110.0f);
    EXPECT_FLOAT_EQ(v[1].m_fY, 195.0f);
    // H is half the frame's height of 40 after stretching, and the pivot lies that far from the
    // foot, at (100, 195 + H). The top corners are (-10, H) and (10, H) turned about it. For angle
    // -0.1 and H 20, v[2] comes to about (92.05, 235.90).
    const float H = 20.0f * c.m_fStretch;
    const float a = c.m_fAngle;
    EXPECT_NEAR(v[2].m_fX, 100.0f - 10.0f * std::cos(a) - H * std::sin(a), 1e-4f) << c.m_pKind;
    EXPECT_NEAR(v[2].m_fY, 195.0f + H + H * std::cos(a) - 10.0f * std::sin(a), 1e-4f) << c.m_pKind;
    EXPECT_NEAR(v[5].m_fX, 100.0f + 10.0f * std::cos(a) - H * std::sin(a), 1e-4f) << c.m_pKind;
    EXPECT_NEAR(v[5].m_fY, 195.0f + H + H * std::cos(a) + 10.0f * std::sin(a), 1e-4f) << c.m_pKind;
    // The quad is two triangles that share a diagonal, so vertices 3 and 4 repeat 2 and 1. If they
    // moved apart, the picture would split along it.
    EXPECT_EQ(v[3].m_fX, v[2].m_fX);
    EXPECT_EQ(v[4].m_fX, v[1].m_fX);
    // Stretching changes the shape alone; the part of the texture shown keeps its height.
    EXPECT_FLOAT_EQ(v[5].m_fV - v[0].m_fV, 0.5f);
  }
}

TEST_F(DecorTest, RotateTakesScaleUVScaleAndTheGroupOverIt) {
  struct tRotateCase {
    const char* m_pKind;
    int m_iGroup;
    vec2 m_Scale;
    float m_fUVWidth;  // of the frame 0.1 wide
  };
  // After the turning speed come the scale and the UV scale, both 1 when left out. A UV scale of 4
  // widens 0.1 to 0.4; a nonzero group takes its place, so group 3 gives 0.3, while the sprite's
  // scale of 2 is unaffected.
  const tRotateCase kCases[] = {{"rotate=one;1", 0, {1, 1}, 0.1f},
                                {"rotate=one;1;2", 0, {2, 2}, 0.1f},
                                {"rotate=one;1;2;4", 0, {2, 2}, 0.4f},
                                {"rotate=one;1;2;4", 3, {2, 2}, 0.3f},
                                {"rotate=one;1", 3, {1, 1}, 0.3f}};
  for (const tRotateCase& c : kCases) {
    cDecor decor(&m_Scene);
    decor.SetGroup(c.m_iGroup);
    decor.SetKind(c.m_pKind);
    EXPECT_EQ(decor.GetScale(), c.m_Scale) << c.m_pKind;
    EXPECT_NEAR(decor.GetRenderInfo().m_TextureRect.w, c.m_fUVWidth, 1e-6f) << c.m_pKind;
  }
}

TEST_F(DecorTest, RotateTurnsItsDrawnFrameAndKeepsItsRecordAngle) {
  // The start angle is one random draw as a fraction of a full turn in radians.
  const float fStart = PeekFraction(0) * 6.2831855f;
  cDecor decor(&m_Scene);
  decor.SetAngle(0.25f);
  decor.SetKind("rotate=one;3");
  EXPECT_FLOAT_EQ(decor.GetMotionAngle(), fStart);
  for (int i = 0; i < 30; ++i) decor.Update();
  // 30 updates are 1 s, which at speed 3 adds 3 radians.
  EXPECT_NEAR(decor.GetMotionAngle(), fStart + 3.0f, 1e-4f);
  // The drawn angle is the motion angle by itself; the record's 0.25 is neither added to it nor
  // changed by it.
  EXPECT_NEAR(decor.GetRenderInfo().m_fAngle, fStart + 3.0f, 1e-4f);
  EXPECT_EQ(decor.GetAngle(), 0.25f);
}

TEST_F(DecorTest, WaveMovesTheDrawnFrameAndItsQuad) {
  cDecor decor(&m_Scene);
  decor.SetPosition(100.0f, 200.0f);
  decor.SetKind("wave=one;1;2;3;4;5;6");
  // The six numbers are three pairs of speed and amplitude: (1, 2) moves y by a sine, (3, 4) moves
  // x by a cosine, and (5, 6) turns the frame by a cosine.
  const auto& waves = decor.GetWaves();
  EXPECT_EQ(waves[0].m_fSpeed, 1.0f);
  EXPECT_EQ(waves[1].m_fAmplitude, 4.0f);
  EXPECT_EQ(waves[2].m_fSpeed, 5.0f);
  decor.Update();
  // The phases are read back after the update, so the expectation does not depend on where they
  // started.
  const vec2 shift{std::cos(waves[1].m_fPhase) * 4.0f, std::sin(waves[0].m_fPhase) * 2.0f};
  EXPECT_FLOAT_EQ(decor.GetMotionAngle(), std::cos(waves[2].m_fPhase) * 6.0f);
  const cObjectTransform info = decor.GetRenderInfo();
  EXPECT_FLOAT_EQ(info.m_Position.x, 100.0f + shift.x);
  EXPECT_FLOAT_EQ(info.m_Position.y, 200.0f + shift.y);
  // The wave shifts what is drawn, not the stored position; otherwise the shifts would add up from
  // step to step and be saved.
  EXPECT_EQ(decor.GetPosition(), (vec2{100.0f, 200.0f}));
  const tFrameQuad quad = decor.GetFrameQuad();
  // The quad must carry the same shift and angle as the drawn frame, or the object's outline would
  // not follow its picture.
  const tFrameQuad expected =
      PlaceFrameQuad({10, 5}, {20, 40}, {1, 1}, decor.GetMotionAngle(), vec2{100.0f, 200.0f} + shift);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(quad[i].x, expected[i].x, 1e-4f) << i;
}

TEST_F(DecorTest, OnlyFadeCountsItsCrossFadeDown) {
  for (const char* pKind : {"fade=eight;0.5", "anim=eight"}) {
    cDecor decor(&m_Scene);
    decor.SetKind(pKind);
    decor.SetBlendTime(0.5f);
    // Changing the frame starts a cross-fade of 0.5 s. After 0.2 s the fade kind has 0.3 left,
    // while anim still has the full 0.5.
    decor.SetFrame(3);
    decor.UpdateBlend(0.2f);
    EXPECT_FLOAT_EQ(decor.GetBlendTimer(), std::string(pKind).starts_with("fade") ? 0.3f : 0.5f) << pKind;
  }
}

// Kinds that change the record's fields when they set up change them the same way again: a record
// read and written once reads and writes to the same bytes.
TEST_F(DecorTest, ARecordLoadsAndSavesToTheSameBytes) {
  for (const char* pKind :
       {"rotate=one;1;2;4", "wave=one;1;2;3;4;5;6", "tree=one;-0.1;0.1;0.2", "rand=a;5;b"}) {
    cDecor source(&m_Scene);
    source.SetPosition(5.0f, 6.0f);
    source.SetAngle(0.75f);
    source.SetKind(pKind);
    // Both decors are updated before they are written, so equal bytes also show that the motion
    // leaves the saved fields alone.
    source.Update();
    cByteWriter first;
    ASSERT_TRUE(source.Write(first));
    cDecor copy(&m_Scene);
    cByteReader reader(first.GetData());
    ASSERT_TRUE(copy.Read(reader, 301));
    // Reading must take exactly what was written; a leftover byte would shift whatever follows in
    // a longer stream.
    EXPECT_EQ(reader.GetRemaining(), 0u);
    copy.Update();
    cByteWriter second;
    copy.Write(second);
    EXPECT_EQ(first.GetData(), second.GetData()) << pKind;
  }
}

}  // namespace
}  // namespace qel::test
