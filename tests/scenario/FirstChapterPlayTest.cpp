// The first chapter's levels played in a real window by pointer and keys, where a new player meets
// their rules: a restart from the pause menu, a price in a hint, the goods a building puts out batch
// after batch, the single mode's hint while the only worker walks home. Each step leaves a screenshot
// in the test's home (copied into $BRIMWALD_SCREENSHOT_DIR when that is set).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tests/scenario/support/RealInputFixture.h"

namespace {

using qel::test::cRealWindowGame;
using qel::test::k4To3Screen;
using qel::test::ReachedLevel;
using qel::test::Shown;
using qel::test::tLayoutRect;
using qel::test::tWindowPoint;

// A rectangle of the window in pixels, from its top left corner.
struct tWindowRect {
  int m_iX, m_iY, m_iWidth, m_iHeight;
};

class RealInputChapterPlay : public qel::test::cRealInputFixture {
 protected:
  // The level of that name and number started by Enter on the map, the player having come so far.
  cRealWindowGame& StartAtLevel(const std::string& sLevel, int iNumber) {
    cRealWindowGame& game = StartWithProfile(k4To3Screen, ReachedLevel(sLevel));
    Step("map", Shown("map"), [&] { game.Click("mainExtra.lua", "btStartNormal"); });
    Step("level", "cMagicWidget: Start-Level " + std::to_string(iNumber), [&] { game.Key("Return"); });
    if (!HasFatalFailure()) {
      EXPECT_TRUE(game.WaitFor(Shown("level"))) << game.Game().Output();
    }
    return game;
  }

  // The pixels of the window's rectangle, rows from the top, each pixel's red, green and blue.
  std::vector<uint8_t> Crop(const tWindowRect& area) {
    const std::vector<uint8_t> vScreen = m_pGame->ScreenPixels();
    const int iWidth = m_pGame->Screen().GetWidth();
    std::vector<uint8_t> vArea;
    if (vScreen.size() != size_t{3} * iWidth * m_pGame->Screen().GetHeight()) return vArea;
    for (int y = area.m_iY; y < area.m_iY + area.m_iHeight; ++y) {
      const auto row = vScreen.begin() + 3 * (static_cast<ptrdiff_t>(y) * iWidth + area.m_iX);
      vArea.insert(vArea.end(), row, row + 3 * area.m_iWidth);
    }
    return vArea;
  }
  // The rectangle once it has stopped changing (windows fade in over several frames): two looks a
  // moment apart that agree.
  std::vector<uint8_t> SettledCrop(const tWindowRect& area) {
    std::vector<uint8_t> vLast = Crop(area);
    const auto end = std::chrono::steady_clock::now() + qel::test::kAnswerTimeout;
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      std::vector<uint8_t> vNow = Crop(area);
      if (vNow == vLast || std::chrono::steady_clock::now() > end) return vNow;
      vLast = std::move(vNow);
    }
  }
  // A layout control's rectangle in the window, its anchor applied.
  tWindowRect WindowRect(const std::string& sLayout, const std::string& sControl) {
    const tLayoutRect rect = m_pGame->Rect(sLayout, sControl);
    const int iWidth = m_pGame->Screen().GetWidth(), iHeight = m_pGame->Screen().GetHeight();
    const tWindowPoint centre = qel::test::CentreInWindow(rect, iWidth, iHeight);
    const float fScale = static_cast<float>(iHeight) / 768.0f;
    const int iHalfWidth = static_cast<int>(rect.m_fWidth * fScale / 2),
              iHalfHeight = static_cast<int>(rect.m_fHeight * fScale / 2);
    return {centre.m_iX - iHalfWidth, centre.m_iY - iHalfHeight, 2 * iHalfWidth, 2 * iHalfHeight};
  }
  // How many pixels of two crops of one rectangle differ clearly in a channel.
  static int Differing(const std::vector<uint8_t>& vOne, const std::vector<uint8_t>& vOther) {
    constexpr int kStep = 40;  // the least change of a channel that counts
    int iCount = 0;
    for (size_t i = 0; i + 2 < std::min(vOne.size(), vOther.size()); i += 3) {
      bool bDiffers = false;
      for (size_t c = 0; c < 3; ++c) bDiffers |= std::abs(vOne[i + c] - vOther[i + c]) > kStep;
      iCount += bDiffers ? 1 : 0;
    }
    return iCount;
  }
  // The kinds of the columns of a row of text in the crop of that width: "L" light (the letters),
  // "S" coloured (an icon), "." the dark ground of the hint.
  static std::string ColumnKinds(const std::vector<uint8_t>& vCrop, int iWidth = 200) {
    constexpr int kColoured = 90;  // the least spread of the channels of an icon's pixel
    constexpr int kLight = 150;    // the least red and green of a letter's pixel
    std::string sKinds(static_cast<size_t>(iWidth), '.');
    for (size_t i = 0; i + 2 < vCrop.size(); i += 3) {
      const int r = vCrop[i], g = vCrop[i + 1], b = vCrop[i + 2];
      char& cKind = sKinds[(i / 3) % static_cast<size_t>(iWidth)];
      if (std::max({r, g, b}) - std::min({r, g, b}) > kColoured)
        cKind = 'S';
      else if (cKind == '.' && r > kLight && g > kLight)
        cKind = 'L';
    }
    return sKinds;
  }
};

