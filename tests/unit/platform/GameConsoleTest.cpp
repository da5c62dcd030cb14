/*
 * Checks who gets keys and characters, the logger's console or the focused scene, and how the open
 * console edits its line and pages through the log. Input enters through cGame: once OpenConsole
 * has been called it lands in the console, otherwise in the probe scene, whose event list shows
 * what got through. The sliding panel needs an Update for the time and a Draw after it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Font.h"
#include "engine/log/Console.h"
#include "engine/util/Log.h"
#include "engine/util/PathValues.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/platform/ProbeWidget.h"

namespace {

using qel::cGame;
using qel::test::cProbeWidget;

class GameConsoleTest : public ::testing::Test {
 protected:
  // The old path values are saved before the body replaces them, and they are replaced before
  // cGame is made, because its constructor already uses and logs the paths.
  GameConsoleTest() : m_sSavedAppPath(qel::g_sAppPath), m_sSavedStaticPath(qel::g_sStaticPath) {
    qel::g_sAppPath = m_Folder / "app";
    qel::g_sStaticPath = m_Folder / "data";
    m_pGame = std::make_unique<cGame>();
    m_pScene = new cProbeWidget("scene");
    m_pGame->SetFocus("scene");
    qel::cFont* pFont = qel::cFont::Get(qel::kConsoleFont);
    pFont->Init(qel::kConsoleFont, "", 16.0f);
    pFont->AddGlyph({"a", 0, 0, 8, 14, 0, 11, 8, 0});
  }
  // The game goes while the paths still point into the temporary folder; the font map and paths
  // are process-wide, so they are put back for later tests.
  ~GameConsoleTest() override {
    m_pGame.reset();
    qel::ClearFontMap();
    qel::g_sAppPath = m_sSavedAppPath;
    qel::g_sStaticPath = m_sSavedStaticPath;
  }

  qel::cConsole& Console() const { return *qel::g_pLog->GetConsole(); }

  qel::test::cTempFolder m_Folder;
  std::string m_sSavedAppPath;
  std::string m_sSavedStaticPath;
  qel::cNullPlatform m_Platform;
  qel::cShell m_Shell{m_Platform, nullptr};
  std::unique_ptr<cGame> m_pGame;
  cProbeWidget* m_pScene = nullptr;  // owned by the engine core
};

TEST_F(GameConsoleTest, TheLoggersConsoleCollectsLinesWhileClosed) {
  ASSERT_NE(qel::g_pLog->GetConsole(), nullptr);
  EXPECT_FALSE(m_pGame->IsConsoleOpen());
  // Both lines were logged while cGame was being constructed, with the console closed.
  ASSERT_GE(Console().GetLineCount(), 2);
  EXPECT_EQ(Console().GetLines()[0], "^7cGame^6: ^6System paths:");
  EXPECT_EQ(Console().GetLines()[1], "  {ExePath} = " + qel::g_sExePath);
}

TEST_F(GameConsoleTest, WhileTheFlagIsClearKeysAndCharactersPassTheConsole) {
  EXPECT_EQ(m_pGame->OnChar(qel::kConsoleToggle), 1);  // taken by the scene
  EXPECT_FLOAT_EQ(Console().GetSlideSpeed(), 0.0f);
  ASSERT_EQ(m_pScene->m_vEvents.size(), 1u);
  EXPECT_EQ(m_pScene->m_vEvents[0].first, qel::kWidgetChar);
}

TEST_F(GameConsoleTest, AnOpenConsoleTakesKeysAndCharactersFirst) {
  m_pGame->OpenConsole();
  EXPECT_EQ(m_pGame->OnChar(qel::kConsoleToggle), 1);
  m_pGame->Update(1.0f);
  m_pGame->Draw();  // the panel slides open with the frame time
  EXPECT_FLOAT_EQ(Console().GetOpenHeight(), 640.0f);
  EXPECT_EQ(m_pGame->OnChar('a'), 1);
  EXPECT_EQ(m_pGame->OnKeyDown(qel::kKeyLeft), 1);
  EXPECT_EQ(Console().GetEditLine(), "a");
  EXPECT_EQ(Console().GetCaret(), 0);
  EXPECT_TRUE(m_pScene->m_vEvents.empty());

  m_pGame->CloseConsole();
  // The caret stands at 0 before the "a", so a console that still took keys would move it to 1.
  m_pGame->OnKeyDown(qel::kKeyRight);
  EXPECT_EQ(Console().GetCaret(), 0);
  EXPECT_EQ(m_pScene->m_vEvents.size(), 1u);
}

TEST_F(GameConsoleTest, ThePlatformTellsWhetherTheLeftControlKeyIsHeld) {
  m_pGame->OpenConsole();
  m_pGame->OnChar(qel::kConsoleToggle);
  m_pGame->Update(1.0f);
  m_pGame->Draw();
  // Sixty lines give the view room to move: page up alone steps back one line, while with left
  // control held it lands on GetPageLines() - 1.
  for (int i = 0; i < 60; ++i) qel::LogInfo("test", "line %i", i);
  const int iNewest = Console().GetLineCount();
  m_pGame->OnKeyDown(qel::kKeyPageUp);
  EXPECT_EQ(Console().GetView(), iNewest - 1);
  m_Platform.SetKeyHeld(qel::kKeyLeftControl, true);
  m_pGame->OnKeyDown(qel::kKeyPageUp);
  EXPECT_EQ(Console().GetView(), Console().GetPageLines() - 1);
}

}  // namespace
