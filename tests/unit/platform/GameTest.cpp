/*
 * Drives cGame on the null platform and reads the results from probe widgets, a recording log and
 * the platform's event queue and journal. Update gathers frame time into steps of 1/30 s, ticking
 * the focused scene at most once a call, and input goes to that same scene unless the game is
 * paused. The other tests cover focus changes, text commands and the choice of locale. A cGame
 * must exist before probes are made or scripts run, since it brings up the script state and the
 * engine core owns the widgets.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/script/Script.h"
#include "engine/util/PathValues.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/platform/ProbeWidget.h"

namespace {

using qel::cGame;
using qel::g_pGame;
using qel::test::cProbeWidget;

// Wheel events carry their float as raw bits in the integer parameter, so the expected value is
// built the same way: -120.0f becomes 0xC2F00000. Copying the bytes avoids the undefined behaviour
// of a pointer cast.
uint32_t Bits(float fValue) {
  uint32_t uBits = 0;
  std::memcpy(&uBits, &fValue, sizeof(uBits));
  return uBits;
}

class GameTest : public ::testing::Test {
 protected:
  // The paths are set before the game is made, as its constructor runs the settings script found
  // below them. The recording log starts after it, so lines from construction are not counted.
  GameTest() {
    qel::g_sAppPath = m_Folder.GetPath() + "/app";
    qel::g_sStaticPath = m_Folder.GetPath() + "/data";
    m_pGame = std::make_unique<cGame>();
    m_pLog = std::make_unique<qel::test::cScopedRecordingLog>();
    m_pScene = new cProbeWidget("scene");
    m_pOther = new cProbeWidget("other");
  }
  // Takes down the log before the game, the reverse of the constructor. The locale table outlives
  // a game, so it is emptied here to keep one test's strings out of the next.
  ~GameTest() override {
    m_pLog.reset();
    m_pGame.reset();
    qel::ResetLocaleTable();
  }

  qel::test::cRecordingLog* Log() const { return m_pLog->operator->(); }

  // Drains the platform's queue, so a second call returns just what was posted since the first.
  std::vector<std::string> PendingEvents() {
    std::vector<std::string> vKinds;
    qel::tPlatformEvent event;
    while (m_Platform.PollEvent(event)) vKinds.push_back(std::to_string(event.m_iKind));
    return vKinds;
  }

  qel::test::cTempFolder m_Folder;
  qel::cNullPlatform m_Platform;
  qel::cShell m_Shell{m_Platform, nullptr};
  std::unique_ptr<cGame> m_pGame;
  std::unique_ptr<qel::test::cScopedRecordingLog> m_pLog;
  cProbeWidget* m_pScene = nullptr;  // owned by the engine core
  cProbeWidget* m_pOther = nullptr;
};

TEST_F(GameTest, ConstructionMakesTheScriptStateAndRunsTheSettings) {
  // The fixture's game was built before settings.lua existed, so it is taken down, the file
  // written and a new game made to run it. The probes belonged to the old engine core and are not
  // used after this.
  m_pLog.reset();
  m_pGame.reset();
  EXPECT_EQ(g_pGame, nullptr);
  EXPECT_EQ(qel::g_pLuaState, nullptr);
  m_Folder.Write("app/conf/settings.lua", "runWindowed = true\n");
  m_pGame = std::make_unique<cGame>();
  EXPECT_EQ(g_pGame, m_pGame.get());
  EXPECT_NE(qel::g_pLuaState, nullptr);
  EXPECT_TRUE(qel::cScript::GetBool("runWindowed", false));
}

TEST_F(GameTest, LongFrameRunsOneStepAndKeepsTheRemainder) {
  m_pGame->SetFocus("scene");
  // A frame of 0.25 s holds seven whole steps (0.2333 s). One Tick runs, all seven steps are taken
  // off the gathered time, and Update still gets the full frame time, so a long stall is not
  // caught up later.
  m_pGame->Update(0.25f);
  EXPECT_EQ(m_pScene->m_iTicks, 1);
  EXPECT_EQ(m_pScene->m_iUpdates, 1);
  EXPECT_FLOAT_EQ(m_pScene->m_fLastFrameTime, 0.25f);
  EXPECT_NEAR(m_pGame->GetStepTime(), 0.25f - 7.0f / 30.0f, 1e-5f);  // about 0.0167 s
}

TEST_F(GameTest, ShortFramesGatherIntoAStep) {
  m_pGame->SetFocus("scene");
  // 0.02 s is less than a step, so there is an Update without a Tick; the second frame brings the
  // sum to 0.04 s, enough for one.
  m_pGame->Update(0.02f);
  EXPECT_EQ(m_pScene->m_iTicks, 0);
  EXPECT_EQ(m_pScene->m_iUpdates, 1);
  m_pGame->Update(0.02f);
  EXPECT_EQ(m_pScene->m_iTicks, 1);
  EXPECT_EQ(m_pScene->m_iUpdates, 2);
  EXPECT_NEAR(m_pGame->GetStepTime(), 0.04f - 1.0f / 30.0f, 1e-5f);  // about 0.0067 s
}

TEST(FixedStep, Table) {
  struct tStepCase {
    std::vector<float> m_vFrames;
    int m_iTicks;
    float m_fRemainder;
  };
  // A sum of exactly one step counts as a step. In the 0.045 pair the first frame ticks and leaves
  // 0.0117 s, which makes 0.0567 s with the second: another tick, 0.0233 s left. The 0.35 frame
  // drops ten whole steps for its single tick.
  const tStepCase cases[] = {
      {{1.0f / 30.0f}, 1, 0.0f},
      {{0.01f, 0.01f, 0.01f}, 0, 0.03f},
      {{0.01f, 0.01f, 0.01f, 0.01f}, 1, 0.04f - 1.0f / 30.0f},
      {{0.045f, 0.045f}, 2, 0.09f - 2.0f / 30.0f},
      {{0.35f}, 1, 0.35f - 10.0f / 30.0f},
  };
  qel::test::cTempFolder home;
  qel::g_sAppPath = home / "app";
  for (const tStepCase& c : cases) {
    // A new game for each case starts the gathered time at zero; the probe is made after it and
    // belongs to the engine core.
    cGame game;
    cProbeWidget* pScene = new cProbeWidget("scene");
    game.SetFocus("scene");
    for (const float fFrame : c.m_vFrames) game.Update(fFrame);
    EXPECT_EQ(pScene->m_iTicks, c.m_iTicks) << c.m_vFrames.size() << " frames of " << c.m_vFrames[0];
    EXPECT_EQ(pScene->m_iUpdates, static_cast<int>(c.m_vFrames.size()));
    EXPECT_NEAR(game.GetStepTime(), c.m_fRemainder, 1e-5f)
        << c.m_vFrames.size() << " frames of " << c.m_vFrames[0];
  }
}

TEST_F(GameTest, PauseStopsTheSceneWhileTheGuiGoesOn) {
  m_pGame->SetFocus("scene");
  m_pGame->SetPauseCounter(1);
  const bool bBlink = m_pGame->GetGUI()->IsBlink();
  // Each 0.04 s frame gives the GUI one step, so 16 of them make 0.533 s: past one blink change
  // but short of a second one, which would bring the old value back.
  for (int i = 0; i < 16; ++i) m_pGame->Update(0.04f);  // 16 steps, more than the half-second blink
  EXPECT_NE(m_pGame->GetGUI()->IsBlink(), bBlink);
  EXPECT_EQ(m_pScene->m_iTicks, 0);
  EXPECT_EQ(m_pScene->m_iUpdates, 0);
  // The probe would answer 1, so each 0 here means that the scene was not asked.
  EXPECT_EQ(m_pGame->OnKeyDown(0x1B), 0);
  EXPECT_EQ(m_pGame->OnChar('a'), 0);
  EXPECT_EQ(m_pGame->OnMouseDown(0, 10, 10), 0);
  EXPECT_EQ(m_pGame->OnMouseUp(0, 10, 10), 0);
  EXPECT_EQ(m_pGame->OnMouseMove(10, 10), 0);
  EXPECT_EQ(m_pGame->OnMouseWheel(-120.0f), 0);
  EXPECT_TRUE(m_pScene->m_vEvents.empty());
  m_pGame->Draw();
  EXPECT_EQ(m_pScene->m_iDraws, 1);  // still drawn

  // The first frame after the pause brings one Tick and one Update; the paused frames are not made
  // up for.
  m_pGame->SetPauseCounter(0);
  m_pGame->Update(0.04f);
  EXPECT_EQ(m_pScene->m_iTicks, 1);
  EXPECT_EQ(m_pScene->m_iUpdates, 1);
}

TEST_F(GameTest, PauseCounterNeverGoesBelowZero) {
  // Negative counts are stored as 0, which means running.
  m_pGame->SetPauseCounter(-3);
  EXPECT_EQ(m_pGame->GetPauseCounter(), 0);
}

TEST_F(GameTest, InputReachesTheFocusedSceneWithItsValues) {
  EXPECT_EQ(m_pGame->OnKeyDown(0x41), 0);  // nothing shown, nothing focused
  m_pGame->SetFocus("scene");
  EXPECT_EQ(m_pGame->OnKeyDown(0x41), 1);
  EXPECT_EQ(m_pGame->OnChar(13), 1);
  EXPECT_EQ(m_pGame->OnMouseDown(2, 5, 6), 1);
  EXPECT_EQ(m_pGame->OnMouseUp(1, 5, 6), 1);
  EXPECT_EQ(m_pGame->OnMouseMove(1365, 767), 1);
  EXPECT_EQ(m_pGame->OnMouseWheel(-120.0f), 1);
  // Mouse buttons pass the button number without the position. A move packs x into the low 16 bits
  // and y into the high ones: 1365 and 767 give 50267477.
  const std::vector<std::pair<int, uint32_t>> vExpected = {{qel::kWidgetKeyDown, 0x41u},
                                                           {qel::kWidgetChar, 13u},
                                                           {qel::kWidgetMouseDown, 2u},
                                                           {qel::kWidgetMouseUp, 1u},
                                                           {qel::kWidgetMouseMove, 1365u | (767u << 16)},
                                                           {qel::kWidgetMouseWheel, Bits(-120.0f)}};
  EXPECT_EQ(m_pScene->m_vEvents, vExpected);
  // The handler returns the scene's own answer, so a scene can refuse an event it was given.
  m_pScene->m_iAnswer = 0;
  EXPECT_EQ(m_pGame->OnKeyDown(0x41), 0);
}

TEST_F(GameTest, SetFocusSwitchesAndResetsThePause) {
  m_pGame->SetFocus("scene");
  EXPECT_EQ(m_pGame->GetFocusedWidget(), m_pScene);
  EXPECT_EQ(m_pScene->m_iFocus, 1);
  EXPECT_EQ(m_pScene->m_pFocusGame, m_pGame.get());
  EXPECT_EQ(Log()->CountText("cGame", qel::kLogInfo, "Set focus to widget with name 'scene'."), 1);

  // A pause belongs to the scene that was focused: switching to another one drops the count from 2
  // to 0.
  m_pGame->SetPauseCounter(2);
  m_pGame->SetFocus("other");
  EXPECT_EQ(m_pScene->m_iLostFocus, 1);
  EXPECT_EQ(m_pOther->m_iFocus, 1);
  EXPECT_EQ(m_pGame->GetPauseCounter(), 0);
}

TEST_F(GameTest, SetFocusOnTheFocusedSceneChangesNothing) {
  m_pGame->SetFocus("scene");
  m_pGame->SetPauseCounter(1);
  // Asking for the scene that has focus already stops at a warning: neither focus hook runs again
  // and the pause count stays.
  m_pGame->SetFocus("scene");
  EXPECT_EQ(m_pScene->m_iFocus, 1);
  EXPECT_EQ(m_pScene->m_iLostFocus, 0);
  EXPECT_EQ(m_pGame->GetPauseCounter(), 1);
  EXPECT_EQ(Log()->CountText("cGame", qel::kLogWarning, "Widget with name 'scene' is focused already."), 1);
}

TEST_F(GameTest, SetFocusOnAnUnknownNameLeavesNothingFocused) {
  m_pGame->SetFocus("scene");
  // The old scene loses focus even though no new one is found, so a wrong name leaves the game
  // drawing no scene.
  m_pGame->SetFocus("Scene");  // names are compared exactly
  EXPECT_EQ(m_pScene->m_iLostFocus, 1);
  EXPECT_EQ(m_pGame->GetFocusedWidget(), nullptr);
  EXPECT_EQ(Log()->CountText("cGame", qel::kLogWarning, "Widget with name 'Scene' not found."), 1);
  m_pGame->Draw();
  EXPECT_EQ(m_pScene->m_iDraws, 0);
}

TEST_F(GameTest, SetFocusTakesTheFirstWidgetOfTheName) {
  // The twin is created later, and the search stops at the first match in order of creation.
  cProbeWidget* pTwin = new cProbeWidget("scene");
  m_pGame->SetFocus("scene");
  EXPECT_EQ(m_pGame->GetFocusedWidget(), m_pScene);
  EXPECT_EQ(pTwin->m_iFocus, 0);
}

TEST_F(GameTest, ExitQuitsOnlyWhenItIsTheWholeText) {
  // ExecCommand returns 0 whether or not it quits, so the posted quit event is what tells the
  // cases apart.
  EXPECT_EQ(m_pGame->ExecCommand("exit=1"), 0);
  EXPECT_EQ(m_pGame->ExecCommand("exit "), 0);
  EXPECT_TRUE(PendingEvents().empty());
  EXPECT_EQ(m_pGame->ExecCommand("exit"), 0);
  EXPECT_EQ(PendingEvents(), std::vector<std::string>{std::to_string(qel::kEventQuit)});
}

TEST_F(GameTest, TitleKeepsEverythingAfterTheFirstEquals) {
  // The command splits at the first equals sign: the name is "title" and the value "a=b". Without
  // a sign the value is empty, which clears the title.
  m_pGame->ExecCommand("title=a=b");
  EXPECT_EQ(m_Platform.GetTitle(), "a=b");
  EXPECT_EQ(m_Shell.GetTitle(), "a=b");
  m_pGame->SetWindowTitle("Brimwald");
  EXPECT_EQ(m_Platform.GetTitle(), "Brimwald");
  m_pGame->ExecCommand("title");
  EXPECT_EQ(m_Platform.GetTitle(), "");
}

TEST_F(GameTest, GameStartTakesTheTitleFromTheLocale) {
  qel::SetLocaleString("GameTitleGM", "Brimwald: Rescue");
  m_pGame->ExecCommand("OnGameStart");
  EXPECT_EQ(m_Platform.GetTitle(), "Brimwald: Rescue");
}

TEST_F(GameTest, MoreGamesOpensTheBuildsAddress) {
  m_pGame->ExecCommand("more_games");
  ASSERT_EQ(m_Platform.GetOpenedUrls().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(m_Platform.GetOpenedUrls()[0].rfind("https://", 0), 0u);
}

TEST_F(GameTest, OtherCommandsAreAcceptedAndIgnored) {
  // An unchanged journal length shows that none of these texts reached the platform, including the
  // empty one and a lone equals sign.
  const size_t iJournal = m_Platform.GetJournal().size();
  for (const char* pCommand : {"achieve=ach_03", "admob=show", "admob=hide", "admob=5", "admob=fullscreen",
                               "game_center", "dialog=achievements", "", "=", "unknown"}) {
    EXPECT_EQ(m_pGame->ExecCommand(pCommand), 0) << pCommand;
  }
  EXPECT_EQ(m_Platform.GetJournal().size(), iJournal);
  EXPECT_TRUE(PendingEvents().empty());
}

TEST_F(GameTest, ResizeTellsTheGui) {
  m_pGame->Resize(800, 600);
  EXPECT_EQ(m_pGame->GetGUI()->GetWindowRect(), (qel::tRect{0, 0, 800, 600}));
}

TEST_F(GameTest, FrameRateIsTheHalfSecondCountTimesTwo) {
  // Seven draws counted over half a second make 14 a second. Counting also clears the tally, so a
  // second call with no draws between gives 0.
  for (int i = 0; i < 7; ++i) m_pGame->Draw();
  m_pGame->CountFrameRate();
  EXPECT_EQ(m_pGame->GetFrameRate(), 14);
  m_pGame->CountFrameRate();
  EXPECT_EQ(m_pGame->GetFrameRate(), 0);
}

class LocaleTest : public GameTest {
 protected:
  LocaleTest() {
    m_Folder.Write("data/conf/locale_en.lua", "loadedLocale = 'en'\n");
    m_Folder.Write("data/conf/locale_ja.lua", "loadedLocale = 'ja'\n");
    m_Folder.Write("data/font/ja/readme.txt", "");
    m_Folder.Write("data/texture/locale/en/readme.txt", "");
    qel::cScript::DoString("updated = {} function updateTextures(folder) updated[#updated + 1] = folder end");
  }
  // Copies the entry into a global, because GetString reads by name. Lua lists start at 1, so
  // Updated(1) is the first folder.
  std::string Updated(int iIndex) {
    qel::cScript::DoString("u = updated[" + std::to_string(iIndex) + "]");
    return qel::cScript::GetString("u", "");
  }
};

TEST_F(LocaleTest, JapaneseWrapsAtAnyCharacterAndUsesItsFontFolder) {
  m_pGame->SetLocale("ja");
  EXPECT_EQ(m_pGame->GetLocale(), "ja");
  EXPECT_TRUE(m_pGame->IsCharWrap());
  EXPECT_EQ(qel::cScript::GetString("loadedLocale", ""), "ja");
  // The font folder comes first, then the textures, which fall back to English as there is no
  // Japanese texture folder.
  EXPECT_EQ(Updated(1), "{StaticPath}/font/ja/");
  EXPECT_EQ(Updated(2), "{StaticPath}/texture/locale/en/");
  std::vector<std::pair<int, uint32_t>> vLocaleEvent = {{qel::kWidgetLocaleChanged, 0u}};
  // Neither probe has focus here, yet both hear of the change.
  EXPECT_EQ(m_pScene->m_vEvents, vLocaleEvent);
  EXPECT_EQ(m_pOther->m_vEvents, vLocaleEvent);
}

TEST_F(LocaleTest, MissingLocaleFallsBackToEnglish) {
  m_pGame->SetLocale("ja");
  m_pGame->SetLocale("zh");
  EXPECT_EQ(m_pGame->GetLocale(), "en");
  EXPECT_FALSE(m_pGame->IsCharWrap());
  EXPECT_EQ(qel::cScript::GetString("loadedLocale", ""), "en");
  EXPECT_EQ(Log()->CountText("cGame", qel::kLogWarning, "Locale with name zh not found, change to en"), 1);
  // The first SetLocale filled entries 1 and 2, so the fallback's font folder is the third.
  EXPECT_EQ(Updated(3), "{StaticPath}/font/en/");
}

TEST_F(LocaleTest, NamesThatAreNoLocaleNamesAreNotUsed) {
  // The script file does exist under this name, so falling back to English comes from the name
  // being refused, and the unset flag shows that the file was not run.
  m_Folder.Write("data/conf/locale_x').lua", "injected = true\n");
  m_pGame->SetLocale("x')");
  EXPECT_EQ(m_pGame->GetLocale(), "en");
  EXPECT_FALSE(qel::cScript::GetBool("injected", false));
  EXPECT_EQ(Updated(1), "{StaticPath}/font/en/");
}

}  // namespace
