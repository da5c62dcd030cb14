// The whole start-up on the bundled data under a real engine core: splash, loading and the menu
// scene in turn, every window registered with its function, and the window layer's rules.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Texture.h"
#include "engine/util/PathValues.h"
#include "game/editor/EditorWF.h"
#include "game/level/MagicWidget.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/screens/AchievePopupWF.h"
#include "game/screens/AchieveWF.h"
#include "game/screens/CreditsWF.h"
#include "game/screens/LevelScreensWF.h"
#include "game/screens/MenuScreensWF.h"
#include "game/screens/MessageBoxWF.h"
#include "game/screens/ProfileAddWF.h"
#include "game/screens/ProfileSelectWF.h"
#include "game/screens/extras/ExtraContentWF.h"
#include "game/screens/extras/ImagePreviewWF.h"
#include "game/screens/extras/LevelGuideWF.h"
#include "game/screens/extras/PersGuideWF.h"
#include "game/screens/map/MapWF.h"
#include "game/screens/map/ShopWF.h"
#include "game/startup/GameWindows.h"
#include "game/startup/Garden.h"
#include "tests/support/BundledGame.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kMaxFrames = 1000;  // frames a start-up may take before the test gives up

class StartupTest : public ::testing::Test, public qel::test::cBundledGame {
 protected:
  // Runs frames of 1/30 s until the menu scene has the focus; the focused scenes met on the way.
  std::vector<std::string> StartUp() {
    std::vector<std::string> vScenes;
    m_Garden.Init();
    for (int i = 0; i < kMaxFrames; ++i) {
      const qel::cWidget* pFocused = m_pGame->GetFocusedWidget();
      const std::string sName = pFocused ? pFocused->GetName() : "";
      if (vScenes.empty() || vScenes.back() != sName) vScenes.push_back(sName);
      if (sName == "menu") break;
      m_pGame->Update(qel::kFixedStep);
    }
    return vScenes;
  }
  std::string Warnings() const { return (*m_pLog)->Warnings(); }
  qel::cGUI& GUI() const { return *m_pGame->GetGUI(); }
  bool Shown(const char* pName) const { return GUI().IsWindowShown(pName); }
  // Long enough for every window fade to end (a fade lasts half a second).
  void LetFadesEnd() {
    for (int i = 0; i < kFadeFrames; ++i) m_pGame->Update(qel::kFixedStep);
  }
  static constexpr int kFadeFrames = 30;  // one second of fixed steps

  cGarden m_Garden;
};

TEST_F(StartupTest, SplashThenLoadingThenTheMenuWithoutAWarning) {
  EXPECT_EQ(StartUp(), (std::vector<std::string>{"splash", "loading", "menu"}));
  EXPECT_EQ(Warnings(), "");
  EXPECT_FALSE(m_pGame->GetRunWhenInactive());
  EXPECT_EQ(m_pGame->GetLocale(), "en");
  EXPECT_NE(m_Garden.GetMessageBoxWF(), nullptr);
  EXPECT_NE(m_Garden.GetMenuWidget(), nullptr);
  ASSERT_NE(g_pLevel, nullptr);
  // The level's pop-ups take the look of the window "hint": its label's font and colour, its frame.
  const tPopupStyle& style = g_pLevel->GetPopupStyle();
  EXPECT_NE(style.m_pFont, nullptr);
  EXPECT_EQ(style.m_uTextColour, 0xFFF4EAD1u);  // 0.96, 0.92, 0.82 of 255, truncated
  EXPECT_EQ(style.m_TextRect, (rect{14.0f, 14.0f, 292.0f, 92.0f}));
  EXPECT_EQ(style.m_FrameRect, (rect{0.0f, 0.0f, 320.0f, 120.0f}));
  EXPECT_EQ(style.m_pFrameTexture, qel::FindTexture("gui_system").get());
  // The splash pictures are gone with the splash; the loading list's pictures are there.
  EXPECT_EQ(qel::FindTexture("splash_title"), nullptr);
  EXPECT_NE(qel::FindTexture("menu_back"), nullptr);
  EXPECT_NE(qel::FindTexture("gui_system"), nullptr);
}

