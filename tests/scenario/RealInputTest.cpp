// The real binary in a real X window, driven by pointer and keys as a player drives it, from a fresh
// home: the name prompt, the main menu, options, credits, the players, the world map and its shop,
// the screens still to come and the exit. Each step waits for the game's log line and leaves a
// screenshot in the test's home (copied into $BRIMWALD_SCREENSHOT_DIR when that is set).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/VirtualScreen.h"
#include "tests/scenario/support/ProfileFiles.h"
#include "tests/scenario/support/RealInputFixture.h"
#include "tests/scenario/support/RunProgram.h"

namespace {

using qel::test::cRealWindowGame;
using qel::test::cTempFolder;
using qel::test::ReachedLevel;
using qel::test::ReadProfile;
using qel::test::Shown;
using qel::test::tLayoutRect;
using qel::test::tScreenSize;
using qel::test::tWindowPoint;
using qel::test::WriteProfile;

// Four levels played, the fifth reached, 30 stars to spend, the shop already introduced.
constexpr const char* kFourLevelsPlayed = R"({
  "max_level": "604", "cur_level": "604", "total_stars": 30, "shopFirstTime": true,
  "levels": {
    "600": {"stars": 3, "passes": 1, "last_time": 95.0, "best_time": 95.0, "last_score": 1400, "best_score": 1400},
    "601": {"stars": 2, "passes": 2, "last_time": 130.0, "best_time": 121.0, "last_score": 900, "best_score": 1100},
    "602": {"stars": 1, "passes": 1, "last_time": 250.0, "best_time": 250.0, "last_score": 600, "best_score": 600},
    "603": {"stars": 3, "passes": 1, "last_time": 88.0, "best_time": 88.0, "last_score": 1500, "best_score": 1500}
  }
})";

constexpr std::chrono::milliseconds kScreenLookPeriod{500};  // between two looks at the screen
// Upper bounds against a hang, for an optimised build: the game steps once a frame at most, so on a
// busy machine that draws few frames its clock runs slow, and 25 s of play can take minutes.
constexpr std::chrono::seconds kNightfall{240};  // for the night to fall
constexpr std::chrono::seconds kFeeding{180};    // for a worker to walk to a lantern and light it

// The levels before the given one won with three stars, and that one reached: the map opens on it.
std::string LevelsWonUpTo(const std::vector<int>& vWon, int iReached) {
  std::string sLevels;
  for (int iLevel : vWon) {
    sLevels +=
        (sLevels.empty() ? "" : ",\n") + std::string("    \"") + std::to_string(iLevel) +
        R"(": {"stars": 3, "passes": 1, "last_time": 60.0, "best_time": 60.0, "last_score": 5000, "best_score": 5000})";
  }
  const std::string sReached = std::to_string(iReached);
  return R"({
  "max_level": ")" +
         sReached + R"(", "cur_level": ")" + sReached + R"(", "total_stars": )" +
         std::to_string(3 * vWon.size()) + R"(, "shopFirstTime": true,
  "levels": {
)" + sLevels +
         "\n  }\n}";
}

constexpr std::array<int, 10> kFirstChapter = {600, 601, 602, 603, 604, 605, 606, 607, 608, 609};

// 4 : 3, 5 : 4 and 16 : 10 windows: the side bars and the anchors at work.
constexpr tScreenSize kScreenSizes[] = {{1024, 768}, {1280, 1024}, {1440, 900}};

class RealInput : public qel::test::cRealInputFixture {
 protected:
  // A player who has come as far as the level, in a window of the size: the map opens on the chosen
  // level, whose sign in its middle is double-clicked until the level starts.
  cRealWindowGame& StartAtLevel(const tScreenSize& size, const std::string& sLevel, float fSignY,
                                int iLevelNumber) {
    cRealWindowGame& game = StartWithProfile(size, ReachedLevel(sLevel));
    Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
    Step("level", "cMagicWidget: Start-Level " + std::to_string(iLevelNumber),
         [&] { game.DoubleClickAt(game.ScenePoint(683.0f, fSignY + 24.0f)); });
    EXPECT_TRUE(game.WaitFor(Shown("level"))) << game.Game().Output();
    Settle();
    return game;
  }
  // Looks at the screen until the condition holds, at most the time; whether it came.
  template <class tCondition>
  static bool Within(std::chrono::milliseconds bound, tCondition condition) {
    return qel::test::WaitUntil(condition, qel::test::Patience(bound), kScreenLookPeriod);
  }
  // Clicks every target in turn, a round every two seconds, until the level's results show (or the
  // game ends, or the bound passes).
  static void ClickUntilTheResults(cRealWindowGame& game,
                                   const std::vector<std::pair<float, float>>& vTargets) {
    const auto end = std::chrono::steady_clock::now() + qel::test::kRealWindowTimeout;
    while (game.Count(Shown("finish")) == 0 && game.Game().IsRunning() &&
           std::chrono::steady_clock::now() < end) {
      for (const auto& [x, y] : vTargets) EXPECT_TRUE(game.ClickAt(game.ScenePoint(x, y)));
      std::this_thread::sleep_for(std::chrono::seconds(2));
    }
  }
  // The yellow pin of a queued order over the object at the scene point.
  bool HasOrderSign(float x, float y) {
    return m_pGame->CountPixels(m_pGame->ScenePoint(x, y + 40.0f), 40,
                                [](int r, int g, int b) { return r > 200 && g > 150 && b < 90; }) > 20;
  }
};

