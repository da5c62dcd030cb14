// The beacon's blink by the numbers of its tag, and the named beacon that shines only while powered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/api/FixedStep.h"
#include "game/objects/transport/Beacon.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

constexpr float kStepSlack = 1.5f * kFixedStep;  // a phase may end a step early or late by rounding

class BeaconTest : public cObjectLevelTest {
 protected:
  BeaconTest() { m_Sprites.DefineArea("beacon", {16, 16}, 2); }
  cBeacon* AddBeacon(const std::string& sTag, const std::string& sName = "") {
    cBeacon* pBeacon = Add<cBeacon>({300, 300});
    pBeacon->SetName(sName);
    pBeacon->SetTag(sTag);
    pBeacon->SetKind("");
    return pBeacon;
  }
  // The lengths in seconds of the shining and dark runs over the steps, starting with a shining run
  // (0 when it starts dark).
  static std::vector<float> Runs(cBeacon& beacon, int iSteps) {
    std::vector<float> vRuns{0.0f};
    bool bShining = true;
    for (int i = 0; i < iSteps; ++i) {
      if (beacon.IsShining() != bShining) {
        bShining = !bShining;
        vRuns.push_back(0.0f);
      }
      vRuns.back() += kFixedStep;
      beacon.Update();
    }
    return vRuns;
  }
};

TEST_F(BeaconTest, TheTagGivesTheOnAndOffPhasesAndTheDelay) {
  struct tCase {
    const char* m_pTag;
    std::vector<float> m_vRuns;  // seconds shining, dark, shining, ... over 3 s (the last may be cut)
  };
  const tCase kCases[] = {
      {"", {1.0f, 0.5f, 1.0f, 0.5f}},                       // "1.0;0.5;0"
      {"0;1;0", {3.0f}},                                    // no on time: a steady light
      {"0.5;0.5;1", {0.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f}},  // dark for the delay, then even halves
      {"0.25;1", {0.25f, 1.0f, 0.25f, 1.0f, 0.25f, 0.25f}},
  };
  for (const tCase& c : kCases) {
    SCOPED_TRACE(c.m_pTag);
    cBeacon* pBeacon = AddBeacon(c.m_pTag);
    EXPECT_TRUE(pBeacon->IsPermanent());
    EXPECT_EQ(pBeacon->GetState(), cBeacon::kBeaconLit);
    const std::vector<float> vRuns = Runs(*pBeacon, 90);
    ASSERT_EQ(vRuns.size(), c.m_vRuns.size());
    for (size_t i = 0; i + 1 < vRuns.size(); ++i)
      EXPECT_NEAR(vRuns[i], c.m_vRuns[i], kStepSlack) << "run " << i;
  }
  EXPECT_EQ(AddBeacon("")->GetTag(), cBeacon::kDefaultBlink);
}

TEST_F(BeaconTest, ANamedBeaconShinesWhilePoweredAndGoesDarkTwoSecondsAfter) {
  cBeacon* pBeacon = AddBeacon("0;0;0", "runway");
  EXPECT_FALSE(pBeacon->IsPermanent());
  EXPECT_EQ(pBeacon->GetState(), cBeacon::kBeaconDark);
  EXPECT_FALSE(pBeacon->IsShining());
  EXPECT_EQ(pBeacon->CanSendUnit(), kSendNothingToDo);
  EXPECT_EQ(pBeacon->UpdateTimer(1.0f), kTimerStarted);
  EXPECT_EQ(pBeacon->UpdateTimer(1.0f), kTimerRunning);
  EXPECT_TRUE(pBeacon->IsShining());
  int iSteps = 0;
  while (pBeacon->GetState() == cBeacon::kBeaconLit && iSteps < 300) {
    pBeacon->Update();
    ++iSteps;
  }
  EXPECT_NEAR(static_cast<float>(iSteps) * kFixedStep, cBeacon::kPowerTime, kStepSlack);
  EXPECT_FALSE(pBeacon->IsShining());
}

}  // namespace
}  // namespace qel::test
