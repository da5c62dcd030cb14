// The real binary in a real X window, driven by pointer and keys as a player drives it, from a fresh
// home: the name prompt, the main menu, options, credits, the players, the world map and its shop,
// the screens still to come and the exit. Each step waits for the game's log line and leaves a
// screenshot in the test's home (copied into $BRIMWALD_SCREENSHOT_DIR when that is set).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Render.h"
#include "engine/resources/DataManager.h"
#include "game/screens/ProfileSelectWF.h"
#include "tests/scenario/support/RealWindow.h"

namespace {

using qel::test::cRealWindowGame;
using qel::test::cTempFolder;
using qel::test::tLayoutRect;
using qel::test::tWindowPoint;

constexpr const char* kMenuFocused = "cGame: Set focus to widget with name 'menu'.";

std::string Shown(const std::string& sWindow) { return "cMiddle: Show window '" + sWindow + "'"; }

// A profile as the game keeps it: the JSON text with its NUL, compressed, behind the file's CRC.
bool WriteProfile(const std::string& sFile, const std::string& sJson) {
  const std::vector<uint8_t> vData =
      qel::cDataManager::Compress(reinterpret_cast<const uint8_t*>(sJson.c_str()), sJson.size() + 1);
  return qel::cDataManager::WriteBuffer(vData, qel::cPath(sFile), true) == qel::kReadDone;
}

std::string ReadProfile(const std::string& sFile) {
  std::vector<uint8_t> vData;
  if (qel::cDataManager::ReadBuffer(&vData, qel::cPath(sFile), true) != qel::kReadDone) return {};
  int iResult = 0;
  const std::vector<uint8_t> vText = qel::cDataManager::Uncompress(vData.data(), vData.size(), &iResult);
  return iResult == 0 ? std::string(vText.begin(), std::find(vText.begin(), vText.end(), uint8_t{0}))
                      : std::string();
}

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

struct tScreenSize {
  int m_iWidth;
  int m_iHeight;
};

// 4 : 3, 5 : 4 and 16 : 10 windows: the side bars and the anchors at work.
constexpr tScreenSize kScreenSizes[] = {{1024, 768}, {1280, 1024}, {1440, 900}};

class RealInput : public ::testing::Test {
 protected:
  // The game started on a screen of that size, past loading to the main menu (and the name prompt
  // of a first start).
  cRealWindowGame& Start(tScreenSize size) {
    m_pGame = std::make_unique<cRealWindowGame>(m_Home, size.m_iWidth, size.m_iHeight);
    m_sSize = std::to_string(size.m_iWidth) + "x" + std::to_string(size.m_iHeight);
    [&] {
      ASSERT_TRUE(m_pGame->Start()) << "no X screen or no game: " << m_Home.GetPath();
      ASSERT_TRUE(m_pGame->WaitFor(kMenuFocused)) << m_pGame->Game().Output();
      // The menu scene shows the main menu first, and the name prompt over it at a first start.
      ASSERT_TRUE(m_pGame->WaitFor(Shown("menu"))) << m_pGame->Game().Output();
    }();
    Settle();
    return *m_pGame;
  }
  // The same home once more, on a new screen.
  cRealWindowGame& Restart(tScreenSize size) {
    if (HasFatalFailure()) return *m_pGame;
    m_pGame.reset();
    ++m_iRun;
    return Start(size);
  }

  // The step, then the line, then the screenshot named after the test, the run and the step. Once a
  // step has failed the game is not where the later ones expect it: they are left out, and the test
  // ends without waiting for what cannot come.
  template <class tStep>
  void Step(const std::string& sName, const std::string& sLine, tStep step) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(m_pGame->ThenWait(sLine, step)) << sName << ": no '" << sLine << "'\n"
                                                << m_pGame->Game().Output();
    Settle();
    m_pGame->Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-" + sName);
  }