class RealInputSized : public RealInput, public ::testing::WithParamInterface<tScreenSize> {};

// The mode ticked at the prompt is the mode the menu shows and keeps; every start button leads to the
// world map and its Back button to the menu, every button within reach whatever the window's shape.
TEST_P(RealInputSized, FirstStartTakesTheNameAndTheModeAndTheMenuKeepsThem) {
  cRealWindowGame& game = Start(GetParam());
  EnterName("Ann", "normal");
  for (const std::string sButton : {"btStartPlay", "btStartMulti", "btStartRelax", "btStartNormal"}) {
    Step(sButton, Shown("map"), [&] { game.Click("mainExtra.lua", sButton); });
    Step(sButton + "-back", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  }
  Step("hint-options", Shown("options"), [&] {
    game.Hover("mainExtra.lua", "btStartNormal");
    game.Click("mainExtra.lua", "btOptions");
  });
  Step("hint", Shown("menu"), [&] { game.Click("options.lua", "btBack"); });
  game.Hover("mainExtra.lua", "btStartNormal");
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-hint");
  ExitWithYes();
  EXPECT_NE(Settings().find("lastMode='0'"), std::string::npos) << Settings();
}

INSTANTIATE_TEST_SUITE_P(Shapes, RealInputSized, ::testing::ValuesIn(kScreenSizes),
                         [](const ::testing::TestParamInfo<tScreenSize>& shape) {
                           return std::to_string(shape.param.m_iWidth) + "x" +
                                  std::to_string(shape.param.m_iHeight);
                         });

TEST_F(RealInput, OptionsAreKeptAcrossARestart) {
  cRealWindowGame& game = Start(kScreenSizes[2]);
  EnterName("Ann", "multi");
  Step("options", Shown("options"), [&] { game.Click("mainExtra.lua", "btOptions"); });
  // The music slider from its right end to a quarter of its track; the tips box unticked.
  const qel::test::tLayoutRect track = game.Rect("options.lua", "slMusic", true);
  const auto along = [&](float fFraction) {
    return qel::test::CentreInWindow(
        {track.m_fX + track.m_fWidth * fFraction, track.m_fY, 0, track.m_fHeight, 0},
        game.Screen().GetWidth(), game.Screen().GetHeight());
  };
  const tWindowPoint from = along(0.99f);
  const tWindowPoint to = along(0.25f);
  EXPECT_TRUE(game.Drag(from, to));
  EXPECT_TRUE(game.Click("options.lua", "cbHints"));
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-changed");
  Step("back", Shown("menu"), [&] { game.Click("options.lua", "btBack"); });
  ExitWithYes();
  const std::string sFirst = Settings();
  EXPECT_NE(sFirst.find("showTips=false"), std::string::npos) << sFirst;
  EXPECT_NE(sFirst.find("musicVolume=0.2"), std::string::npos) << sFirst;

  cRealWindowGame& again = Restart(kScreenSizes[2]);
  Step("options", Shown("options"), [&] { again.Click("mainExtra.lua", "btOptions"); });
  Step("back", Shown("menu"), [&] { again.Key("Escape"); });
  ExitWithYes();
  EXPECT_EQ(Settings(), sFirst);
}

TEST_F(RealInput, CreditsAndBack) {
  cRealWindowGame& game = Start(kScreenSizes[0]);
  EnterName("Ann", "relax");
  Step("options", Shown("options"), [&] { game.Click("mainExtra.lua", "btOptions"); });
  Step("credits", Shown("credits"), [&] { game.Click("options.lua", "btCredits"); });
  Step("back", Shown("menu"), [&] { game.Click("credits.lua", "back"); });
  ExitWithYes();
}

// The profile link sits where the centred profile line puts it: its text is the line's right end.
TEST_F(RealInput, PlayersAreAddedAndDeleted) {
  cRealWindowGame& game = Start(kScreenSizes[1]);
  EnterName("Ann", "multi");
  // The line is centred on the screen and the link's text ends within the link's place: it is looked
  // for there until a frame shows it (a slow frame may still show the prompt), and again at each try.
  Step("players", Shown("profile_select"), [&] {
    const tLayoutRect place = game.Rect("mainExtra.lua", "btProfile");
    const tWindowPoint middle =
        game.ScenePoint(static_cast<float>(qel::kVirtualWidth) / 2, place.m_fY + place.m_fHeight / 2);
    const int iRight = game.ScenePoint(place.m_fX + place.m_fWidth, 0.0f).m_iX;
    tWindowPoint link = game.Place("mainExtra.lua", "btProfile");
    qel::test::WaitUntil([&] { return game.RightEndOfText(middle, middle.m_iX, iRight, &link); },
                         qel::test::kAnswerTimeout, std::chrono::milliseconds(200));
    game.ClickAt({link.m_iX - 12, link.m_iY});
  });
  Step("add", Shown("profile_add"), [&] { game.Click("profile_select.lua", "btAdd"); });
  TypeName("profile_add.lua", "Bob");
  Step("added", Shown("profile_select"), [&] { game.Key("Return"); });
  // Ann is not the active player any more: her row, the list's first, is picked and deleted.
  EXPECT_TRUE(game.ClickAt(ListRow(game, "profile_select.lua", "lstProfile", 0)));
  Settle();
  Shot("picked");
  Step("question", Shown("messagebox"), [&] { game.Click("profile_select.lua", "btDelete"); });
  Step("deleted", Shown("profile_select"), [&] { game.Click("messagebox.lua", "ok"); });
  EXPECT_EQ(game.Count("cMiddle: Player 'plr000' is deleted"), 1u) << game.Game().Output();
  Step("back", Shown("menu"), [&] { game.Click("profile_select.lua", "btOk"); });
  ExitWithYes();
}

// Their Back buttons and Escape lead back to the menu.
TEST_F(RealInput, ExtrasAndAchievementsAreOpenedAndLeft) {
  struct tScreen {
    const char* m_pButton;  // on the menu
    const char* m_pWindow;
    const char* m_pLayout;
    const char* m_pBack;
  };
  const tScreen screens[] = {{"btExtraConent", "extraContent", "extraContent.lua", "btBack"},
                             {"btAchieves", "achieve", "achieve.lua", "back"}};
  cRealWindowGame& game = Start(kScreenSizes[0]);
  EnterName("Ann", "multi");
  for (const tScreen& screen : screens) {
    const std::string sName = screen.m_pWindow;
    Step(sName, Shown(sName), [&] { game.Click("mainExtra.lua", screen.m_pButton); });
    Step(sName + "-back", Shown("menu"), [&] { game.Click(screen.m_pLayout, screen.m_pBack); });
    Step(sName + "-again", Shown(sName), [&] { game.Click("mainExtra.lua", screen.m_pButton); });
    Step(sName + "-escape", Shown("menu"), [&] { game.Key("Escape"); });
  }
  ExitWithYes();
}

// A fresh player's map: the first level open and the rest locked; Options over the map return to it,
// Back and Escape lead to the menu.
TEST_F(RealInput, TheMapIsOpenedFromTheMenuAndLeft) {
  cRealWindowGame& game = Start(kScreenSizes[2]);
  EnterName("Ann", "normal");
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  Step("options", Shown("options"), [&] { game.Click("map.lua", "btOptions"); });
  Step("options-back", Shown("map"), [&] { game.Click("options.lua", "btBack"); });
  Step("back", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  Step("map-again", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartPlay"); });
  Step("escape", Shown("menu"), [&] { game.Key("Escape"); });
  ExitWithYes();
}

// A player with four levels behind them: the map shows them with their stars, the fifth open and the
// rest locked, and the hint that the shop has something to afford; the first item is bought with 9
// of the 30 stars, and the purchase is in the profile after the game ends.
TEST_F(RealInput, AnItemIsBoughtInTheShopOfTheMap) {
  Start(kScreenSizes[0]);
  EnterName("Ann", "normal");
  ExitWithYes();
  ASSERT_TRUE(WriteProfile(ProfileFile(0), kFourLevelsPlayed));
  cRealWindowGame& game = Restart(kScreenSizes[0]);
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  // The second level's sign: its foot at (184, 409) on the map, which a 4 : 3 window shows from its
  // left end one to one; the hint tells how it went there.
  EXPECT_TRUE(game.HoverAt({184, 768 - 409 - 24}));
  Settle();
  Shot("point-hint");
  Step("shop", Shown("shop0"), [&] { game.Click("map.lua", "shop0"); });
  EXPECT_TRUE(game.Click("shop0.lua", "btBuyItem0"));
  Settle();
  Shot("bought");
  Step("shop-back", Shown("map"), [&] { game.Click("shop0.lua", "btResume"); });
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sProfile = ReadProfile(ProfileFile(0));
  EXPECT_NE(sProfile.find("\"btBuyItem0\" : \"yes\""), std::string::npos) << sProfile;
  EXPECT_NE(sProfile.find("\"total_stars\" : 21"), std::string::npos) << sProfile;
}

// A new player's first level from start to finish: named at the prompt, the map opened from the menu,
// the first level started by a double click on its sign and played by clicking the fallen tree across
// the road (art/levels/level600.txt) and then the wood behind it until the results show; Enter settles
// them, a second Enter goes back to the map with the second level open. Another start keeps the
// player and the progress, and neither run logs a warning.
TEST_F(RealInput, TheFirstLevelIsPlayedFromTheMapToItsResultsAndTheNextOneOpens) {
  cRealWindowGame& game = Start(kScreenSizes[0]);
  EnterName("Ann", "normal");
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  WinTheFirstLevelBackToTheMap();
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sPlayed = ReadProfile(ProfileFile(0));
  EXPECT_NE(sPlayed.find("\"max_level\" : \"601\""), std::string::npos) << sPlayed;
  EXPECT_NE(sPlayed.find("\"stars\" : 3"), std::string::npos) << sPlayed;

  cRealWindowGame& again = Restart(kScreenSizes[0]);
  EXPECT_EQ(again.Count(Shown("profile_new")), 0u) << "the player was asked for a name again";
  Step("map", Shown("map"), [&] { again.Click("mainExtra.lua", "btStartNormal"); });
  Step("menu", Shown("menu"), [&] { again.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sKept = ReadProfile(ProfileFile(0));
  EXPECT_NE(sKept.find("\"max_level\" : \"601\""), std::string::npos) << sKept;
}

// The bonus content as a player goes through it, with four levels behind them: the strategy guide's
// second level and the next one, the characters' list and a character's page, a concept-art picture
// at full size, two pictures ticked and downloaded into the documents folder, a soundtrack played,
// and Back to the menu, which plays its own music again.
TEST_F(RealInput, TheBonusContentIsBrowsedAPictureDownloadedAndASoundtrackPlayed) {
  Start(kScreenSizes[2]);
  EnterName("Ann", "normal");
  ExitWithYes();
  ASSERT_TRUE(WriteProfile(ProfileFile(0), kFourLevelsPlayed));
  cRealWindowGame& game = Restart(kScreenSizes[2]);
  // A place in the list of the extras screen: x from its left edge, y down from its top edge.
  const tLayoutRect list = game.Rect("extraContent.lua", "list0");
  const auto inList = [&](float x, float fDown) {
    return qel::test::CentreInWindow({list.m_fX + x, list.m_fY + list.m_fHeight - fDown, 0.0f, 0.0f, 0},
                                     game.Screen().GetWidth(), game.Screen().GetHeight());
  };
  constexpr float kRowMiddle = 76.0f;    // a row of icons: its card and two caption lines, 152 high
  constexpr float kIconStep = 156.0f;    // from one icon's middle to the next
  constexpr float kArtMiddle = 90.0f;    // a concept-art picture, 180 high
  constexpr float kTrackMiddle = 30.0f;  // a soundtrack row, 60 high
  const float fMiddle = list.m_fWidth / 2.0f;

  Step("extras", Shown("extraContent"), [&] { game.Click("mainExtra.lua", "btExtraConent"); });
  Step("guide-level2", Shown("levelGuide"), [&] { game.ClickAt(inList(fMiddle, kRowMiddle - 2.0f)); });
  EXPECT_TRUE(game.Click("levelGuide.lua", "btNext"));
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-guide-level3");
  Step("guide-back", Shown("extraContent"), [&] { game.Click("levelGuide.lua", "btBack"); });

  EXPECT_TRUE(game.Click("extraContent.lua", "btPersonages"));
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-personages");
  Step("character", Shown("persGuide"), [&] { game.ClickAt(inList(fMiddle - kIconStep, kRowMiddle - 2.0f)); });
  EXPECT_TRUE(game.Click("persGuide.lua", "btNext"));
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-character-next");
  Step("character-back", Shown("extraContent"), [&] { game.Click("persGuide.lua", "btBack"); });

  EXPECT_TRUE(game.Click("extraContent.lua", "btConceptArt"));
  Settle();
  Step("preview", Shown("imagePreview"), [&] { game.ClickAt(inList(fMiddle, kArtMiddle)); });
  Step("preview-back", Shown("extraContent"), [&] { game.Click("imagePreview.lua", "btBack"); });
  Settle();  // the preview takes the pointer until it has faded out, which a loaded machine draws slowly
  EXPECT_TRUE(game.ClickAt(inList(100.0f, kArtMiddle)));  // the tick boxes of the first two pictures
  EXPECT_TRUE(game.ClickAt(inList(100.0f, 2.0f * kArtMiddle + kArtMiddle)));
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-ticked");
  Step("downloaded", Shown("messagebox"), [&] { game.Click("extraContent.lua", "btDownload"); });
  const std::string sArt = m_Home.GetPath() + "/Documents/Brimwald_Downloads/ART/";
  for (const char* pName : {"Brimwald_Art_0.jpg", "Brimwald_Art_1.jpg"})
    EXPECT_TRUE(qel::test::ReadWholeFile(sArt + pName) ==
                qel::test::ReadWholeFile(std::string(BRIMWALD_DATA) + "/texture/extra/art/" + pName))
        << pName;
  // The notice's one button stands midway between the places of a question's two.
  const tWindowPoint ok = game.Place("messagebox.lua", "ok");
  EXPECT_TRUE(game.ClickAt({(ok.m_iX + game.Place("messagebox.lua", "cancel").m_iX) / 2, ok.m_iY}));
  Settle();

  EXPECT_TRUE(game.Click("extraContent.lua", "btMusic"));
  Settle();
  Step("soundtrack", "cSoundTrackItemCtrl: Play 'soundtrack0'",
       [&] { game.ClickAt(inList(452.0f, kTrackMiddle)); });
  const size_t iMenuMusic = game.Count("cMusic: Play 'music0'");
  Step("menu", Shown("menu"), [&] { game.Click("extraContent.lua", "btBack"); });
  EXPECT_TRUE(game.WaitForMore("cMusic: Play 'music0'", iMenuMusic)) << game.Game().Output();
  ExitWithYes();
}

// A level at night (art/levels/level629.txt): its first orders are given by day; once night
// has fallen an order on the gold down the dark south way is refused (no order's pin shows over it),
// a click on the unlit lantern by the north way sends a worker to feed it, its fire lights and glows,
// and the food in its light then takes an order. Nothing in the log warns. (A 16 : 10 window: the pause
// menu stands beyond the right edge of a 4 : 3 one.)
TEST_F(RealInput, AtNightOrdersGoOnlyWhereALanternFedByAClickGivesLight) {
  cRealWindowGame& game = StartAtLevel(kScreenSizes[2], "629", 308.0f, 30);  // its sign on the map
  if (HasFatalFailure()) return;
  game.Shot(TestName() + "-day");
  // By day the trees across the road east and across the north way: the clock starts.
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(600.0f, 300.0f)));
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(440.0f, 420.0f)));
  // Night falls 25 s of play into the level (a slow machine draws fewer frames, and the game steps
  // once a frame at most): the meadow in the top left corner turns dark.
  const tWindowPoint meadow = game.ScenePoint(300.0f, 640.0f);
  const bool bNight = Within(kNightfall, [&] {
    return game.CountPixels(meadow, 10, [](int, int g, int) { return g < 100; }) > 300;
  });
  game.Shot(TestName() + "-dusk");
  ASSERT_TRUE(bNight);
  Settle();
  game.Shot(TestName() + "-night");
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(830.0f, 130.0f)));  // the gold in the dark
  EXPECT_TRUE(game.HoverAt(game.ScenePoint(300.0f, 640.0f)));
  Settle();
  game.Shot(TestName() + "-refused");
  EXPECT_FALSE(HasOrderSign(830.0f, 130.0f));
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(500.0f, 470.0f)));  // the lantern by the north way
  EXPECT_TRUE(game.HoverAt(game.ScenePoint(300.0f, 640.0f)));
  // Its glow warms the dark ground below it (the order's pin stands above it).
  const tWindowPoint below = game.ScenePoint(500.0f, 410.0f);
  EXPECT_TRUE(Within(kFeeding, [&] {
    return game.CountPixels(below, 30, [](int r, int, int b) { return r > 90 && r > b + 15; }) > 400;
  }));
  game.Shot(TestName() + "-lantern");
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(510.0f, 580.0f)));  // the food in its light
  EXPECT_TRUE(game.HoverAt(game.ScenePoint(300.0f, 640.0f)));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  game.Shot(TestName() + "-accepted");
  EXPECT_TRUE(HasOrderSign(510.0f, 580.0f));
  Step("pause", Shown("escape"), [&] { game.Key("Escape"); });
  Step("leave-question", Shown("messagebox"), [&] { game.Click("escapeExtra.lua", "btEnd"); });
  Step("map", Shown("map"), [&] { game.Click("messagebox.lua", "ok"); });
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
}