TEST_F(StartupTest, TheEffectsFindTheirTexturesLoadedAndTheScreenEffectsAreBound) {
  StartUp();
  for (const char* pName : {"part_flame", "part_fog", "part_puffs", "part_rain", "part_shine", "part_smoke",
                            "part_snow", "part_star", "effects"}) {
    const std::shared_ptr<qel::cTexture> pTexture = qel::FindTexture(pName);
    ASSERT_NE(pTexture, nullptr) << pName;
    // Loaded for good: no scene requests them, so they must not be file textures the loading releases.
    EXPECT_TRUE(pTexture->GetFilePath().IsEmpty()) << pName;
  }
  cScreenEffects& effects = *m_Garden.GetScreenEffects();
  EXPECT_EQ(effects.GetOwner(), m_pGame->GetSpriteBatch());
  EXPECT_EQ(effects.GetRain().GetTexture(), qel::FindTexture("part_rain").get());
  EXPECT_EQ(effects.GetSnow().GetTexture(), qel::FindTexture("part_snow").get());
  EXPECT_EQ(effects.GetStars().GetTexture(), qel::FindTexture("part_star").get());
  EXPECT_EQ(effects.GetRays().GetTexture(), qel::FindTexture("part_shine").get());
}

struct tWindowCase {
  const char* m_pName;
  const char* m_pLayout;
  const std::type_info& m_Function;
};

// Every window of the game in the order it is registered, with its layout and the class of its
// window function.
const tWindowCase kWindows[] = {
    {"editor", "editor.lua", typeid(qel::cWindowFunction)},
    {"freeze", "freeze.lua", typeid(cFreezeWF)},
    {"object", "object.lua", typeid(cObjectWF)},
    {"name", "level_name.lua", typeid(cNameWF)},
    {"messagebox", "messagebox.lua", typeid(cMessageBoxWF)},
    {"escape", "escapeExtra.lua", typeid(cEscapePXWF)},
    {"menu", "mainExtra.lua", typeid(cMainPXWF)},
    {"credits", "credits.lua", typeid(cCreditsWF)},
    {"options", "options.lua", typeid(cOptionsWF)},
    {"map", "map.lua", typeid(cMapWF)},
    {"profile_add", "profile_add.lua", typeid(cProfileAddWF)},
    {"profile_new", "profile_new.lua", typeid(cProfileAddWF)},
    {"profile_select", "profile_select.lua", typeid(cProfileSelectWF)},
    {"shop0", "shop0.lua", typeid(cShopPXWF)},
    {"shop1", "shop1.lua", typeid(cShopPXWF)},
    {"shop2", "shop2.lua", typeid(cShopPXWF)},
    {"level", "level.lua", typeid(cLevelWF)},
    {"hint", "hint.lua", typeid(cBaseWF)},
    {"talk", "talk.lua", typeid(cTalkWF)},
    {"finish", "finish.lua", typeid(cFinishWF)},
    {"finish_game", "finish_game.lua", typeid(cFinishWF)},
    {"extraContent", "extraContent.lua", typeid(cExtraContentWF)},
    {"levelGuide", "levelGuide.lua", typeid(cLevelGuideWF)},
    {"imagePreview", "imagePreview.lua", typeid(cImagePreviewWF)},
    {"persGuide", "persGuide.lua", typeid(cPersGuideWF)},
    {"achieve", "achieve.lua", typeid(cAchieveWF)},
    {"level_achieve", "level_achieve.lua", typeid(cAchievePopupWF)},
    {"game_over", "game_over.lua", typeid(cGameOverWF)},
    {"build", "build.lua", typeid(cBuildWF)},
    {"build_update", "build_update.lua", typeid(cBuildUpdateWF)},
    {"training", "training.lua", typeid(cBaseWF)},
};

TEST_F(StartupTest, EveryWindowIsRegisteredWithItsLayoutAndFunction) {
  const auto windows = GetGameWindows();
  ASSERT_EQ(windows.size(), std::size(kWindows));
  ASSERT_EQ(windows.size(), 31u);
  StartUp();
  for (size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(kWindows[i].m_pName);
    EXPECT_STREQ(windows[i].m_pName, kWindows[i].m_pName);
    EXPECT_EQ(std::string(windows[i].m_pLayout), std::string("{StaticPath}/gui/") + kWindows[i].m_pLayout);
    const qel::cWindow* pWindow = GUI().GetWindow(kWindows[i].m_pName);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_GT(pWindow->GetControlCount(), 0);  // its layout ran
    ASSERT_NE(pWindow->GetFunction(), nullptr);
    EXPECT_EQ(typeid(*pWindow->GetFunction()), kWindows[i].m_Function);
  }
  // Windows that share a class have an instance each.
  EXPECT_NE(GUI().GetWindow("shop0")->GetFunction(), GUI().GetWindow("shop1")->GetFunction());
  EXPECT_EQ(dynamic_cast<cMessageBox*>(GUI().GetWindow("messagebox")->GetFunction()), m_Garden.GetMessageBoxWF());
}

