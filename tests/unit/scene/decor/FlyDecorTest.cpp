// The bird: its timing from the kind and tag, its flights across the scene, its home position in
// the editor and its record with the home appended.
#include <gtest/gtest.h>

#include "engine/resources/ByteStream.h"
#include "game/scene/decor/FlyDecor.h"
#include "tests/support/ObjectScene.h"
#include "tests/unit/scene/SpriteEffectFixture.h"

namespace qel::test {
namespace {

// Each test builds a cFlyDecor on the object scene, gives it a kind and sometimes a tag, then
// reads back its timing, its flight state or the vertices Draw put in the scene's batch. A full
// kind has four parts split by semicolons: idle area, action area, shadow area and height. The
// areas it names are defined in SetUp, before a test calls SetKind, and a tag is set before the
// kind. Update advances a flight by one fixed step of 1/30 s.
constexpr const char* kBird = "bird01_idle;bird01_action;bird_sh;128";

class FlyDecorTest : public SpriteEffectFixture {
 protected:
  void SetUp() override {
    SpriteEffectFixture::SetUp();
    for (const char* pArea : {"bird00_idle", "bird01_idle", "bird02_idle", "other_idle", "bird01_action"})
      DefineArea(pArea, 2, 10.0f);
    // The shadow gets an offset and size of its own, so the editor test can work out its corner
    // from known numbers.
    DefineArea("bird_sh", 1, 10.0f, {4, 2}, {8, 4});
  }
  cObjectScene m_Scene;
};

struct tTimingCase {
  const char* m_pKind;
  const char* m_pTag;
  float m_fWaitMin, m_fWaitMax, m_fSpeed;
};

TEST_F(FlyDecorTest, TimingComesFromTheTagOrTheBirdsDefaults) {
  // With an empty tag the speed follows the idle name: 40, 50 or 30 for the three birds and 15 for
  // another name. A full tag wins over that. The malformed "1;2" gives 15, not bird01's 50, so a
  // tag that isn't empty already rules out the bird's own speed. The last row shows that the tag
  // counts even when the kind is incomplete.
  const tTimingCase kCases[] = {
      {"bird00_idle;bird01_action;none;128", "", 0.0f, 5.0f, 40.0f},
      {"bird01_idle;bird01_action;none;128", "", 0.0f, 5.0f, 50.0f},
      {"bird02_idle;bird01_action;none;128", "", 0.0f, 5.0f, 30.0f},
      {"other_idle;bird01_action;none;128", "", 0.0f, 5.0f, 15.0f},
      {"bird01_idle;bird01_action;none;128", "1;2;3", 1.0f, 2.0f, 3.0f},
      {"bird01_idle;bird01_action;none;128", "1;2", 0.0f, 5.0f, 15.0f},  // not three parts: the defaults
      {"bird01_idle;bird01_action;none", "", 0.0f, 5.0f, 15.0f},         // not four parts: no set-up
      {"bird01_idle;bird01_action;none", "7;8;9", 7.0f, 8.0f, 9.0f},
  };
  for (const tTimingCase& c : kCases) {
    cFlyDecor bird(&m_Scene);
    bird.SetTag(c.m_pTag);
    bird.SetKind(c.m_pKind);
    EXPECT_EQ(bird.GetWaitMin(), c.m_fWaitMin) << c.m_pKind << " / " << c.m_pTag;
    EXPECT_EQ(bird.GetWaitMax(), c.m_fWaitMax) << c.m_pKind << " / " << c.m_pTag;
    EXPECT_EQ(bird.GetSpeed(), c.m_fSpeed) << c.m_pKind << " / " << c.m_pTag;
    EXPECT_EQ(bird.GetTag(), c.m_pTag);  // the defaults are not written into the tag
  }
}

TEST_F(FlyDecorTest, KindSetsTheAnimationsShadowAndHeight) {
  cFlyDecor bird(&m_Scene);
  bird.SetKind(kBird);
  EXPECT_EQ(bird.GetAnimationName(), "rand0");
  // The idle plays once rather than looping, since the next animation is chosen when one ends.
  EXPECT_EQ(bird.GetAnimMode(), cFrameAnim::kOnce);
  EXPECT_TRUE(bird.GetShadow().HasTexture());
  EXPECT_EQ(bird.GetShadow().m_Anim.GetMode(), cFrameAnim::kLoop);
  EXPECT_EQ(bird.GetHeight(), 128.0f);
  cFlyDecor noShadow(&m_Scene);
  noShadow.SetKind("bird01_idle;bird01_action;none;12");
  EXPECT_FALSE(noShadow.GetShadow().HasTexture());
}

TEST_F(FlyDecorTest, TheFirstFlightStartsPartOfTheWayAcross) {
  cFlyDecor bird(&m_Scene);
  bird.SetKind(kBird);
  bird.Update();
  ASSERT_EQ(bird.GetFlightState(), cFlyDecor::kFlying);
  // Frames 20 wide: from 30 units left of the scene to 30 right of it, at one height.
  EXPECT_EQ(bird.GetFlightStart().x, -30.0f);
  EXPECT_EQ(bird.GetFlightEnd().x, 1366.0f + 30.0f);
  EXPECT_EQ(bird.GetFlightStart().y, bird.GetFlightEnd().y);
  // Progress is the distance covered from the start, so a first flight lies strictly inside 0 to
  // 1426 (1366 + 2 * 30).
  EXPECT_GT(bird.GetProgress(), 0.0f);
  EXPECT_LT(bird.GetProgress(), 1366.0f + 60.0f);
  const float fBefore = bird.GetProgress();
  bird.Update();
  EXPECT_NEAR(bird.GetProgress() - fBefore, 50.0f / 30.0f, 1e-4f);  // bird01 flies 50 units a second
  EXPECT_NEAR(bird.GetPosition().x, -30.0f + bird.GetProgress(), 1e-3f);
}

TEST_F(FlyDecorTest, AtTheEndItWaitsThenFliesAgain) {
  cFlyDecor bird(&m_Scene);
  // Equal limits make the random wait exactly 1 s. The 1426 units take at most 0.48 s at this
  // speed, about 15 steps, so the cap of 100 below is reached only if the bird never waits.
  bird.SetTag("1;1;3000");  // waits 1 s; crosses in under a second
  bird.SetKind(kBird);
  int iStep = 0;
  while (bird.GetFlightState() != cFlyDecor::kWaiting && iStep < 100) {
    bird.Update();
    ++iStep;
  }
  ASSERT_EQ(bird.GetFlightState(), cFlyDecor::kWaiting);
  EXPECT_EQ(bird.GetWait(), 1.0f);
  // Emptied so that the count covers this Draw alone.
  m_Scene.m_Batch.Clear();
  bird.Draw();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 0);  // not drawn while waiting
  // 29 steps are 0.97 s, just short of the wait. Two more make 31, which leaves a step of slack
  // for rounding.
  for (int i = 0; i < 29; ++i) bird.Update();
  EXPECT_EQ(bird.GetFlightState(), cFlyDecor::kWaiting);
  // The bird is already moved to the start of its next flight while it waits.
  EXPECT_EQ(bird.GetPosition(), bird.GetFlightStart());
  for (int i = 0; i < 2; ++i) bird.Update();
  EXPECT_EQ(bird.GetFlightState(), cFlyDecor::kFlying);
  bird.Draw();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 12);  // the shadow, then the bird
}