  // The first start's prompt: the name typed over the suggested one, the mode box ticked, OK.
  void EnterName(const std::string& sName, const std::string& sModeBox) {
    cRealWindowGame& game = *m_pGame;
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.WaitFor(Shown("profile_new"))) << game.Game().Output();
    Settle();
    TypeName("profile_new.lua", sName);
    EXPECT_TRUE(game.Click("profile_new.lua", sModeBox));
    EXPECT_TRUE(game.Hover("profile_new.lua", sModeBox));
    Settle();
    game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-name");
    Step("menu", Shown("menu"), [&] { game.Click("profile_new.lua", "ok"); });
  }

  // The middle of a row of the players' list, the list scrolled to its top.
  static tWindowPoint ListRow(cRealWindowGame& game, const std::string& sLayout, const std::string& sList, int iRow) {
    tLayoutRect row = game.Rect(sLayout, sList);
    row.m_fY += row.m_fHeight - static_cast<float>(iRow + 1) * kProfileRowHeight;
    row.m_fHeight = kProfileRowHeight;
    return qel::test::CentreInWindow(row, game.Screen().GetWidth(), game.Screen().GetHeight());
  }

  // The name typed over the one the screen suggests.
  void TypeName(const std::string& sLayout, const std::string& sName) {
    EXPECT_TRUE(m_pGame->Click(sLayout, "name"));
    EXPECT_TRUE(m_pGame->Key("End"));
    for (size_t i = 0; i < std::string("Player").size(); ++i) EXPECT_TRUE(m_pGame->Key("BackSpace"));
    EXPECT_TRUE(m_pGame->Type(sName));
  }

  // Exit, the question, Yes: the game ends well with nothing to warn of in its log.
  void ExitWithYes() {
    cRealWindowGame& game = *m_pGame;
    if (HasFatalFailure()) return;
    Step("exit-question", Shown("messagebox"), [&] { game.Click("mainExtra.lua", "btExit"); });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(game.DoUntil(
        "The game's end", [&] { return !game.Game().IsRunning(); },
        [&] { game.Click("messagebox.lua", "ok"); }))
        << game.Game().Output();
    EXPECT_EQ(game.Game().Wait(), 0) << game.Game().Output();
    EXPECT_EQ(qel::test::WarningLines(game.Game().HtmlLog()), "");
  }

  // The windows fade in over half a second of game time after the line that shows them; a loaded
  // machine draws fewer frames, so the pause is longer.
  static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); }
  // The test's name as a file name: a parametrised test's slash becomes a dash.
  static std::string TestName() {
    std::string sName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(sName.begin(), sName.end(), '/', '-');
    return sName;
  }
  std::string Settings() const { return qel::test::ReadWholeFile(m_pGame->Game().AppDir() + "/conf/settings.lua"); }
  // The profile file of the first player's mode (0 normal, 1 multi, 2 relax).
  std::string ProfileFile(int iMode) const {
    return m_pGame->Game().AppDir() + "/profile/plr000/middle" + std::to_string(iMode) + ".dat";
  }

  cTempFolder m_Home;
  std::unique_ptr<cRealWindowGame> m_pGame;
  std::string m_sSize;
  int m_iRun = 0;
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
                           return std::to_string(shape.param.m_iWidth) + "x" + std::to_string(shape.param.m_iHeight);
                         });

TEST_F(RealInput, OptionsAreKeptAcrossARestart) {
  cRealWindowGame& game = Start(kScreenSizes[2]);
  EnterName("Ann", "multi");
  Step("options", Shown("options"), [&] { game.Click("mainExtra.lua", "btOptions"); });
  // The music slider from its right end to a quarter of its track; the tips box unticked.
  const qel::test::tLayoutRect track = game.Rect("options.lua", "slMusic", true);
  const auto along = [&](float fFraction) {
    return qel::test::CentreInWindow({track.m_fX + track.m_fWidth * fFraction, track.m_fY, 0, track.m_fHeight, 0},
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
  game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-picked");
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
  game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-point-hint");
  Step("shop", Shown("shop0"), [&] { game.Click("map.lua", "shop0"); });
  EXPECT_TRUE(game.Click("shop0.lua", "btBuyItem0"));
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-bought");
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
  // The first level's sign: its foot at (150, 348) on the map, which a 4 : 3 window shows one to one.
  // A slow frame may take the two clicks apart, as it may for a player, who then double-clicks again.
  ASSERT_TRUE(game.ThenWait("cMagicWidget: Start-Level 1", [&] {
    game.DoubleClickAt({150, 768 - 348 - 24});
  })) << game.Game().Output();
  ASSERT_TRUE(game.WaitFor(Shown("level"))) << game.Game().Output();
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-level");
  Settle();
  EXPECT_TRUE(game.ClickAt(game.ScenePoint(565.0f, 302.0f)));  // the tree: its clearing gives wood
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-tree");
  // The wood lies beyond the tree: its clicks are refused until the road is clear, and then fetched.
  const auto end = std::chrono::steady_clock::now() + qel::test::kRealWindowTimeout;
  while (game.Count(Shown("finish")) == 0 && game.Game().IsRunning() && std::chrono::steady_clock::now() < end) {
    for (const float x : {800.0f, 1040.0f}) EXPECT_TRUE(game.ClickAt(game.ScenePoint(x, 384.0f)));
    std::this_thread::sleep_for(std::chrono::seconds(2));
  }
  ASSERT_TRUE(game.WaitFor("cMagicWidget: Finish-Level 1")) << game.Game().Output();
  ASSERT_TRUE(game.WaitFor(Shown("finish"))) << game.Game().Output();
  game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-results");
  EXPECT_TRUE(game.Key("Return"));
  Settle();
  game.Shot(TestName() + "-" + m_sSize + "-" + std::to_string(m_iRun) + "-settled");
  Step("map-after", Shown("map"), [&] { game.Key("Return"); });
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
  EXPECT_TRUE(game.Click("messagebox.lua", "ok"));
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

}  // namespace
