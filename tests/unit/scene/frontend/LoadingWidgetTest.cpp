#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/LabelCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/platform/Shell.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Texture.h"
#include "game/scene/LoadData.h"
#include "game/scene/frontend/LoadingWidget.h"
#include "tests/unit/scene/frontend/StartupSceneFixture.h"

namespace startuptest {
namespace {

constexpr const char* kLoadingLayout =
    "function FillWindow(w)\n"
    "  createProgressBarSysCtrl(w, 'progress')\n"
    "  createLabelCtrl(w, 'label')\n"
    "end\n";

class LoadingWidgetTest : public cStartupSceneTest {
 protected:
  LoadingWidgetTest() {
    Data("gui/game_loading.lua", kLoadingLayout);
    Data("conf/loading.lua", "-- nothing queued\n");
  }

  // Focuses a new loading scene; conf/loading.lua is what the test wrote.
  cLoadingWidget* Focus() {
    auto* pLoading = new cLoadingWidget(&m_Garden);  // owned by the engine core
    m_pGame->SetFocus(kLoadingWidgetName);
    return pLoading;
  }
  qel::cWindow* Window() const { return GUI().GetWindow(kLoadingWindow); }
  float Progress() const {
    auto* pBar =
        dynamic_cast<qel::cProgressBarSysCtrl*>(Window()->GetControl(Window()->GetControlIndex("progress")));
    return pBar ? pBar->GetProgress() : -1.0f;
  }
  std::string Label() const {
    auto* pLabel = dynamic_cast<qel::cLabelCtrl*>(Window()->GetControl(Window()->GetControlIndex("label")));
    return pLabel ? pLabel->GetLabelText() : "no label";
  }
};

struct tFrameCase {
  double m_dClockStep;  // seconds the platform's clock advances at each read
  int m_iFrame;
  const char* m_pLabel;  // file name the label shows after that frame's update
  float m_fProgress;
  int m_iLoaded;  // textures of the queue registered after it
  int m_iFinish;  // times the start-up was finished
};

class LoadingFramesTest : public LoadingWidgetTest, public ::testing::WithParamInterface<tFrameCase> {
 protected:
  qel::cNullPlatform m_Platform;
  qel::cShell m_Shell{m_Platform, nullptr};
};

// Three textures queued: a frame loads as many as fit in its 12 ms, at least one, and shows the last
// one's name and the progress before it; the start-up finishes on the frame after the last load.
TEST_P(LoadingFramesTest, AFrameLoadsWhatFitsInItsBudget) {
  m_Platform.SetClockStep(GetParam().m_dClockStep);
  Data("pics/a.png", "a");
  Data("pics/b.png", "b");
  Data("pics/c.png", "c");
  Data("conf/loading.lua", "loadTextures(getDataPath() .. '/pics', true)\n");
  Focus();
  for (int i = 0; i < GetParam().m_iFrame; ++i) m_pGame->Update(0.0f);
  // The file as the data names it, below the data folder.
  EXPECT_EQ(Label(), GetParam().m_pLabel[0] ? std::string("pics/") + GetParam().m_pLabel : "");
  EXPECT_FLOAT_EQ(Progress(), GetParam().m_fProgress);
  int iLoaded = 0;
  for (const char* pName : {"a", "b", "c"}) iLoaded += qel::FindTexture(pName) != nullptr;
  EXPECT_EQ(iLoaded, GetParam().m_iLoaded);
  EXPECT_EQ(m_Garden.m_iFinishInit, GetParam().m_iFinish);
}

constexpr double kQuick = 0.001;  // a task far inside the budget
constexpr double kHalf = 0.007;   // two reads of the clock pass the budget: two tasks a frame
constexpr double kSlow = 0.020;   // one task outlasts the budget

INSTANTIATE_TEST_SUITE_P(Frames, LoadingFramesTest,
                         ::testing::Values(tFrameCase{kQuick, 0, "", 0.0f, 0, 0},
                                           tFrameCase{kQuick, 1, "c.png", 2.0f / 3.0f, 3, 0},
                                           tFrameCase{kQuick, 2, "c.png", 2.0f / 3.0f, 3, 1},
                                           tFrameCase{kHalf, 1, "b.png", 1.0f / 3.0f, 2, 0},
                                           tFrameCase{kHalf, 2, "c.png", 2.0f / 3.0f, 3, 0},
                                           tFrameCase{kHalf, 3, "c.png", 2.0f / 3.0f, 3, 1},
                                           tFrameCase{kSlow, 1, "a.png", 0.0f, 1, 0},
                                           tFrameCase{kSlow, 2, "b.png", 1.0f / 3.0f, 2, 0},
                                           tFrameCase{kSlow, 3, "c.png", 2.0f / 3.0f, 3, 0},
                                           tFrameCase{kSlow, 4, "c.png", 2.0f / 3.0f, 3, 1},
                                           tFrameCase{kSlow, 20, "c.png", 2.0f / 3.0f, 3, 1}));

TEST_F(LoadingWidgetTest, AnEmptyLoadingFileFinishesOnTheFirstUpdate) {
  Data("conf/loading.lua", "-- nothing to load\n");
  Focus();
  EXPECT_TRUE(GUI().IsWindowShown(kLoadingWindow));
  m_pGame->Update(0.0f);
  EXPECT_EQ(m_Garden.m_iFinishInit, 1);
  EXPECT_EQ(Warnings(), "");
}

TEST_F(LoadingWidgetTest, LoadTexturesQueuesOnlyExactLowerCaseExtensions) {
  Data("pics/a.png", "a");
  Data("pics/b.PNG", "b");
  Data("pics/c.jpeg", "c");
  Data("pics/sub.png/d.png", "d");  // a folder is no picture
  Data("conf/loading.lua",
       "assert(loadTextures(getDataPath() .. '/pics', true) == 0)\n"
       "assert(loadTextures(getDataPath() .. '/none', true) == 1)\n");
  const cLoadingWidget* pLoading = Focus();
  EXPECT_EQ(pLoading->GetQueueLength(), 1);
  EXPECT_FLOAT_EQ(pLoading->GetTotal(), 1.0f);
  EXPECT_EQ(Warnings(), "");
}

TEST_F(LoadingWidgetTest, ATextureAlreadyRegisteredIsNotReadAgain) {
  const auto pOld = qel::cTexture::CreateFromFile("a", qel::cPath("/nowhere/a.png"));
  Focus();
  GetLoadingLists().Add(tLoadKind::kTexture, qel::cPath(qel::g_sStaticPath + "/missing/a.png"), 0);
  m_pGame->Update(0.0f);
  m_pGame->Update(0.0f);
  EXPECT_EQ(qel::FindTexture("a"), pOld);
  EXPECT_EQ(Warnings(), "");  // the missing file was never looked at
}

TEST_F(LoadingWidgetTest, AMissingFileIsLoggedAndLoadingGoesOn) {
  Data("pics/b.png", "b");
  Focus();
  // Requests made while the scene loads are queued before its next step.
  GetLoadingLists().Add(tLoadKind::kTexture, qel::cPath(qel::g_sStaticPath + "/pics/a.png"), 1);
  GetLoadingLists().Add(tLoadKind::kTexture, qel::cPath(qel::g_sStaticPath + "/pics/b.png"), 1);
  for (int i = 0; i < 5; ++i) m_pGame->Update(0.0f);
  EXPECT_EQ(qel::FindTexture("a"), nullptr);
  EXPECT_NE(qel::FindTexture("b"), nullptr);
  EXPECT_EQ(Log().Count("cLoadTexture", "Texture %s cannot be loaded (%i)"), 1);
  EXPECT_EQ(m_Garden.m_iFinishInit, 1);
}

TEST_F(LoadingWidgetTest, TheSceneGoneWithItemsLeftLogsAndFreesThem) {
  auto* pLoading = new cLoadingWidget(nullptr);  // never focused, so never updated
  EXPECT_EQ(g_pLoadingWidget, pLoading);
  pLoading->AddItem(std::make_unique<cLoadStream>(qel::cPath("{StaticPath}/s.ogg")));
  m_pGame.reset();  // the engine core deletes its scenes
  EXPECT_EQ(g_pLoadingWidget, nullptr);
  EXPECT_EQ(Log().CountText("cLoadingWidget", qel::kLogWarning, "~cLoadingWidget: not all data was loaded."),
            1);
}

TEST_F(LoadingWidgetTest, LosingTheFocusHidesTheWindow) {
  Data("conf/loading.lua", "-- nothing queued\n");
  Focus();
  new qel::cWidget("next");
  m_pGame->SetFocus("next");
  EXPECT_FALSE(GUI().IsWindowShown(kLoadingWindow));
}

}  // namespace
}  // namespace startuptest
