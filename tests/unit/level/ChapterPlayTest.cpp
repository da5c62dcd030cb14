// The shipped levels played from the bundled data by a simple scripted player on the game
// started over the null platform, one look over the level each frame. Every level must load with no
// warning in the log and be won within its time; each prints its time, stars, score and orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "engine/render/Texture.h"
#include "game/level/SpritePreload.h"
#include "game/level/TaskLines.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/items/Item.h"
#include "game/scene/SpriteAreas.h"
#include "game/screens/ClickControl.h"
#include "game/screens/EscapeWF.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensFixture;

constexpr int kChapterLevels = 10;
constexpr int kFirstLevelName = 600;
constexpr int kLoadFrames = 300;
constexpr float kThreeStarShare = 0.6666667f;  // the script's max_time of the level's time limit

class ChapterPlay : public GameScreensFixture, public ::testing::WithParamInterface<int> {
 protected:
  ChapterPlay() {
    m_Garden.SetCurLevelIndex(GetParam());
    m_iFirstLine = (*m_pLog)->m_vLines.size();
    m_Garden.SwitchWidget("level", "menu");
    for (int i = 0; i < kLoadFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
  }

  // The warnings and errors logged since the level began to load.
  std::string LevelWarnings() const {
    std::string sLines;
    const auto& vLines = (*m_pLog)->m_vLines;
    for (size_t i = m_iFirstLine; i < vLines.size(); ++i)
      if (vLines[i].m_sColour != qel::kLogInfo)
        sLines += vLines[i].m_sSender + ": " + vLines[i].m_sText + "\n";
    return sLines;
  }

  size_t m_iFirstLine = 0;
  qel::test::cScriptedPlayer m_Player{*g_pLevel};
};

TEST_P(ChapterPlay, TheScriptedPlayerWinsTheLevelInTime) {
  const std::string sName = std::to_string(kFirstLevelName + GetParam());
  ASSERT_EQ(g_pLevel->GetMode(), kModePlay);
  ASSERT_EQ(g_pLevel->GetLevelName(), sName);
  EXPECT_EQ(LevelWarnings(), "");
  ASSERT_GT(g_pLevel->GetTaskCount(), 0);
  EXPECT_LE(g_pLevel->GetTaskCount(), kTaskLineCount);  // the level window shows no more
  const float fMaxTime = g_pLevel->GetTimeLimit() * kThreeStarShare;
  const int iMaxFrames = static_cast<int>((fMaxTime + 10.0f) * 30.0f);
  for (int i = 0; i < iMaxFrames && (g_pLevel->GetFinishFlags() & kFinishedBit) == 0; ++i) {
    m_Player.PlaceOrders();
    Step();
  }
  std::printf("level %s | time %6.1f s of %4.0f | stars %i | score %5i | orders %2i\n", sName.c_str(),
              g_pLevel->GetTime(), fMaxTime, g_pLevel->GetStars(), g_pLevel->GetScore(),
              m_Player.GetOrders());
  ASSERT_NE(g_pLevel->GetFinishFlags() & kFinishedBit, 0) << "not finished";
  EXPECT_FALSE(g_pLevel->IsLost());
  EXPECT_LE(g_pLevel->GetTime(), fMaxTime);
}

// Buildings put up on the build places during play have their textures loaded with the level.
TEST_P(ChapterPlay, TheBuildingsTheLevelMayPutUpAreLoadedWithIt) {
  for (const char* pSprite : {"sawmill0", "burger0", "house0", "gas0", "dogfood0"}) {
    const tSpriteInfoEx& sprite = GetSpriteAreas().GetSpriteInfoEx(pSprite, false);
    ASSERT_NE(sprite.m_pTexture, nullptr) << pSprite;
    EXPECT_TRUE(sprite.m_pTexture->IsLoadRequested()) << pSprite;
  }
}

// Every object lies on the screen below the stock bar and clear of the task panel in its corner.
TEST_P(ChapterPlay, EveryObjectLiesClearOfTheInterface) {
  constexpr rect kScreen{0.0f, 0.0f, 1366.0f, 696.0f};  // below the stock bar
  constexpr rect kTaskPanel{906.0f, 556.0f, 460.0f, 212.0f};
  for (cObject* pObject : g_pLevel->FindObjectsByKind(kGameObjectTypeId, -1)) {
    if (pObject->GetType() == kTypePlane) continue;  // flies in from off the screen
    const rect frame = pObject->GetFrameRect();
    const std::string sWhat = pObject->GetKind() + " at " + std::to_string(pObject->GetPosition().x);
    EXPECT_GE(frame.x, kScreen.x) << sWhat;
    EXPECT_GE(frame.y, kScreen.y) << sWhat;
    EXPECT_LE(frame.x + frame.w, kScreen.x + kScreen.w) << sWhat;
    EXPECT_LE(frame.y + frame.h, kScreen.y + kScreen.h) << sWhat;
    const bool bUnderPanel = frame.x + frame.w > kTaskPanel.x && frame.y + frame.h > kTaskPanel.y;
    EXPECT_FALSE(bUnderPanel) << sWhat;
  }
}

std::string LevelTestName(const ::testing::TestParamInfo<int>& level) {
  return "Level" + std::to_string(kFirstLevelName + level.param);
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, ChapterPlay, ::testing::Range(0, kChapterLevels), LevelTestName);
// The levels of the people in danger and the fire.
INSTANTIATE_TEST_SUITE_P(PeopleAndFire, ChapterPlay,
                         ::testing::Values(10, 11, 12, 13, 14, 15, 16, 17, 18, 19), LevelTestName);
// The levels of night, cold, weather, disasters, machines, animals, the starfall on the trees and the fog.
INSTANTIATE_TEST_SUITE_P(Hazards, ChapterPlay,
                         ::testing::Values(20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 40, 44),
                         LevelTestName);
// The levels of the boats, the helicopter, the rescue dog and the off-road vehicle.
INSTANTIATE_TEST_SUITE_P(BoatsAndRescue, ChapterPlay, ::testing::Values(31, 32, 33, 34, 35), LevelTestName);
// The levels of the planes and the trains.
INSTANTIATE_TEST_SUITE_P(PlanesAndTrains, ChapterPlay, ::testing::Values(41, 42, 43, 45, 46, 47, 48, 49),
                         LevelTestName);
// The levels of the crane's big bridges, the gas taps, the off-road vehicle and the pickups.
INSTANTIATE_TEST_SUITE_P(CraneAndTaps, ChapterPlay, ::testing::Values(36, 37, 38, 39), LevelTestName);
// The bonus levels of the second world map, the finale with its flight out the last.
INSTANTIATE_TEST_SUITE_P(Bonus, ChapterPlay,
                         ::testing::Values(50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66,
                                           67, 68, 69),
                         LevelTestName);

// What a player sees of a level at its start: the stock, the tasks as the level window words them and
// how far each has come, the objects on it and the clock.
std::string LevelAtStart() {
  std::string sState = "stock";
  for (int i = 0; i < g_pLevel->GetStock().GetCount(); ++i)
    sState += " " + std::to_string(g_pLevel->GetStock().Get(i));
  for (int i = 0; i < g_pLevel->GetTaskCount(); ++i) {
    const cLevelTask& task = g_pLevel->GetTasks()[static_cast<size_t>(i)];
    sState += "\n" + g_pLevel->GetTaskText(i) + " (" + std::to_string(task.m_iProgress) + " of " +
              std::to_string(task.m_iTarget) + ")";
  }
  return sState + "\nobjects " + std::to_string(g_pLevel->GetObjectCount()) + ", time " +
         std::to_string(g_pLevel->GetTime());
}

// Restart from the pause menu, after some play, brings the level back exactly as it first started.
TEST_P(ChapterPlay, ARestartFromThePauseMenuStartsTheLevelAsTheFirstStart) {
  constexpr int kPlayFrames = 20 * 30;
  const std::string sFirst = LevelAtStart();
  for (int i = 0; i < kPlayFrames; ++i) {
    m_Player.PlaceOrders();
    Step();
  }
  m_Garden.ShowWindow("escape", kLevelShowMode);
  Step(kSettleFrames);
  ASSERT_TRUE(GUI().IsWindowShown("escape"));
  ASSERT_TRUE(ClickControl(Window("escape"), "btRestart"));
  for (int i = 0; i < kSettleFrames && !GUI().IsWindowShown("messagebox"); ++i) Step();
  ASSERT_TRUE(ClickControl(Window("messagebox"), "ok"));
  Step(kSettleFrames);  // the box fades out, then its action runs
  ASSERT_FALSE(GUI().IsWindowShown("messagebox"));
  for (int i = 0; i < kLoadFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
  EXPECT_EQ(LevelAtStart(), sFirst);
}

// The levels whose buildings put out goods batch after batch.
class ChapterGoods : public ChapterPlay {};

// Played on past its tasks, the level's produced goods come back batch after batch, and each batch
// can be collected like the first.
TEST_P(ChapterGoods, EveryBatchOfProducedGoodsIsCollected) {
  constexpr int kPlayFrames = 150 * 30;  // two and a half minutes of play
  constexpr int kBatches = 3;
  g_pLevel->SetNoAutoFinish(true);
  std::map<cItem*, int> mCollected;  // the produced goods: they lie hidden until their owner puts them out
  for (cObject* pObject : g_pLevel->FindObjectsByType(kTypeItem, -1)) {
    if (!static_cast<cItem*>(pObject)->IsPresent()) mCollected[static_cast<cItem*>(pObject)] = 0;
  }
  ASSERT_FALSE(mCollected.empty());
  std::map<cItem*, bool> mWasPresent;
  for (int i = 0; i < kPlayFrames; ++i) {
    m_Player.PlaceOrders();
    Step();
    for (auto& [pItem, iCount] : mCollected) {
      iCount += mWasPresent[pItem] && !pItem->IsPresent();
      mWasPresent[pItem] = pItem->IsPresent();
    }
  }
  for (const auto& [pItem, iCount] : mCollected)
    EXPECT_GE(iCount, kBatches) << pItem->GetKind() << " at " << pItem->GetPosition().x;
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, ChapterGoods, ::testing::Values(5, 7), LevelTestName);

// Level 8 teaches the upgrade: its hint points at the sawmill that stands; with the sawmill's menu
// open, at the menu's upgrade button; the upgrade ordered there ends it. Until then the hint lets
// no other object be clicked. The next hint points at the wood the sawmill makes.
class UpgradeTutorial : public ChapterPlay {};

TEST_P(UpgradeTutorial, TheHintLeadsFromTheSawmillToItsUpgradeButtonAndEndsOnTheOrder) {
  constexpr int kShowFrames = 30;  // a second for the hint and the menu to come up
  cTraining& tutorial = g_pLevel->GetTraining();
  Step(kShowFrames);
  ASSERT_NE(tutorial.GetCurrentStep(), nullptr);
  EXPECT_EQ(tutorial.GetCurrentStep()->GetTextKey(), "hint607_upgrade");
  EXPECT_EQ(tutorial.GetCurrentStep()->GetPhase(), cTrainingStep::kShown);
  EXPECT_TRUE(GUI().IsWindowShown("training"));
  auto* pSawmill = dynamic_cast<cBuild*>(tutorial.GetCurrentStep()->GetTargetObject());
  ASSERT_NE(pSawmill, nullptr);
  EXPECT_EQ(pSawmill->GetKind(), "sawmill");
  EXPECT_EQ(pSawmill->GetLevel(), 0);
  const std::vector<cObject*> vBarriers = g_pLevel->FindObjectsByType(kTypeBarrier, -1);
  ASSERT_FALSE(vBarriers.empty());
  g_pLevel->OnObjectClick(static_cast<cGameObject*>(vBarriers.front()));
  EXPECT_TRUE(g_pLevel->GetWorkOrders().empty()) << "a click beside the hint's target was taken";

  g_pLevel->OnObjectClick(pSawmill);
  Step(kShowFrames);
  ASSERT_TRUE(GUI().IsWindowShown("build_update"));
  ASSERT_NE(tutorial.GetCurrentStep(), nullptr);
  EXPECT_EQ(tutorial.GetCurrentStep()->GetTargetObject(), nullptr);
  EXPECT_EQ(tutorial.GetCurrentStep()->GetTargetControl(), Control("build_update", "update"));
  const int iStock = g_pLevel->GetStock().Get(kResourceWood);
  ASSERT_TRUE(ClickControl(Window("build_update"), "update"));
  Step(kShowFrames);
  ASSERT_EQ(tutorial.GetSteps().size(), 1u) << "the upgrade's hint stays";
  EXPECT_EQ(tutorial.GetSteps().front().GetTextKey(), "hint607_wood");
  EXPECT_EQ(g_pLevel->GetStock().Get(kResourceWood), iStock - 140);
  constexpr int kUpgradeFrames = 60 * 30;  // a minute: the worker walks there and builds
  for (int i = 0; i < kUpgradeFrames && pSawmill->GetLevel() == 0; ++i) Step();
  EXPECT_EQ(pSawmill->GetLevel(), 1);
  // Then the wood's hint, once the sawmill has made its wood.
  for (int i = 0; i < kUpgradeFrames && !tutorial.GetCurrentStep(); ++i) Step();
  ASSERT_NE(tutorial.GetCurrentStep(), nullptr);
  const cObject* pWood = tutorial.GetCurrentStep()->GetTargetObject();
  ASSERT_NE(pWood, nullptr);
  EXPECT_EQ(pWood->GetKind(), "wood");
  EXPECT_TRUE(static_cast<const cItem*>(pWood)->IsPresent());
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, UpgradeTutorial, ::testing::Values(7), LevelTestName);

// The first level, left to itself: the helicopter lands with the rescue dog, which goes home to its
// kennel and digs the two workers out of the fallen shed on the level's own order; they join the
// worker who was there. Nobody is left without a home on the way.
class FirstLevelArrival : public ChapterPlay {};

TEST_P(FirstLevelArrival, TheRescueDogDigsTwoWorkersOutOfTheShed) {
  constexpr int kWaitFrames = 60 * 30;  // a minute: the flight in and the search take some seconds
  const auto workers = [] { return g_pLevel->FindObjectsByType(kTypeWorker, -1).size(); };
  const size_t iWorkers = workers();
  for (int i = 0; i < kWaitFrames && workers() < iWorkers + 2; ++i) Step();
  EXPECT_EQ(workers(), iWorkers + 2);
  ASSERT_EQ(g_pLevel->FindObjectsByType(kTypeRescueDog, -1).size(), 1u);
  EXPECT_NE(g_pLevel->FindObjectsByType(kTypeRescueDog, -1).front()->GetState(), kUnitNoBase);
  EXPECT_FALSE(m_Garden.IsAchievementEarned("achieve_600")) << "a unit lost its home";
  EXPECT_EQ(LevelWarnings(), "");
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, FirstLevelArrival, ::testing::Values(0), LevelTestName);

// The floating bridge of level 664 earns its achievement once a worker sets to work on it: not at the
// start, and at a step on which a worker works on the bridge.
class BridgeAchievement : public ChapterPlay {
 protected:
  // A worker works on the barrier at this step.
  static bool IsWorkedOn(const cObject* pBarrier) {
    for (cObject* pObject : g_pLevel->FindObjectsByType(kTypeWorker, -1)) {
      const auto* pWorker = static_cast<const cMan*>(pObject);
      if (pWorker->GetState() == kUnitWorking && pWorker->GetTarget() == pBarrier) return true;
    }
    return false;
  }
};

TEST_P(BridgeAchievement, WorkOnTheFloatingBridgeEarnsIt) {
  constexpr int kPlayFrames = 90 * 30;  // an upper bound: the crew reaches the bridge well within it
  constexpr const char* kAchievement = "achieve_664";
  ASSERT_EQ(g_pLevel->GetMode(), kModePlay);
  const tObjectList vBarriers = g_pLevel->FindObjectsByType(kTypeBarrier, -1);
  const auto it = std::find_if(vBarriers.begin(), vBarriers.end(),
                               [](const cObject* p) { return p->GetKind() == "bridge_auto01"; });
  ASSERT_NE(it, vBarriers.end());
  const cObject* pBridge = *it;
  EXPECT_FALSE(m_Garden.IsAchievementEarned(kAchievement));
  bool bWorked = false;
  for (int i = 0; i < kPlayFrames && !m_Garden.IsAchievementEarned(kAchievement); ++i) {
    m_Player.PlaceOrders();
    Step();
    bWorked = IsWorkedOn(pBridge);
  }
  EXPECT_TRUE(m_Garden.IsAchievementEarned(kAchievement));
  EXPECT_TRUE(bWorked) << "earned on a step without work on the bridge";
}

INSTANTIATE_TEST_SUITE_P(Bonus, BridgeAchievement, ::testing::Values(64), LevelTestName);

// Every sprite a level loads ahead, the level icons and pictures and what appears during play, has
// art in the bundled data, and its texture is asked for with the level's.
class PreloadedSprites : public ChapterPlay {};

TEST_P(PreloadedSprites, EveryOneHasArtAndIsLoadedWithTheLevel) {
  const int iLevels = g_pGameApplication->GetLevelCount();
  const std::vector<std::string> vNames = PreloadSpriteNames(iLevels);
  EXPECT_EQ(vNames.size(), static_cast<size_t>(2 * iLevels + 9 + 8 + 4 * 13 + 16));
  for (const std::string& sName : vNames) {
    const tSpriteInfoEx& sprite = GetSpriteAreas().GetSpriteInfoEx(sName, false);
    ASSERT_NE(sprite.m_pTexture, nullptr) << sName;
    // A texture the loading screen keeps loaded (the interface's) needs no request.
    const qel::cTexture& texture = *sprite.m_pTexture;
    EXPECT_TRUE(texture.IsLoadRequested() || texture.GetImage() || texture.GetDeviceTexture()) << sName;
  }
  EXPECT_EQ(LevelWarnings(), "");
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, PreloadedSprites, ::testing::Values(0), LevelTestName);

}  // namespace