// Level 5 (art/levels/level604.txt), whose task counts the food it starts with: restarted from the
// pause menu, its task panel reads as at its first start; the hint of its stone, which costs food and
// gold, shows a space between the two amounts of its price.
TEST_F(RealInputChapterPlay, ARestartStartsTheTasksAsTheFirstStartAndAPricesAmountsStandApart) {
  constexpr size_t kSpaced = 6;  // dark columns between the food's icon and the gold's amount: a space
  cRealWindowGame& game = StartAtLevel("604", 5);
  if (HasFatalFailure()) return;
  const tWindowRect panel = WindowRect("level.lua", "task_panel");
  const std::vector<uint8_t> vFirst = SettledCrop(panel);
  Shot("first-start");
  Step("pause", Shown("escape"), [&] { game.Key("Escape"); });
  Step("restart-question", Shown("messagebox"), [&] { game.Click("escapeExtra.lua", "btRestart"); });
  Step("restarted", "cMagicWidget: Start-Level 5", [&] { game.Click("messagebox.lua", "ok"); });
  const std::vector<uint8_t> vAgain = SettledCrop(panel);
  Shot("restart");
  EXPECT_TRUE(vFirst == vAgain) << "the task panel differs after the restart";
  // The stone's hint: its price's row, "Price: 50[food] 50[gold]", left of the hint's frame.
  const tWindowPoint stone = game.ScenePoint(720.0f, 280.0f);
  EXPECT_TRUE(game.HoverAt(stone));
  Settle();
  Shot("stone-hint");
  const std::string sColumns = ColumnKinds(Crop({stone.m_iX, stone.m_iY - 46, 200, 20}));
  const size_t iIcon = sColumns.find('S');
  const size_t iGapEnd = sColumns.find('L', sColumns.find('.', iIcon));
  ASSERT_NE(iGapEnd, std::string::npos) << sColumns;
  EXPECT_GE(iGapEnd - sColumns.find('.', iIcon), kSpaced) << "the price's amounts run together: " << sColumns;
  LeaveTheLevelAndExit();
}

// Level 6 (art/levels/level605.txt): the sawmill built on the first place puts out its wood batch
// after batch beside it; the second batch is clicked and collected like the first.
TEST_F(RealInputChapterPlay, EveryBatchThatASawmillPutsOutIsCollected) {
  constexpr int kBatches = 2;
  constexpr int kChanged = 40;  // pixels of the heap's square unlike the bare ground: a heap lies there
  constexpr int kBuilt = 400;   // of the place's square unlike the empty place: a building stands there
  cRealWindowGame& game = StartAtLevel("605", 6);
  if (HasFatalFailure()) return;
  const tWindowPoint heap = game.ScenePoint(550.0f, 395.0f);  // the first of the sawmill's two heaps
  const tWindowRect square{heap.m_iX - 12, heap.m_iY - 12, 24, 24};
  const std::vector<uint8_t> vGround = SettledCrop(square);
  // The place's menu, its first option the sawmill: done again until the building stands there.
  const tWindowPoint place = game.ScenePoint(600.0f, 460.0f);
  const tWindowRect placeSquare{place.m_iX - 20, place.m_iY - 20, 40, 40};
  const std::vector<uint8_t> vPlace = SettledCrop(placeSquare);
  EXPECT_TRUE(game.DoUntil(
      "The sawmill", [&] { return Differing(Crop(placeSquare), vPlace) > kBuilt; },
      [&] {
        EXPECT_TRUE(game.ClickAt(place));
        Settle();
        Shot("build-menu");
        EXPECT_TRUE(game.ClickAt(game.ScenePoint(503.0f, 486.0f)));
        EXPECT_TRUE(game.HoverAt(game.ScenePoint(683.0f, 100.0f)));
      }));
  int iCollected = 0;
  bool bLying = false;
  const auto end = std::chrono::steady_clock::now() + qel::test::Patience(std::chrono::minutes(4));
  while (iCollected < kBatches && game.Game().IsRunning() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const bool bNow = Differing(Crop(square), vGround) > kChanged;
    if (bNow) {
      EXPECT_TRUE(game.ClickAt(heap));
      EXPECT_TRUE(game.HoverAt(game.ScenePoint(683.0f, 100.0f)));  // off the heap and its hint
    }
    if (bLying && !bNow) Shot("collected" + std::to_string(++iCollected));
    bLying = bNow;
  }
  Shot("end");
  EXPECT_EQ(iCollected, kBatches);
  LeaveTheLevelAndExit();
}

// The single mode of level 1 (art/levels/level600.txt): the worker sent to the tree, which takes the
// food the work costs, is called back by a right click, which gives the food back; while it walks
// home empty-handed a click on the tree shows the NeedMoreWorkers hint and takes nothing.
TEST_F(RealInputChapterPlay, WhileTheOnlyWorkerWalksHomeAClickOrdersNothing) {
  cRealWindowGame& game = StartAtLevel("600", 1);
  if (HasFatalFailure()) return;
  const tWindowRect food = WindowRect("level.lua", "food");
  const std::vector<uint8_t> vStart = SettledCrop(food);
  const tWindowPoint tree = game.ScenePoint(565.0f, 302.0f);
  EXPECT_TRUE(game.ClickAt(tree));
  // The food paid shows while the worker walks out.
  const auto end = std::chrono::steady_clock::now() + qel::test::kAnswerTimeout;
  while (Crop(food) == vStart && std::chrono::steady_clock::now() < end) {
  }
  Shot("paid");
  ASSERT_FALSE(Crop(food) == vStart) << "the click on the tree took no food";
  // Right and left at once, long before the worker, a moment on its way, is home again.
  EXPECT_TRUE(game.X({"xdotool", "click", "3", "click", "1"}));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Shot("hint");
  EXPECT_TRUE(SettledCrop(food) == vStart) << "the click on the way home was taken as an order";
  LeaveTheLevelAndExit();
}

}  // namespace
