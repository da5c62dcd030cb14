// The particle decoration: its effect from the kind and tag, following the position on the frame
// update, switched off and on by its state, and the square the editor selects it by.
#include <gtest/gtest.h>

#include "game/scene/decor/ParticlesDecor.h"
#include "tests/support/ObjectScene.h"

namespace qel::test {
namespace {

// Checks cParticlesDecor against two presets held in a global table, which SetUp fills before a
// kind is looked up and TearDown empties so that nothing leaks into the next test. SetKind builds
// the effect from the named preset and the tag set before it. UpdateBlend then carries the
// position to the emitters and emits, while SetState changes the emitters' intervals.
class ParticlesDecorTest : public testing::Test {
 protected:
  void SetUp() override {
    cParticlesInfo smoke;
    smoke.m_fEmmit = 20.0f;
    GetParticlePresets().Set("smoke", smoke);
    cParticlesInfo spark;
    spark.m_fEmmit = 5.0f;
    GetParticlePresets().Set("spark", spark);
  }
  void TearDown() override { GetParticlePresets().Clear(); }
  cObjectScene m_Scene;
};

TEST_F(ParticlesDecorTest, KindNamesThePresetAndTagItsOptions) {
  cParticlesDecor decor(&m_Scene);
  decor.SetTag("radius=32 ex=spark");
  decor.SetKind("smoke");
  ASSERT_NE(decor.GetEffect(), nullptr);
  EXPECT_EQ(decor.GetEffect()->GetMainEmitter()->m_fRadius, 32.0f);
  EXPECT_NE(decor.GetEffect()->GetExtraEmitter(), nullptr);
  EXPECT_EQ(decor.GetEffect()->GetPlainSystem()->GetOwner(), &m_Scene.m_Batch);
  decor.SetKind("no_such_preset");
  EXPECT_EQ(decor.GetEffect(), nullptr);
  // With no effect these calls have nothing to act on. There is no expectation after them: the
  // test passes if they return without crashing.
  decor.UpdateBlend(0.1f);
  decor.Draw();
  decor.SetState(1);
}

TEST_F(ParticlesDecorTest, TheEditorSquareIsLargerWithAnEffect) {
  cParticlesDecor decor(&m_Scene);
  decor.SetPosition(100.0f, 200.0f);
  // The square is centred on the position: side 40 gives 100 - 20 = 80 and 200 - 20 = 180. With an
  // effect the side is 100, so the corner moves to (50, 150).
  EXPECT_EQ(decor.GetFrameRect(), (rect{80.0f, 180.0f, 40.0f, 40.0f}));
  decor.SetKind("smoke");
  EXPECT_EQ(decor.GetFrameRect(), (rect{50.0f, 150.0f, 100.0f, 100.0f}));
}

TEST_F(ParticlesDecorTest, EmittersFollowThePositionOnTheFrameUpdate) {
  cParticlesDecor decor(&m_Scene);
  decor.SetKind("smoke");
  decor.SetPosition(30.0f, 40.0f);
  decor.Update();  // the fixed step moves nothing
  EXPECT_EQ(decor.GetEffect()->GetMainEmitter()->m_Position.x, 0.0f);
  // Half a second spans ten of smoke's intervals of 1/20 s, so particles must be alive afterwards.
  decor.UpdateBlend(0.5f);
  EXPECT_EQ(decor.GetEffect()->GetMainEmitter()->m_Position.x, 30.0f);
  EXPECT_EQ(decor.GetEffect()->GetMainEmitter()->m_Position.y, 40.0f);
  EXPECT_GT(decor.GetEffect()->GetPlainSystem()->CountAlive(), 0);
}

TEST_F(ParticlesDecorTest, StateTwoStopsEmittingAndStateOneRestartsAtThePresetsRate) {
  cParticlesDecor decor(&m_Scene);
  decor.SetTag("ex=spark");
  decor.SetKind("smoke");
  decor.UpdateBlend(0.5f);
  const int iAlive = decor.GetEffect()->GetPlainSystem()->CountAlive();
  ASSERT_GT(iAlive, 0);
  decor.SetState(2);
  // An interval of 0 is what stops an emitter, and the extra one has to stop along with the main
  // one.
  EXPECT_EQ(decor.GetEffect()->GetMainEmitter()->m_fInterval, 0.0f);
  EXPECT_EQ(decor.GetEffect()->GetExtraEmitter()->m_fInterval, 0.0f);
  decor.UpdateBlend(0.1f);
  EXPECT_LE(decor.GetEffect()->GetPlainSystem()->CountAlive(), iAlive);  // the rest fade on
  EXPECT_GT(decor.GetEffect()->GetPlainSystem()->CountAlive(), 0);
  decor.SetState(1);
  // The interval was zeroed, so the rate has to come from the preset again: 1 / 20 = 0.05 s for
  // smoke and 1 / 5 = 0.2 s for spark. The timer is set to one whole interval too.
  EXPECT_FLOAT_EQ(decor.GetEffect()->GetMainEmitter()->m_fInterval, 1.0f / 20.0f);
  EXPECT_FLOAT_EQ(decor.GetEffect()->GetMainEmitter()->m_fTimer, 1.0f / 20.0f);
  EXPECT_FLOAT_EQ(decor.GetEffect()->GetExtraEmitter()->m_fInterval, 1.0f / 5.0f);
  decor.SetState(3);  // other states change nothing
  EXPECT_FLOAT_EQ(decor.GetEffect()->GetMainEmitter()->m_fInterval, 1.0f / 20.0f);
}

TEST_F(ParticlesDecorTest, DebugTextGivesTheScanBound) {
  cParticlesDecor decor(&m_Scene);
  EXPECT_EQ(decor.GetDebugText(), "");
  decor.SetKind("smoke");
  decor.UpdateBlend(0.5f);
  // The bound is read from the system instead of being written out, so the test fixes the text's
  // form and not the number of particles.
  EXPECT_EQ(decor.GetDebugText(),
            "^1" + std::to_string(decor.GetEffect()->GetPlainSystem()->GetScanBound()) + "^^");
}

}  // namespace
}  // namespace qel::test
