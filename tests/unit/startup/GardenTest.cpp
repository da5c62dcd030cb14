/*
 * Checks the application object through its public calls, on the fixture's own cGarden in a fresh
 * temporary folder. The random tests need no start-up: they set the shared seed, draw, and compare
 * both the number and the seed left behind. The player and folder tests call Start first, because
 * that logs on the player plr000 they work with. The last test leaves it out to see what is saved
 * while nobody is logged on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/scene/RandomSeed.h"
#include "game/shell/Profiles.h"
#include "game/scene/Resources.h"
#include "tests/unit/startup/GardenFixture.h"

namespace {

using namespace shelltest;

class GardenTest : public cGardenTest {};

// One draw: the seed before it, both bounds inclusive, the number expected and the seed
// afterwards.
struct tRandomCase {
  std::uint32_t m_uSeed;
  int m_iMin, m_iMax;
  int m_iResult;
  std::uint32_t m_uSeedAfter;
};

class GardenRandomTest : public GardenTest, public ::testing::WithParamInterface<tRandomCase> {};

TEST_P(GardenRandomTest, DrawsFromTheSharedSeed) {
  const tRandomCase& test = GetParam();
  // GetRandomSeed returns a reference, so the seed can be set through it.
  m_Garden.GetRandomSeed() = test.m_uSeed;
  // The result is the minimum plus the 15 bits modulo the size of the range: seed 1 with 10 to 20
  // gives 10 + 3534 % 11 = 13. A range of one value still steps the seed.
  EXPECT_EQ(m_Garden.Random(test.m_iMin, test.m_iMax), test.m_iResult);
  EXPECT_EQ(m_Garden.GetRandomSeed(), test.m_uSeedAfter);
}

// Seed 0 steps to 1; seed 1 to 69070 (15 bits 3534); 0xFFFFFFFF wraps to 0xFFFEF234 (15 bits 29236).
INSTANTIATE_TEST_SUITE_P(Draws, GardenRandomTest,
                         ::testing::Values(tRandomCase{0, 0, 9, 1, 1}, tRandomCase{1, 10, 20, 13, 69070},
                                           tRandomCase{1, 0, 32767, 3534, 69070},
                                           tRandomCase{1, 5, 5, 5, 69070},
                                           tRandomCase{0xFFFFFFFFu, 0, 99, 36, 0xFFFEF234u},
                                           tRandomCase{1, -3, 3, -3 + 3534 % 7, 69070},
                                           tRandomCase{7, 4, 3, 4, 7},  // an empty range: min, no step
                                           tRandomCase{7, 10, 2, 10, 7}));

TEST_F(GardenTest, ObjectsStepTheSameSeed) {
  m_Garden.GetRandomSeed() = 1;
  EXPECT_EQ(DrawRandom15(m_Garden.GetRandomSeed()), 3534);
  EXPECT_EQ(m_Garden.GetRandomSeed(), 69070u);
}

TEST(GardenSeed, MillisecondsOfTheTimeOfDay) {
  EXPECT_EQ(SeedFromTimeOfDay(0, 0, 0), 0u);
  // 1 h 2 min 3 s is 3723 seconds, times 1000.
  EXPECT_EQ(SeedFromTimeOfDay(1, 2, 3), 3723000u);
  EXPECT_EQ(SeedFromTimeOfDay(23, 59, 59), 86399000u);
  EXPECT_EQ(SeedFromTimeOfDay(12, 30, 15), SeedFromTimeOfDay(12, 30, 15));  // same second, same seed
}

TEST_F(GardenTest, TheGameHasFiveResourceKinds) {
  EXPECT_EQ(m_Garden.GetResourceKindCount(), 5);
  // The qualified call bypasses the override and reads the base class's own count.
  EXPECT_EQ(m_Garden.cMiddle::GetResourceKindCount(), 3);
  EXPECT_EQ(cResources().GetCount(), 5);
}

TEST_F(GardenTest, TheGamesConstants) {
  EXPECT_EQ(m_Garden.GetLevelCount(), 70);
  EXPECT_EQ(m_Garden.GetLevelVersion(), 301);
  EXPECT_EQ(m_Garden.GetMaxLevelIndex(), 100);
  EXPECT_EQ(g_pGarden, &m_Garden);
  EXPECT_EQ(g_pMiddle, &m_Garden);
  EXPECT_TRUE(m_Garden.GetExtrasRefresh());
}

TEST_F(GardenTest, StartMakesTheFoldersAndLogsOnAFreshPlayer) {
  Start();
  EXPECT_TRUE(fs::is_directory(App("conf")));
  EXPECT_TRUE(fs::is_directory(App("profile")));
  ASSERT_NE(m_Garden.GetProfiles().GetActivePlayer(), nullptr);
  EXPECT_EQ(m_Garden.GetProfiles().GetActivePlayer()->GetId(), "plr000");
  // Index 69 is the last of the 70 levels; with no level file written its buffer exists but is
  // empty. Index 70 has no buffer.
  EXPECT_EQ(m_Garden.GetLevelBuffer(69)->GetSize(), 0u);
  EXPECT_EQ(m_Garden.GetLevelBuffer(70), nullptr);
}

TEST_F(GardenTest, PlayersAreForwardedToTheProfiles) {
  Start();
  const std::string sId = m_Garden.NewPlayer("Bea", "single");
  EXPECT_EQ(sId, "plr001");
  EXPECT_EQ(m_Garden.FindPlayerId("Bea"), sId);
  EXPECT_EQ(m_Garden.GetProfilePath(sId), "{AppPath}/profile/plr001/");
  // The active player cannot be deleted. The same call succeeds below once another player is
  // logged on.
  EXPECT_EQ(m_Garden.DeletePlayer("plr000"), kDeleteActivePlayer);
  EXPECT_EQ(m_Garden.LogonPlayer(sId), kLogonDone);
  EXPECT_EQ(m_Garden.GetProfiles().GetActivePlayer()->GetId(), sId);
  EXPECT_EQ(m_Garden.DeletePlayer("plr000"), kDeleteDone);
}

TEST_F(GardenTest, SaveSettingsWritesTheProfileThePlayerListAndTheSettings) {
  Start();
  (*m_Garden.GetProfiles().GetActiveProfile())["score"] = 12;
  m_Garden.SaveSettings();
  EXPECT_EQ(ReadProfileFile(App("profile/plr000/middle0.dat"))["score"], Json::Value(12));
  EXPECT_TRUE(fs::exists(App("profile/info.dat")));
  // Without a shell, an engine core or a sound output: windowed, the defaults, full volumes.
  EXPECT_EQ(ReadWholeFile(App("conf/settings.lua")),
            FormatSettings(MakeSettings(true, true, 10000, 10000, "", 1)));
}

TEST_F(GardenTest, WithNoPlayerOnlyTheSettingsAreSaved) {
  // Start has not run here, so the test makes the conf folder itself.
  fs::create_directories(App("conf"));
  m_Garden.SaveSettings();  // before start-up
  EXPECT_TRUE(Exists("conf/settings.lua"));
  EXPECT_FALSE(Exists("profile/info.dat"));
}

}  // namespace