// The snowy camp of art/levels/level620.txt left to freeze: after the first order no one feeds its bonfire,
// the thermometer falls and the level is lost to the cold on the game-over screen with its reason.
TEST_F(RealInput, AColdLevelIsLostWhenItsBonfireIsLeftToFreeze) {
  cRealWindowGame& game = StartAtLevel(kScreenSizes[0], "620", 587.0f, 21);  // its sign on the map
  if (HasFatalFailure()) return;
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(400.0f, 200.0f)));  // the tree down the south way
  Settle();
  game.Shot(TestName() + "-cold");
  // A full fire freezes its people 33 s after the first order.
  ASSERT_TRUE(game.WaitFor(Shown("game_over"))) << game.Game().Output();
  EXPECT_TRUE(game.WaitFor("cMagicWidget: Finish-Level 21")) << game.Game().Output();
  Settle();
  game.Shot(TestName() + "-frozen");
  Step("map", Shown("map"), [&] { game.Click("game_over.lua", "map"); });
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sProfile = ReadProfile(ProfileFile(0));
  EXPECT_NE(sProfile.find("\"max_level\" : \"620\""), std::string::npos) << sProfile;
}

// A player who has won the first chapter plays level 610 from the map: Enter on the map starts the
// current level; the burning tree across the way down (art/levels/level610.txt) and the sick man on
// the road are clicked, then every sick person, the tree and the wood until the results show; the
// next level the map opens is 612.
TEST_F(RealInput, ThePeopleInDangerAreCuredAndTheFireIsPutOutInLevel610) {
  Start(kScreenSizes[0]);
  EnterName("Ann", "normal");
  ExitWithYes();
  std::vector<int> vWon(kFirstChapter.begin(), kFirstChapter.end());
  ASSERT_TRUE(WriteProfile(ProfileFile(0), LevelsWonUpTo(vWon, 610)));
  cRealWindowGame& game = Restart(kScreenSizes[0]);
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  Step("level", "cMagicWidget: Start-Level 11", [&] { game.Key("Return"); });
  EXPECT_TRUE(game.WaitFor(Shown("level"))) << game.Game().Output();
  Settle();
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(960.0f, 226.0f)));  // the fire: the firefighter sets off
  Settle();
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(1060.0f, 302.0f)));  // the sick man on the road: the medic
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-crew-out");
  const std::vector<std::pair<float, float>> vTargets = {{600.0f, 502.0f},  {960.0f, 226.0f},
                                                         {960.0f, 102.0f},  {1160.0f, 366.0f},
                                                         {1100.0f, 246.0f}, {1060.0f, 302.0f}};
  ClickUntilTheResults(game, vTargets);
  ASSERT_TRUE(game.WaitFor("cMagicWidget: Finish-Level 11")) << game.Game().Output();
  ASSERT_TRUE(game.WaitFor(Shown("finish"))) << game.Game().Output();
  game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-results");
  LeaveTheResultsForTheMap();
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sPlayed = ReadProfile(ProfileFile(0));
  EXPECT_NE(sPlayed.find("\"max_level\" : \"612\""), std::string::npos) << sPlayed;
}

