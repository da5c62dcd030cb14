#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sound/Mixer.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/null/NullAudioDevice.h"
#include "game/screens/ClickControl.h"
#include "tests/unit/screens/MenuScreensFixture.h"
#include "tests/unit/sound/SoundTestSupport.h"

namespace {

using screenstest::MenuScreensFixture;

constexpr int kTypingFrames = 512;  // length of the preview sample
constexpr int kMixFrames = 300;     // frames mixed between two slider moves

class OptionsTest : public MenuScreensFixture {
 protected:
  OptionsTest() {
    qel::SetAudioDeviceFactory([]() { return std::make_unique<qel::cNullAudioDevice>(true); });
    qel::CreateSoundManager();
    qel::cMixer& mixer = *qel::g_pSoundManager->GetMixer();
    qel::g_pSoundManager->AddSoundBuffer("typing", mixer.LoadSample(sound_test::MakeWave(kTypingFrames), 1));
    MakePauseMenu();
    MakeOptions();
  }
  ~OptionsTest() override {
    qel::DestroySoundManager();
    qel::SetAudioDeviceFactory(nullptr);
  }

  void Open(int iMode) {
    m_Middle.ShowWindow("options", iMode);
    Settle();
  }
  qel::cSliderCtrl* Slider(const char* pName) const { return Control<qel::cSliderCtrl>("options", pName); }
  qel::cCheckBoxSysCtrl* CheckBox(const char* pName) const {
    return Control<qel::cCheckBoxSysCtrl>("options", pName);
  }
  int LibraryVolume(qel::tGlobalVolume eGroup) const {
    return qel::g_pSoundManager->GetMixer()->GetGlobalVolume(eGroup);
  }
  void MoveSlider(const char* pName, float fValue) {
    Slider(pName)->SetValue(fValue);
    Send("options", qel::kMsgSliderMoved, 0, static_cast<uint32_t>(Id("options", pName)));
  }
  void Toggle(const char* pName, bool bTicked) {
    Send("options", qel::kMsgCheckToggled, bTicked ? 1 : 0, static_cast<uint32_t>(Id("options", pName)));
  }
  // The last output frame of a mix of kMixFrames frames is silent.
  bool EndsSilent() {
    std::vector<std::int16_t> vOut(2 * kMixFrames);
    qel::g_pSoundManager->GetMixer()->Mix(vOut.data(), kMixFrames);
    return vOut.back() == 0;
  }
};

TEST_F(OptionsTest, ShownTheControlsReadTheLiveSettings) {
  struct tCase {
    float m_fSound;
    float m_fMusic;
    bool m_bFullscreen;
    bool m_bTips;
  };
  const tCase cases[] = {{0.25f, 0.5f, true, false}, {1.0f, 0.0f, false, true}};
  for (const tCase& test : cases) {
    qel::g_pSoundManager->SetVolume(test.m_fSound, qel::kVolumeSamples);
    qel::g_pSoundManager->SetVolume(test.m_fMusic, qel::kVolumeMusic);
    m_Shell.SetFullscreenFlag(test.m_bFullscreen);
    m_pGame->SetShowTips(test.m_bTips);
    Open(1);
    EXPECT_FLOAT_EQ(Slider("slSound")->GetValue(), test.m_fSound);
    EXPECT_FLOAT_EQ(Slider("slMusic")->GetValue(), test.m_fMusic);
    EXPECT_EQ(CheckBox("cbWindowed")->IsTicked(), test.m_bFullscreen);
    EXPECT_EQ(CheckBox("cbHints")->IsTicked(), test.m_bTips);
    GUI().HideWindow("options");
    Settle();
  }
}

TEST_F(OptionsTest, ShownAgainWhileOpenItStillHoldsThePauseAndReadsTheSettings) {
  Open(1);
  qel::g_pSoundManager->SetVolume(0.4f, qel::kVolumeSamples);
  m_Middle.ShowWindow("options", 1);  // asks the options to close, then shows them again
  Settle();
  EXPECT_TRUE(Shown("options"));
  EXPECT_EQ(Pause(), 1);
  EXPECT_FLOAT_EQ(Slider("slSound")->GetValue(), 0.4f);
}

TEST_F(OptionsTest, ChangesTakeEffectAtOnceAndReachTheSettings) {
  Open(1);
  MoveSlider("slSound", 0.3f);
  MoveSlider("slMusic", 0.7f);
  EXPECT_EQ(LibraryVolume(qel::kGlobalVolumeSamples), 3000);
  EXPECT_EQ(LibraryVolume(qel::kGlobalVolumeMusic), 7000);
  EXPECT_FLOAT_EQ(OutputVolume(qel::kGlobalVolumeMusic), 0.7f);
  for (bool bOn : {true, false}) {
    Toggle("cbWindowed", bOn);
    EXPECT_EQ(m_Shell.IsFullscreen(), bOn);
    Toggle("cbHints", bOn);
    EXPECT_EQ(m_pGame->GetShowTips(), bOn);
  }
}

TEST_F(OptionsTest, MovingTheSoundSliderPlaysThePreviewWithoutRestartingIt) {
  Open(1);
  MoveSlider("slSound", 0.5f);
  EXPECT_FALSE(EndsSilent());  // 300 of the 512 frames played
  MoveSlider("slSound", 0.6f);
  EXPECT_TRUE(EndsSilent());  // played on to its end rather than from its start
  MoveSlider("slSound", 0.7f);
  EXPECT_FALSE(EndsSilent());  // ended, it starts again
}

TEST_F(OptionsTest, BackReturnsToTheScreenTheOptionsCameFrom) {
  Open(1);
  Click("options", "btBack");
  Settle();
  EXPECT_TRUE(Shown("menu"));
  EXPECT_EQ(m_Middle.GetShowMode(), 1);
  EXPECT_EQ(Pause(), 0);

  m_Middle.ShowWindow("escape", 2);
  Settle();
  Click("escape", "btOptions");
  Settle();
  ASSERT_TRUE(Shown("options"));
  EXPECT_EQ(Pause(), 1);
  Click("options", "btBack");
  Settle();
  EXPECT_TRUE(Shown("escape"));
  EXPECT_FALSE(Shown("options"));
  EXPECT_EQ(m_Middle.GetShowMode(), 2);
  EXPECT_EQ(Pause(), 1);  // the level stays frozen under the pause menu
}

TEST_F(OptionsTest, EscapeActsAsBack) {
  m_Middle.ShowWindow("escape", 2);
  Settle();
  Click("escape", "btOptions");
  Settle();
  Send("options", qel::kMsgKeyDown, qel::kKeyEscape);
  Settle();
  EXPECT_TRUE(Shown("escape"));
  EXPECT_FALSE(Shown("options"));
}

// Each screen that opens the options gets them back on "btBack", in its own show mode, whatever
// mode the options were shown with; the shop and the map open them with the menus' mode 1.
TEST_F(OptionsTest, BackReturnsToEachOpener) {
  for (const char* pName : {"map", "shop0"}) AddScreen(pName);
  struct tCase {
    const char* m_pOpener;
    int m_iOpenerMode;
    int m_iOptionsMode;
  };
  const tCase cases[] = {{"map", 1, 1}, {"shop0", 1, 2}, {"escape", 2, 2}, {"menu", 1, 1}};
  for (const tCase& test : cases) {
    m_Middle.ShowWindow(test.m_pOpener, test.m_iOpenerMode);
    Settle();
    m_Middle.ShowWindow("options", test.m_iOptionsMode);
    Settle();
    ASSERT_TRUE(Shown("options")) << test.m_pOpener;
    Click("options", "btBack");
    Settle();
    EXPECT_TRUE(Shown(test.m_pOpener)) << test.m_pOpener;
    EXPECT_FALSE(Shown("options")) << test.m_pOpener;
    EXPECT_FALSE(Shown("escape") && std::string(test.m_pOpener) != "escape") << test.m_pOpener;
    EXPECT_EQ(m_Middle.GetShowMode(), test.m_iOpenerMode) << test.m_pOpener;
  }
}

// Options shown with the level screens' mode over a scene that plays no level: back to the menu,
// never to a pause menu over nothing.
TEST_F(OptionsTest, WithoutAnOpenerBackNeverStrandsAPauseMenu) {
  Open(2);
  Click("options", "btBack");
  Settle();
  EXPECT_TRUE(Shown("menu"));
  EXPECT_FALSE(Shown("escape"));
}

TEST_F(OptionsTest, CreditsKeepTheShowModeAndAnswerTheClick) {
  for (const int iMode : {1, 2}) {
    Open(iMode);
    EXPECT_EQ(Send("options", qel::kMsgClicked, 0, static_cast<uint32_t>(Id("options", "btCredits"))), 1);
    Settle();
    EXPECT_FALSE(Shown("options")) << iMode;
    EXPECT_TRUE(Shown("credits")) << iMode;
    EXPECT_EQ(m_Middle.GetShowMode(), iMode) << iMode;
  }
}

// There is no language window: the options stay on screen instead of leaving none.
TEST_F(OptionsTest, LanguageWithoutItsWindowKeepsTheOptionsOnScreen) {
  Open(2);
  EXPECT_EQ(Send("options", qel::kMsgClicked, 0, static_cast<uint32_t>(Id("options", "btLang"))), 1);
  Settle();
  EXPECT_TRUE(Shown("options"));
  EXPECT_EQ(m_Middle.GetShowMode(), 2);
  EXPECT_EQ((*m_pLog)->Count("ShowExistingScreen", "no window '%s': the screens on show stay"), 1);
}

}  // namespace
