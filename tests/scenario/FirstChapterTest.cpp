// What a player meets in the first chapter, in a real window driven by pointer and keys: the map
// after the chapter's last level, the pause menu's pages, the start without a sound device and the
// main menu's picture up to the window's edges. Each step leaves a screenshot in the test's home
// (copied into $BRIMWALD_SCREENSHOT_DIR when that is set).
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/scenario/support/GameCopy.h"
#include "tests/scenario/support/ProfileFiles.h"
#include "tests/scenario/support/RealInputFixture.h"

namespace {

using qel::test::cRealWindowGame;
using qel::test::k4To3Screen;
using qel::test::ReadProfile;
using qel::test::Shown;
using qel::test::WriteProfile;

// The results of the chapter's ten levels, without the current and highest levels.
constexpr const char* kChapterResults =
    R"("total_stars": 30, "shopFirstTime": true, "wasShopFirstTimeBuying": true,
  "levels": {
    "600": {"stars": 3, "passes": 1, "last_time": 95.0, "best_time": 95.0, "last_score": 1400, "best_score": 1400},
    "601": {"stars": 3, "passes": 1, "last_time": 90.0, "best_time": 90.0, "last_score": 1500, "best_score": 1500},
    "602": {"stars": 3, "passes": 1, "last_time": 91.0, "best_time": 91.0, "last_score": 1500, "best_score": 1500},
    "603": {"stars": 3, "passes": 1, "last_time": 92.0, "best_time": 92.0, "last_score": 1500, "best_score": 1500},
    "604": {"stars": 3, "passes": 1, "last_time": 93.0, "best_time": 93.0, "last_score": 1500, "best_score": 1500},
    "605": {"stars": 3, "passes": 1, "last_time": 94.0, "best_time": 94.0, "last_score": 1500, "best_score": 1500},
    "606": {"stars": 3, "passes": 1, "last_time": 95.0, "best_time": 95.0, "last_score": 1500, "best_score": 1500},
    "607": {"stars": 3, "passes": 1, "last_time": 96.0, "best_time": 96.0, "last_score": 1500, "best_score": 1500},
    "608": {"stars": 3, "passes": 1, "last_time": 97.0, "best_time": 97.0, "last_score": 1500, "best_score": 1500},
    "609": {"stars": 3, "passes": 1, "last_time": 98.0, "best_time": 98.0, "last_score": 1500, "best_score": 1500}
  })";

// The profile's record of every level played, parsed; null when the text does not parse.
Json::Value LevelRecords(const std::string& sProfile) {
  Json::Value root;
  std::string sErrors;
  const std::unique_ptr<Json::CharReader> pReader(Json::CharReaderBuilder().newCharReader());
  if (!pReader->parse(sProfile.data(), sProfile.data() + sProfile.size(), &root, &sErrors)) return {};
  return root["levels"];
}

class RealInputFirstChapter : public qel::test::cRealInputFixture {
 protected:
  cRealWindowGame& StartWithProfile(const std::string& sJson) {
    return cRealInputFixture::StartWithProfile(k4To3Screen, sJson);
  }
};

// The chapter's last level won: the point after it opens and Enter on the map plays its own level
// (level 11), not the first. Point 611 has no level file in this copy of the game: a profile that an
// older game moved onto it has its start refused with one line, and the records stay as they were.
TEST_F(RealInputFirstChapter, APointWithoutALevelFileStaysLockedAndItsStartIsRefused) {
  qel::test::cGameCopy copy{m_Home};
  copy.Remove("level/level011.lvl");
  UseExecutable(copy.Executable());
  cRealWindowGame& game = StartWithProfile(
      std::string(R"({"max_level": "609", "cur_level": "609", )") +
      R"("finish": {"level": "609", "game_over": false, "first_time": true}, )" + kChapterResults + "}");
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  Step("level", "cMagicWidget: Start-Level 11", [&] { game.Key("Return"); });
  EXPECT_EQ(game.Count("cMagicWidget: Start-Level 1\n"), 0u) << game.Game().Output();
  Step("pause", Shown("escape"), [&] { game.Key("Escape"); });
  Step("end-question", Shown("messagebox"), [&] { game.Click("escapeExtra.lua", "btEnd"); });
  Step("map-again", Shown("map"), [&] { game.Click("messagebox.lua", "ok"); });
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sPlayed = ReadProfile(ProfileFile(0));
  EXPECT_NE(sPlayed.find("\"max_level\" : \"610\""), std::string::npos) << sPlayed;

  WriteProfile(ProfileFile(0),
               std::string(R"({"max_level": "611", "cur_level": "611", )") + kChapterResults + "}");
  const Json::Value before = LevelRecords(ReadProfile(ProfileFile(0)));
  ASSERT_EQ(before.size(), 10u);
  cRealWindowGame& again = Restart(k4To3Screen);
  Step("old-map", Shown("map"), [&] { again.Click("mainExtra.lua", "btStartNormal"); });
  Step("refused", "cMiddle: Level '611' is not started: it has no level file", [&] { again.Key("Return"); });
  EXPECT_EQ(again.Count("cMagicWidget: Start-Level"), 0u) << again.Game().Output();
  Step("old-menu", Shown("menu"), [&] { again.Click("map.lua", "back"); });
  // The refusal is the log's one warning.
  const std::string sWarnings = Exit();
  EXPECT_NE(sWarnings.find("is not started: it has no level file"), std::string::npos) << sWarnings;
  EXPECT_EQ(std::count(sWarnings.begin(), sWarnings.end(), '\n'), 1) << sWarnings;
  // The open point 610 may gain its empty look-up; no record played before changes, 611 gets none.
  const Json::Value after = LevelRecords(ReadProfile(ProfileFile(0)));
  for (const std::string& sLevel : before.getMemberNames())
    EXPECT_EQ(after[sLevel], before[sLevel]) << sLevel;
  EXPECT_FALSE(after.isMember("611")) << after;
}