// The evacuation by train of art/levels/level646.txt played from the map (Enter starts the current
// level): the rock and the fallen trees on the side ways and the gas behind them are clicked until the
// results show. The gas in stock calls the train, the people of the village gather on the platform
// and board it at the halt; the next level the map opens is 647.
TEST_F(RealInput, TheTrainTakesThePeopleOfTheCrowdAwayInLevel646) {
  cRealWindowGame& game = StartWithProfile(kScreenSizes[0], ReachedLevel("646"));
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  Step("level", "cMagicWidget: Start-Level 47", [&] { game.Key("Return"); });
  ASSERT_TRUE(game.WaitFor(Shown("level"))) << game.Game().Output();
  Settle();
  const std::vector<std::pair<float, float>> vTargets = {{360.0f, 300.0f}, {480.0f, 140.0f}, {800.0f, 140.0f},
                                                         {392.0f, 440.0f}, {520.0f, 72.0f},  {840.0f, 72.0f},
                                                         {760.0f, 60.0f}};
  constexpr int kBoardingLook = 10;  // rounds of clicks until the train stands at the halt
  int iRound = 0;
  const auto end = std::chrono::steady_clock::now() + qel::test::kRealWindowTimeout;
  while (game.Count(Shown("finish")) == 0 && game.Game().IsRunning() &&
         std::chrono::steady_clock::now() < end) {
    for (const auto& [x, y] : vTargets) EXPECT_TRUE(game.ClickAt(game.ScenePoint(x, y)));
    EXPECT_TRUE(game.HoverAt(game.ScenePoint(1000.0f, 500.0f)));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    if (++iRound == kBoardingLook) game.Shot(TestName() + "-boarding");
  }
  ASSERT_TRUE(game.WaitFor("cMagicWidget: Finish-Level 47")) << game.Game().Output();
  ASSERT_TRUE(game.WaitFor(Shown("finish"))) << game.Game().Output();
  game.Shot(TestName() + "-results");
  LeaveTheResultsForTheMap();
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sPlayed = ReadProfile(ProfileFile(0));
  EXPECT_NE(sPlayed.find("\"max_level\" : \"647\""), std::string::npos) << sPlayed;
}