TEST_F(StartupTest, TheWindowsFindTheControlsTheirFunctionsLookUp) {
  StartUp();
  const std::vector<std::pair<const char*, std::vector<const char*>>> vControls = {
      {"messagebox", {"title", "line0", "line3", "ok", "cancel", "icon"}},
      {"hint", {"text", "frame"}},
      {"loading", {"progress", "label", "image"}},
  };
  for (const auto& [pWindow, vNames] : vControls) {
    const qel::cWindow* pFound = GUI().GetWindow(pWindow);
    ASSERT_NE(pFound, nullptr) << pWindow;
    for (const char* pName : vNames)
      EXPECT_LT(pFound->GetControlIndex(pName), pFound->GetControlCount()) << pWindow << " lacks " << pName;
  }
}

// A window takes input only when its layout makes it active: every screen the player works with
// does, and the pop-ups that only tell something let the input through to the screen behind.
TEST_F(StartupTest, TheLayoutsMakeEveryScreenActiveButThePopUps) {
  StartUp();
  const std::set<std::string> kPopUps = {"hint", "level_achieve", "training"};
  for (const tGameWindow& window : GetGameWindows()) {
    const qel::cWindow* pWindow = GUI().GetWindow(window.m_pName);
    ASSERT_NE(pWindow, nullptr) << window.m_pName;
    EXPECT_EQ(pWindow->IsActive(), kPopUps.count(window.m_pName) == 0) << window.m_pName;
  }
}

TEST_F(StartupTest, WindowTextsGivenByKeyShowTheLocalesText) {
  StartUp();
  const qel::cWindow* pMenu = GUI().GetWindow("menu");
  const auto* pPlay =
      dynamic_cast<const qel::cButtonSysCtrl*>(pMenu->GetControl(pMenu->GetControlIndex("btStartPlay")));
  ASSERT_NE(pPlay, nullptr);
  EXPECT_EQ(pPlay->GetText(), "[PlaySingle]");
  EXPECT_EQ(pPlay->GetCaption().GetLabelText(), "Play");
}

TEST_F(StartupTest, TheMenuSceneShowsTheMenuWindowWhenItPlays) {
  StartUp();
  for (int i = 0; i < 10; ++i) m_pGame->Update(qel::kFixedStep);
  // The fresh player has no name yet: the menu asks for one at once.
  EXPECT_TRUE(Shown("profile_new"));
  EXPECT_FALSE(Shown("loading"));
  EXPECT_EQ(m_Garden.GetShowMode(), 1);
}

TEST_F(StartupTest, ShowingOptionsHidesTheMenuButNotTheAchievementPopup) {
  StartUp();
  LetFadesEnd();  // the menu scene shows its window once it plays
  m_Garden.ShowWindow("menu", 1);
  GUI().ShowWindow("level_achieve");
  m_Garden.ShowWindow("options", 2);
  LetFadesEnd();
  EXPECT_TRUE(Shown("options"));
  EXPECT_FALSE(Shown("menu"));
  EXPECT_TRUE(Shown("level_achieve"));
  EXPECT_EQ(m_Garden.GetShowMode(), 2);
}

TEST_F(StartupTest, TheMessageBoxLeavesTheWindowUnderItShown) {
  StartUp();
  LetFadesEnd();  // the menu scene shows its window once it plays
  m_Garden.ShowWindow("options", 1);
  m_Garden.ShowWindow("messagebox", 1);
  LetFadesEnd();
  EXPECT_TRUE(Shown("options"));
  EXPECT_TRUE(Shown("messagebox"));
}

TEST_F(StartupTest, AnUnknownWindowIsLoggedAndTheOthersAreClosedAnyway) {
  StartUp();
  LetFadesEnd();  // the menu scene shows its window once it plays
  m_Garden.ShowWindow("options", 1);
  EXPECT_TRUE(m_Garden.ShowWindow("nowhere", 1));
  LetFadesEnd();
  EXPECT_FALSE(Shown("options"));
  EXPECT_EQ((*m_pLog)->Count("cGUI", "Window with name '%s' not found!"), 1);
}

TEST_F(StartupTest, SwitchingToTheSceneItselfDoesNothing) {
  StartUp();
  const size_t iLines = (*m_pLog)->m_vLines.size();
  m_Garden.SwitchWidget("map", "map");
  EXPECT_EQ(m_pGame->GetFocusedWidget()->GetName(), "menu");
  EXPECT_EQ((*m_pLog)->m_vLines.size(), iLines);
  m_Garden.SwitchWidget("map", "menu");
  EXPECT_EQ(m_pGame->GetFocusedWidget()->GetName(), "map");
}

}  // namespace