// The pause menu's strategy guide holds the level still while it is up; its Back button returns to
// the running level, which takes the player's keys again: Escape brings the pause menu back.
TEST_F(RealInputFirstChapter, ThePauseMenusGuideGoesBackToTheRunningLevel) {
  cRealWindowGame& game = Start(k4To3Screen);
  EnterName("Ann", "normal");
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  Step("level", Shown("level"), [&] { game.Key("Return"); });
  Step("pause", Shown("escape"), [&] { game.Key("Escape"); });
  Step("guide", Shown("levelGuide"), [&] { game.Click("escapeExtra.lua", "btGuide"); });
  Step("back", Shown("level"), [&] { game.Click("levelGuide.lua", "btBack"); });
  Step("pause-again", Shown("escape"), [&] { game.Key("Escape"); });
  Step("guide-again", Shown("levelGuide"), [&] { game.Click("escapeExtra.lua", "btGuide"); });
  Step("escape", Shown("level"), [&] { game.Key("Escape"); });
  Step("pause-third", Shown("escape"), [&] { game.Key("Escape"); });
  Step("end-question", Shown("messagebox"), [&] { game.Click("escapeExtra.lua", "btEnd"); });
  Step("map-again", Shown("map"), [&] { game.Click("messagebox.lua", "ok"); });
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
}

// A machine without a sound device: the game starts, takes the player and leaves as always, silent,
// and its log says so in one line and has nothing else to warn of.
TEST_F(RealInputFirstChapter, WithoutASoundDeviceTheGameRunsSilentWithOneLine) {
  Start(k4To3Screen, {"SDL_AUDIODRIVER=no_such_device"});
  EnterName("Ann", "normal");
  const std::string sWarnings = Exit();
  EXPECT_NE(sWarnings.find("No sound output"), std::string::npos) << sWarnings;
  EXPECT_EQ(std::count(sWarnings.begin(), sWarnings.end(), '\n'), 1) << sWarnings;
}

// The main menu's picture reaches the window's edges: on a 16 : 9 screen, which shows the whole
// picture, every edge row and column has the colours a few pixels inside it, not a frame of the
// scene behind.
TEST_F(RealInputFirstChapter, TheMainMenusPictureReachesTheWindowsEdges) {
  constexpr int kWidth = 1366, kHeight = 768;
  constexpr int kInside = 5;       // pixels in from the edge, past the frame the picture left
  constexpr int kSameColour = 24;  // the largest step of a channel between the two
  cRealWindowGame& game = Start({kWidth, kHeight});
  EnterName("Ann", "normal");
  Settle();  // the prompt's fade-out done, also on a loaded machine
  const std::string sShot = game.Shot(TestName() + "-menu");
  const std::vector<uint8_t> vPixels = game.ScreenPixels();
  ASSERT_EQ(vPixels.size(), size_t{3} * kWidth * kHeight);
  const auto at = [&](int x, int y) { return &vPixels[3 * (static_cast<size_t>(y) * kWidth + x)]; };
  const auto differ = [&](int x, int y, int x2, int y2) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(at(x, y)[c] - at(x2, y2)[c]) > kSameColour) return true;
    return false;
  };
  std::string sFrame;
  // Along the edges where the picture is sky or meadow, between the menu's panel and its buttons.
  for (int x = 40; x < 800; x += 40) {
    if (differ(x, 0, x, kInside)) sFrame += "top at x " + std::to_string(x) + "\n";
    if (differ(x, kHeight - 1, x, kHeight - 1 - kInside)) sFrame += "bottom at x " + std::to_string(x) + "\n";
  }
  for (int y = 40; y < 300; y += 40) {
    if (differ(0, y, kInside, y)) sFrame += "left at y " + std::to_string(y) + "\n";
    if (differ(kWidth - 1, y, kWidth - 1 - kInside, y)) sFrame += "right at y " + std::to_string(y) + "\n";
  }
  EXPECT_EQ(sFrame, "") << sShot;
  ExitWithYes();
}

}  // namespace