// The harbour of level 632 (art/levels/level632.txt) played from the map: Enter starts the current
// level; the seaport to build, the wood, the gas, the tree and the boulder, the logs and the people
// out at sea (the boats) and the keeper on the eastern point (the helicopter) are clicked until the
// results show; the next level the map opens is 633. (A 16 : 10 window: a 4 : 3 one leaves the point
// and the eastern shore beyond its sides.)
TEST_F(RealInput, TheHarbourIsPlayedWithItsBoatsAndItsHelicopterFromTheMapToItsResults) {
  Start(kScreenSizes[2]);
  EnterName("Ann", "normal");
  ExitWithYes();
  ASSERT_TRUE(WriteProfile(ProfileFile(0), ReachedLevel("632")));
  cRealWindowGame& game = Restart(kScreenSizes[2]);
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  Step("level", "cMagicWidget: Start-Level 33", [&] { game.Key("Return"); });
  EXPECT_TRUE(game.WaitFor(Shown("level"))) << game.Game().Output();
  Settle();
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(640.0f, 340.0f)));   // the seaport: a worker builds it
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(1180.0f, 290.0f)));  // the keeper: the helicopter takes off
  Settle();
  game.Shot(TestName() + "-take-off");
  const std::vector<std::pair<float, float>> vTargets = {
      {360.0f, 350.0f},  {160.0f, 450.0f},  {520.0f, 570.0f},  {1000.0f, 440.0f}, {880.0f, 510.0f},
      {1240.0f, 440.0f}, {1240.0f, 350.0f}, {1120.0f, 350.0f}, {640.0f, 340.0f},  {240.0f, 150.0f},
      {470.0f, 90.0f},   {820.0f, 130.0f},  {1000.0f, 250.0f}, {1250.0f, 250.0f}, {1180.0f, 290.0f}};
  ClickUntilTheResults(game, vTargets);
  ASSERT_TRUE(game.WaitFor("cMagicWidget: Finish-Level 33")) << game.Game().Output();
  ASSERT_TRUE(game.WaitFor(Shown("finish"))) << game.Game().Output();
  game.Shot(TestName() + "-results");
  LeaveTheResultsForTheMap();
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sPlayed = ReadProfile(ProfileFile(0));
  EXPECT_NE(sPlayed.find("\"max_level\" : \"633\""), std::string::npos) << sPlayed;
}

