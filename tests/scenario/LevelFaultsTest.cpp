// The real binary in a real X window, on a copy of the game whose first level is damaged: the
// player meets the damage where a level starts, and the game survives it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/scenario/support/GameCopy.h"
#include "tests/scenario/support/ProfileFiles.h"
#include "tests/scenario/support/RealInputFixture.h"
#include "tests/scenario/support/RunProgram.h"

namespace {

using qel::test::cGameCopy;
using qel::test::cRealWindowGame;
using qel::test::ReadProfile;
using qel::test::ReadWholeFile;
using qel::test::Shown;

constexpr qel::test::tScreenSize kScreen = qel::test::k4To3Screen;
constexpr const char* kFirstLevel = "level/level000.lvl";

// A case's name in a table.
template <typename tCase>
std::string NameOf(const testing::TestParamInfo<tCase>& param) {
  return param.param.m_pName;
}

class LevelFaults : public qel::test::cRealInputFixture {
 protected:
  // The copy of the game with its first level damaged, started to the menu with a new player.
  cRealWindowGame& StartOnTheCopy() {
    UseExecutable(m_Copy.Executable());
    cRealWindowGame& game = Start(kScreen);
    EnterName("Ann", "normal");
    return game;
  }
  cGameCopy m_Copy{m_Home};
};

// The first level with its worker at "nan", which no level text can give: built from the level's
// text with a stand-in position, whose bytes are then replaced in the file.
std::string WithTheWorkerAtNan(const std::string&, const qel::test::cTempFolder& folder) {
  std::string sText = ReadWholeFile(std::string(BRIMWALD_ART) + "/levels/level600.txt");
  const std::string sWorker = "object 104 58 x=240 y=300";
  const size_t iWorker = sText.find(sWorker);
  if (iWorker == std::string::npos) return {};
  sText.replace(iWorker, sWorker.size(), "object 104 58 x=12345.5 y=300");
  const std::string sBuilt = folder / "nan.lvl";
  if (qel::test::RunProgram({LEVELBUILD_EXE, "build", folder.Write("nan.txt", sText), sBuilt}) != 0)
    return {};
  std::string sLevel = ReadWholeFile(sBuilt);
  const std::string sStandIn("\0\xe6\x40\x46", 4);  // 12345.5f
  const size_t iAt = sLevel.find(sStandIn);
  if (iAt == std::string::npos) return {};
  return sLevel.replace(iAt, sStandIn.size(), std::string("\0\0\xc0\x7f", 4));
}

// A level file that cannot be read whole.
struct tDamagedLevel {
  const char* m_pName;
  // The damaged bytes from the bundled ones, made in the folder.
  std::string (*m_pDamage)(const std::string& sLevel, const qel::test::cTempFolder& folder);
};

const tDamagedLevel kDamagedLevels[] = {
    {"CutInHalf", [](const std::string& sLevel,
                     const qel::test::cTempFolder&) { return sLevel.substr(0, sLevel.size() / 2); }},
    {"Zeroed", [](const std::string& sLevel,
                  const qel::test::cTempFolder&) { return std::string(sLevel.size(), '\0'); }},
    {"WorkerAtNan", WithTheWorkerAtNan},
};

class RefusedLevel : public LevelFaults, public ::testing::WithParamInterface<tDamagedLevel> {};

// The player chooses the level on the map and is told that it cannot be loaded; back on the map,
// nothing of the level is recorded.
TEST_P(RefusedLevel, IsNotStartedAndThePlayerIsToldOnTheMap) {
  const std::string sDamaged =
      GetParam().m_pDamage(ReadWholeFile(std::string(BRIMWALD_DATA) + "/" + kFirstLevel), m_Home);
  ASSERT_FALSE(sDamaged.empty());
  m_Copy.Put(kFirstLevel, sDamaged);
  cRealWindowGame& game = StartOnTheCopy();
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  // Enter on the map presses Play for the point chosen, the first one.
  Step("refused", Shown("messagebox"), [&] { game.Key("Return"); });
  EXPECT_TRUE(game.WaitForMore("cGame: Set focus to widget with name 'map'.", 1)) << game.Game().Output();
  EXPECT_EQ(game.Count(qel::test::kFirstLevelStarted), 0u);
  EXPECT_EQ(game.Count("Level {StaticPath}/level/level000.lvl cannot be loaded: it is not started"), 1u)
      << game.Game().Output();
  Settle();
  Shot("told-on-the-map");
  EXPECT_TRUE(game.Key("Return"));  // the box's one button
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes(true);
  const std::string sProfile = ReadProfile(ProfileFile(0));
  EXPECT_NE(sProfile.find("\"max_level\" : \"600\""), std::string::npos) << sProfile;
  for (const char* pRecord : {"passes", "last_time", "last_score", "game_over"})
    EXPECT_EQ(sProfile.find(pRecord), std::string::npos) << pRecord << " in " << sProfile;
}

INSTANTIATE_TEST_SUITE_P(Damage, RefusedLevel, ::testing::ValuesIn(kDamagedLevels), NameOf<tDamagedLevel>);

// A level script that runs away: stopped by the level limits, the level plays on its defaults and
// the game goes on; the quit signal ends it as always.
struct tRunawayScript {
  const char* m_pName;
  const char* m_pScript;
  const char* m_pLogLine;  // the end of the one line the stop logs
};

const tRunawayScript kRunawayScripts[] = {
    {"LoopsForever", "while true do end",
     "ran past 50000000 instructions and was stopped: its values are not used"},
    {"CatchesTheStopAndLoops", "while true do pcall(function() while true do end end) end",
     "ran past 50000000 instructions and was stopped: its values are not used"},
    {"FillsTheMemory", "s = 'x' while true do s = s .. s end",
     "asked for more than 67108864 bytes and was stopped: its values are not used"},
};

class RunawayLevelScript : public LevelFaults, public ::testing::WithParamInterface<tRunawayScript> {};

TEST_P(RunawayLevelScript, IsStoppedAndTheLevelPlaysOnItsDefaults) {
  m_Copy.Put("level/level600.lua", GetParam().m_pScript);
  cRealWindowGame& game = StartOnTheCopy();
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  Step("level", Shown("level"), [&] { game.Key("Return"); });
  EXPECT_EQ(game.Count(qel::test::kFirstLevelStarted), 1u);
  EXPECT_EQ(game.Count(std::string("/level/level600.lua ") + GetParam().m_pLogLine), 1u)
      << game.Game().Output();
  game.Game().Signal(SIGTERM);
  EXPECT_EQ(game.Game().Wait(qel::test::kRealWindowTimeout), 0) << game.Game().Output();
}

INSTANTIATE_TEST_SUITE_P(Scripts, RunawayLevelScript, ::testing::ValuesIn(kRunawayScripts),
                         NameOf<tRunawayScript>);

// A script stuck inside one library call is out of reach of the instruction limit: the quit signal
// still ends the game at once, and the profile is as the last save left it.
TEST_F(LevelFaults, TheQuitSignalEndsALevelScriptStuckInALibraryCall) {
  m_Copy.Put("level/level600.lua", "string.rep('a', 40000):find(string.rep('a-', 30) .. 'b')");
  cRealWindowGame& game = StartOnTheCopy();
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  const std::string sSaved = ReadWholeFile(ProfileFile(0));
  EXPECT_TRUE(game.Key("Return"));
  std::this_thread::sleep_for(std::chrono::seconds(3));
  ASSERT_TRUE(game.Game().IsRunning());
  EXPECT_EQ(game.Count(qel::test::kFirstLevelStarted), 0u);
  game.Game().Signal(SIGTERM);
  EXPECT_EQ(game.Game().Wait(std::chrono::seconds(10)), -1);
  EXPECT_EQ(game.Game().EndSignal(), SIGTERM);
  EXPECT_EQ(ReadWholeFile(ProfileFile(0)), sSaved);
}

}  // namespace
