#pragma once
// The real binary in a real X window driven by pointer and keys, as the real-input tests share it: the
// game started past loading to the main menu, steps that wait for the game's log line and leave a
// screenshot, the first start's name prompt, the exit, and the player's profile file read and written.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/resources/DataManager.h"
#include "game/screens/ProfileSelectWF.h"
#include "tests/scenario/support/RealWindow.h"

namespace qel::test {

inline constexpr const char* kMenuFocused = "cGame: Set focus to widget with name 'menu'.";

inline std::string Shown(const std::string& sWindow) { return "cMiddle: Show window '" + sWindow + "'"; }

// A profile as the game keeps it: the JSON text with its NUL, compressed, behind the file's CRC.
inline bool WriteProfile(const std::string& sFile, const std::string& sJson) {
  const std::vector<uint8_t> vData =
      qel::cDataManager::Compress(reinterpret_cast<const uint8_t*>(sJson.c_str()), sJson.size() + 1);
  return qel::cDataManager::WriteBuffer(vData, qel::cPath(sFile), true) == qel::kReadDone;
}

inline std::string ReadProfile(const std::string& sFile) {
  std::vector<uint8_t> vData;
  if (qel::cDataManager::ReadBuffer(&vData, qel::cPath(sFile), true) != qel::kReadDone) return {};
  int iResult = 0;
  const std::vector<uint8_t> vText = qel::cDataManager::Uncompress(vData.data(), vData.size(), &iResult);
  return iResult == 0 ? std::string(vText.begin(), std::find(vText.begin(), vText.end(), uint8_t{0}))
                      : std::string();
}

struct tScreenSize {
  int m_iWidth;
  int m_iHeight;
};

// 4 : 3, 5 : 4 and 16 : 10 windows: the side bars and the anchors at work.
inline constexpr tScreenSize kScreenSizes[] = {{1024, 768}, {1280, 1024}, {1440, 900}};

class cRealInputTest : public ::testing::Test {
 protected:
  // The game started on a screen of that size, past loading to the main menu (and the name prompt
  // of a first start), with the extra variables of its environment.
  cRealWindowGame& Start(tScreenSize size, const std::vector<std::string>& vExtra = {}) {
    m_pGame = std::make_unique<cRealWindowGame>(m_Home, size.m_iWidth, size.m_iHeight);
    m_sSize = std::to_string(size.m_iWidth) + "x" + std::to_string(size.m_iHeight);
    [&] {
      ASSERT_TRUE(m_pGame->Start(vExtra)) << "no X screen or no game: " << m_Home.GetPath();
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
  static tWindowPoint ListRow(cRealWindowGame& game, const std::string& sLayout, const std::string& sList,
                              int iRow) {
    tLayoutRect row = game.Rect(sLayout, sList);
    row.m_fY += row.m_fHeight - static_cast<float>(iRow + 1) * kProfileRowHeight;
    row.m_fHeight = kProfileRowHeight;
    return CentreInWindow(row, game.Screen().GetWidth(), game.Screen().GetHeight());
  }

  // The name typed over the one the screen suggests.
  void TypeName(const std::string& sLayout, const std::string& sName) {
    EXPECT_TRUE(m_pGame->Click(sLayout, "name"));
    EXPECT_TRUE(m_pGame->Key("End"));
    for (size_t i = 0; i < std::string("Player").size(); ++i) EXPECT_TRUE(m_pGame->Key("BackSpace"));
    EXPECT_TRUE(m_pGame->Type(sName));
  }

  // Exit from the menu, the question, Yes: the game ends well. The warning lines of its log.
  std::string Exit() {
    cRealWindowGame& game = *m_pGame;
    if (HasFatalFailure()) return {};
    Step("exit-question", Shown("messagebox"), [&] { game.Click("mainExtra.lua", "btExit"); });
    if (HasFatalFailure()) return {};
    EXPECT_TRUE(game.DoUntil(
        "The game's end", [&] { return !game.Game().IsRunning(); },
        [&] { game.Click("messagebox.lua", "ok"); }))
        << game.Game().Output();
    EXPECT_EQ(game.Game().Wait(), 0) << game.Game().Output();
    return WarningLines(game.Game().HtmlLog());
  }
  // The same with nothing to warn of in the log.
  void ExitWithYes() { EXPECT_EQ(Exit(), ""); }

  // The windows fade in over half a second of game time after the line that shows them; a loaded
  // machine draws fewer frames, so the pause is longer.
  static void Settle() { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); }
  // The test's name as a file name: a parametrised test's slash becomes a dash.
  static std::string TestName() {
    std::string sName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(sName.begin(), sName.end(), '/', '-');
    return sName;
  }
  std::string Settings() const { return ReadWholeFile(m_pGame->Game().AppDir() + "/conf/settings.lua"); }
  // The profile file of the first player's mode (0 normal, 1 multi, 2 relax).
  std::string ProfileFile(int iMode) const {
    return m_pGame->Game().AppDir() + "/profile/plr000/middle" + std::to_string(iMode) + ".dat";
  }

  cTempFolder m_Home;
  std::unique_ptr<cRealWindowGame> m_pGame;
  std::string m_sSize;
  int m_iRun = 0;
};

}  // namespace qel::test