// Fire that reaches someone loses a level: in level 613 the player only sends the worker to a tree
// far from the camp, and the fire beside the sick campers spreads to them (art/levels/level613.txt).
// The game-over screen shows; its Restart button starts the level again, the level is lost once
// more, and its map button leads to the map, where the lost level is still the one to play.
TEST_F(RealInput, ALevelLostToFireEndsOnTheGameOverScreenWhoseButtonsWork) {
  Start(kScreenSizes[0]);
  EnterName("Ann", "normal");
  ExitWithYes();
  std::vector<int> vWon(kFirstChapter.begin(), kFirstChapter.end());
  vWon.push_back(610);
  vWon.push_back(612);
  ASSERT_TRUE(WriteProfile(ProfileFile(0), LevelsWonUpTo(vWon, 613)));
  cRealWindowGame& game = Restart(kScreenSizes[0]);
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  for (int iRun = 0; iRun < 2; ++iRun) {
    const std::string sRun = std::to_string(iRun);
    if (iRun == 0) {
      Step("level", "cMagicWidget: Start-Level 14", [&] { game.Key("Return"); });
    } else {
      Step("restart", "cMagicWidget: Start-Level 14", [&] { game.Click("game_over.lua", "restart"); });
    }
    Settle();
    // The first order starts the clock, and with it the fire.
    EXPECT_TRUE(game.ClickAt(game.ScenePoint(1000.0f, 206.0f)));
    ASSERT_TRUE(game.WaitForMore(Shown("game_over"), static_cast<size_t>(iRun))) << game.Game().Output();
    Settle();
    game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-game-over-" + sRun);
  }
  Step("map-after", Shown("map"), [&] { game.Click("game_over.lua", "map"); });
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
  const std::string sPlayed = ReadProfile(ProfileFile(0));
  EXPECT_NE(sPlayed.find("\"max_level\" : \"613\""), std::string::npos) << sPlayed;
  EXPECT_EQ(sPlayed.find("\"614\""), std::string::npos) << "a lost level opened the next one: " << sPlayed;
}