TEST_F(FlyDecorTest, InTheEditorItStaysAtHomeWithItsShadow) {
  m_Scene.m_bEditor = true;
  cFlyDecor bird(&m_Scene);
  bird.SetKind(kBird);
  // Overwritten by SetPosition: the home becomes (10, 20), and MoveBy then makes it (15, 15). The
  // plain position stays at zero throughout, and drawing uses the home.
  bird.SetHome({300.0f, 400.0f});
  bird.SetPosition(10.0f, 20.0f);  // moves the home
  bird.MoveBy({5.0f, -5.0f});
  bird.Update();
  EXPECT_EQ(bird.GetFlightState(), cFlyDecor::kNotStarted);
  EXPECT_EQ(bird.GetHome(), (vec2{15.0f, 15.0f}));
  EXPECT_EQ(bird.GetDrawPosition(), (vec2{15.0f, 15.0f}));
  EXPECT_EQ(bird.GetPosition(), (vec2{0.0f, 0.0f}));
  bird.Draw();
  ASSERT_EQ(m_Scene.m_Batch.GetVertexCount(), 12);
  // The shadow 128 below, pixel-snapped: offset (4, 2), size (8, 4).
  const tSpriteVertex* v = m_Scene.m_Batch.GetVertices();
  // The shadow is batched first, so vertex 0 is its own: x = 15 - 4 = 11, y = 15 - 128 - 2 = -115.
  EXPECT_EQ(v[0].m_fX, 11.0f);
  EXPECT_EQ(v[0].m_fY, 15.0f - 128.0f - 2.0f);
}

TEST_F(FlyDecorTest, TheRecordEndsWithTheHome) {
  cFlyDecor bird(&m_Scene);
  bird.SetKind(kBird);
  bird.SetPosition(7.0f, 8.0f);
  // Set after the position and to other values, so that a record mixing up the two would show.
  bird.SetHome({300.5f, -2.0f});
  cByteWriter writer;
  ASSERT_TRUE(bird.Write(writer));
  cByteReader reader(writer.GetData());
  // The home is two floats of 4 bytes, hence the last 8 bytes. Both values are exact in binary, so
  // plain equality holds.
  reader.SetPos(writer.GetSize() - 8);
  EXPECT_EQ(reader.ReadFloat(), 300.5f);
  EXPECT_EQ(reader.ReadFloat(), -2.0f);

  cFlyDecor copy(&m_Scene);
  reader.SetPos(0);
  ASSERT_TRUE(copy.Read(reader, 301));
  EXPECT_EQ(reader.GetRemaining(), 0u);
  EXPECT_EQ(copy.GetHome(), (vec2{300.5f, -2.0f}));
  EXPECT_EQ(copy.GetPosition(), (vec2{7.0f, 8.0f}));
  cByteWriter again;
  copy.Write(again);
  // Writing the copy again must give the same bytes, which also covers fields this test doesn't
  // read one by one.
  EXPECT_EQ(again.GetData(), writer.GetData());
}

TEST_F(FlyDecorTest, TheEndOfAnAnimationChoosesActionOrIdle) {
  cFlyDecor bird(&m_Scene);
  bird.SetKind(kBird);
  int iActions = 0;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(bird.OnMessage(kMsgAnimationEnd, 0), 0);
    iActions += bird.GetAnimationName() == "rand1";
  }
  // 200 draws at 30 % give 60 on average with a spread of about 6.5, so both limits lie more than
  // four spreads away and a chance failure is very unlikely.
  EXPECT_GT(iActions, 30);  // about 30 % of the draws are above 70
  EXPECT_LT(iActions, 90);
}

}  // namespace
}  // namespace qel::test