// The game installed with a copy of the bundled data that its editors may write: every folder of the
// data linked but "level", which is copied; the binary it runs.
std::string InstallForEditing(const cTempFolder& home) {
  namespace fs = std::filesystem;
  const std::string sInstall = home / "install";
  fs::create_directories(sInstall + "/data");
  fs::copy_file(BRIMWALD_EXE, sInstall + "/brimwald");
  for (const auto& entry : fs::directory_iterator(BRIMWALD_DATA)) {
    const fs::path target = fs::path(sInstall + "/data") / entry.path().filename();
    if (entry.path().filename() == "level")
      fs::copy(entry.path(), target, fs::copy_options::recursive);
    else
      fs::create_directory_symlink(entry.path(), target);
  }
  return sInstall + "/brimwald";
}

// A number of the dumped object line that names the field ("x=" or "y="); NaN without the line.
float FieldOf(const std::string& sText, const std::string& sLine, const std::string& sField) {
  const size_t iLine = sText.find(sLine);
  if (iLine == std::string::npos) return std::nanf("");
  const size_t iEnd = sText.find('\n', iLine);
  const size_t iField = sText.find(" " + sField, iLine);
  if (iField == std::string::npos || iField > iEnd) return std::nanf("");
  return std::stof(sText.substr(iField + 1 + sField.size()));
}

// The text of a level file as levelbuild gives it.
std::string Dump(const cTempFolder& home, const std::string& sLevel) {
  const std::string sText = home / "dump.txt";
  const std::string sFile = home / ("install/data/level/" + sLevel);
  EXPECT_EQ(qel::test::RunProgram({LEVELBUILD_EXE, "dump", sFile, sText}), 0) << sFile;
  return qel::test::ReadWholeFile(sText);
}

// The level editor as a level designer uses it, started with "--developer": the menu scene, the world
// map and the first level each opened in the editor with Tab, an object dragged with the pointer (the
// layers under it frozen first), a road node dragged in road editing, saved with Ctrl+S and left with
// Tab, and the level's moved object tagged in the object window; the files hold the new places and
// the tag, and the level then plays to its results with its fallen tree cleared where it was moved
// to, off the road.
TEST_F(RealInput, TheEditorsMoveObjectsAndRoadNodesAndSaveThemAndTheLevelPlaysSo) {
  UseExecutable(InstallForEditing(m_Home));
  UseArguments({"--developer"});
  cRealWindowGame& game = Start({qel::kVirtualWidth, qel::kVirtualHeight});
  EnterName("Ann", "normal");
  const auto shot = [&](const std::string& sName) {
    Settle();
    game.Shot(TestName() + "-" + sName);
  };
  const auto save = [&] {
    EXPECT_TRUE(game.X({"xdotool", "keydown", "Control_L"}));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(game.Key("s"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(game.X({"xdotool", "keyup", "Control_L"}));
    Settle();
  };
  const auto freeze = [&](const std::string& sScene, std::initializer_list<int> layers) {
    EXPECT_TRUE(game.Key("f"));
    shot(sScene + "-freeze");
    for (int i : layers) EXPECT_TRUE(game.Click("freeze.lua", "freeze" + std::to_string(i)));
    shot(sScene + "-frozen");
    EXPECT_TRUE(game.Click("freeze.lua", "close"));
    Settle();
  };

  // The menu scene: the station dragged 50 to the right over the frozen sky and far hills.
  EXPECT_TRUE(game.HoverAt(game.ScenePoint(683.0f, 420.0f)));
  EXPECT_TRUE(game.Key("Tab"));
  shot("menu-editor");
  freeze("menu", {0, 1, 2, 3});
  EXPECT_TRUE(game.Drag(game.ScenePoint(430.0f, 260.0f), game.ScenePoint(480.0f, 260.0f)));
  shot("menu-moved");
  save();
  Step("menu-played", Shown("menu"), [&] { game.Key("Tab"); });
  const std::string sMenu = Dump(m_Home, "menu.lvl");
  EXPECT_NEAR(FieldOf(sMenu, "name=\"station\"", "x="), 480.0f, 1.0f) << sMenu;

  // The world map: the second level's point dragged 30 to the right.
  Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
  EXPECT_TRUE(game.HoverAt(game.ScenePoint(683.0f, 600.0f)));
  EXPECT_TRUE(game.Key("Tab"));
  shot("map-editor");
  EXPECT_TRUE(game.Drag(game.ScenePoint(184.0f, 433.0f), game.ScenePoint(214.0f, 433.0f)));
  shot("map-moved");
  save();
  Step("map-played", Shown("map"), [&] { game.Key("Tab"); });
  const std::string sMap = Dump(m_Home, "map.lvl");
  EXPECT_NEAR(FieldOf(sMap, "name=\"601\"", "x="), 214.0f, 1.0f) << sMap.substr(0, 2000);

  // The first level: the tree dragged off the road, a road node moved, saved, played.
  for (int iTry = 0; iTry < 3 && game.Count("cMagicWidget: Start-Level 1") == 0; ++iTry) {
    EXPECT_TRUE(game.DoubleClickAt(game.ScenePoint(150.0f, 348.0f + 24.0f)));
    for (int i = 0; i < 100 && game.Count("cMagicWidget: Start-Level 1") == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(game.WaitFor(Shown("level"))) << game.Game().Output();
  Settle();
  EXPECT_TRUE(game.HoverAt(game.ScenePoint(683.0f, 600.0f)));
  EXPECT_TRUE(
      game.ThenWait("cMagicWidget: Start-Level 1", [&] { game.Key("Tab"); }));  // restarted in the editor
  shot("level-editor");
  freeze("level", {1});
  EXPECT_TRUE(game.Drag(game.ScenePoint(565.0f, 302.0f), game.ScenePoint(565.0f, 222.0f)));
  // The dragged tree is still selected: the object window gives it a tag; the name window is only
  // looked at.
  EXPECT_TRUE(game.Key("o"));
  shot("level-object");
  EXPECT_TRUE(game.Key("Tab"));
  EXPECT_TRUE(game.Type("moved"));
  shot("level-object-typed");
  EXPECT_TRUE(game.Key("Return"));
  Settle();
  EXPECT_TRUE(game.Key("l"));
  shot("level-name");
  EXPECT_TRUE(game.Key("Escape"));
  Settle();
  const tLayoutRect bar = game.Rect("editor.lua", "first");
  EXPECT_TRUE(game.ClickAt(
      qel::test::CentreInWindow({bar.m_fX + 4 * bar.m_fHeight, bar.m_fY, bar.m_fHeight, bar.m_fHeight, 0},
                                game.Screen().GetWidth(), game.Screen().GetHeight())));
  // Within the link distance of its neighbours, so that the road still leads to the far wood.
  EXPECT_TRUE(game.Drag(game.ScenePoint(880.0f, 300.0f), game.ScenePoint(880.0f, 320.0f)));
  shot("level-moved");
  EXPECT_TRUE(game.Key("Escape"));  // road editing off: the keys of the editor act again
  save();
  const std::string sLevel = Dump(m_Home, "level000.lvl");
  EXPECT_NEAR(FieldOf(sLevel, "object 102 59 ", "y="), 220.0f, 1.0f) << sLevel;
  EXPECT_NE(sLevel.find("tag=\"moved\""), std::string::npos) << sLevel;
  EXPECT_NE(sLevel.find("node 880 32"), std::string::npos) << sLevel;
  EXPECT_TRUE(game.ThenWait("cMagicWidget: Start-Level 1", [&] { game.Key("Tab"); }));
  shot("level-played");
  // The tree is cleared where it lies now, and nothing blocks the road to the wood any more.
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(565.0f, 222.0f)));
  const auto end = std::chrono::steady_clock::now() + qel::test::kRealWindowTimeout;
  while (game.Count(Shown("finish")) == 0 && game.Game().IsRunning() &&
         std::chrono::steady_clock::now() < end) {
    for (const float x : {800.0f, 1040.0f}) EXPECT_TRUE(game.ClickAt(game.ScenePoint(x, 384.0f)));
    std::this_thread::sleep_for(std::chrono::seconds(2));
  }
  ASSERT_TRUE(game.WaitFor(Shown("finish"))) << game.Game().Output();
  shot("results");
  LeaveTheResultsForTheMap();
  Step("menu", Shown("menu"), [&] { game.Click("map.lua", "back"); });
  ExitWithYes();
}

}  // namespace
