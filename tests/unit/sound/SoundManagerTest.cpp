// The sound manager on the null backend: life cycle, lists, volumes, pause and the output's pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundTestSupport.h"
#include "engine/sound/Music.h"
#include "engine/sound/Sound.h"

namespace {

using namespace sound_test;

using SoundManagerTest = cSoundManagerTest;

TEST_F(SoundManagerTest, CreateAndDestroyOnceEach) {
  EXPECT_TRUE(CreateSoundManager());
  EXPECT_EQ(m_Log.Count("CreateSoundManager: Ok"), 1);
  EXPECT_TRUE(m_pDevice->IsRunning());
  EXPECT_FALSE(g_pSoundManager->IsPaused());
  // A second creation is refused, and the manager from the first call stays in place for the
  // destruction below.
  EXPECT_FALSE(CreateSoundManager());
  EXPECT_EQ(m_Log.Count("CreateSoundManager: Manager already exists"), 1);
  EXPECT_TRUE(DestroySoundManager());
  EXPECT_EQ(m_Log.Count("DestroySoundManager: Ok"), 1);
  // The global pointer doubles as the sign that a manager exists, so it has to be null again
  // before the second call, which then fails with a log line.
  EXPECT_EQ(g_pSoundManager, nullptr);
  EXPECT_FALSE(DestroySoundManager());
  EXPECT_EQ(m_Log.Count("DestroySoundManager: Manager does not exist"), 1);
}

TEST_F(SoundManagerTest, EveryListStartsWithThePlaceholder) {
  Create();
  const cSoundManager& m = *g_pSoundManager;
  ASSERT_EQ(m.GetSoundBuffers().size(), 1u);
  ASSERT_EQ(m.GetMusicBuffers().size(), 1u);
  ASSERT_EQ(m.GetStreamBuffers().size(), 1u);
  ASSERT_EQ(m.GetMusics().size(), 1u);
  // One loop can cover the three lists because they share one type; the list of musics has another
  // and is checked separately below.
  for (const auto* pList : {&m.GetSoundBuffers(), &m.GetMusicBuffers(), &m.GetStreamBuffers()}) {
    EXPECT_EQ((*pList)[0]->GetName(), "unnamed");
    EXPECT_EQ((*pList)[0]->GetHandle(), 0u);
  }
  EXPECT_EQ(m.GetMusics()[0]->GetName(), "unnamed");
  EXPECT_EQ(m.GetMusics()[0]->GetChannel(), 0u);
  // Index 0 is both the placeholder's place and the answer for an unknown name. Callers can use
  // the result as an index without a check, but can't tell "unnamed" from a miss.
  EXPECT_EQ(m.FindSoundBuffer("missing"), 0);
  EXPECT_EQ(m.FindMusic("unnamed"), 0);
}

TEST_F(SoundManagerTest, LookupsFindTheFirstOfTwoWithOneName) {
  Create();
  const int iFirst = AddSample("click");
  AddSample("click");
  // The first real entry gets index 1, since the placeholder holds 0.
  EXPECT_EQ(iFirst, 1);
  EXPECT_EQ(g_pSoundManager->FindSoundBuffer("click"), iFirst);
  // Names must match as a whole: the beginning of a name finds nothing.
  EXPECT_EQ(g_pSoundManager->FindSoundBuffer("clic"), 0);
}

// A machine without audio output: one line says so, and the game runs silent; its sounds load, play,
// take their volumes and go away without a word more.
TEST_F(SoundManagerTest, AnOutputThatDoesNotOpenLeavesTheGameSilentWithOneLine) {
  // The factory reads this flag when it makes the device, so it must be set before
  // CreateSoundManager.
  m_bDeviceOpens = false;
  EXPECT_TRUE(CreateSoundManager());
  ASSERT_NE(g_pSoundManager, nullptr);
  EXPECT_EQ(g_pSoundManager->GetDevice(), nullptr);
  // The mixer exists without a device, which is why samples can still be loaded and played below.
  // The test never calls Advance, as the manager holds no device to drive.
  ASSERT_NE(g_pSoundManager->GetMixer(), nullptr);
  const int iSample = AddSample("click");
  EXPECT_GT(iSample, 0);
  cSound sound("click");
  EXPECT_TRUE(sound.Play(true));
  g_pSoundManager->SetVolume(0.5f, kVolumeSamples);
  EXPECT_FLOAT_EQ(GetSoundVolume(), 0.5f);
  g_pSoundManager->SetPaused(true);
  g_pSoundManager->SetPaused(false);
  EXPECT_TRUE(DestroySoundManager());
  std::vector<std::string> vLines;  // besides the manager's coming and going
  for (const std::string& sLine : m_Log.m_vLines)
    if (sLine != "CreateSoundManager: Ok" && sLine != "DestroySoundManager: Ok") vLines.push_back(sLine);
  // Comparing the whole list, and not counting one line, makes every additional message fail the
  // test.
  EXPECT_EQ(vLines,
            std::vector<std::string>{"cSoundManager: No sound output (code 2): the game runs silent"});
}

TEST_F(SoundManagerTest, SetVolumeSetsTheGlobalVolumesOfItsKind) {
  Create();
  // The expected values are on the mixer's scale of 0 to 10000. The music kind sets both music and
  // streams, and the samples kind only samples. A volume outside 0 to 1 is logged and changes
  // nothing; an unknown kind such as 3 changes nothing and isn't logged.
  struct {
    float fVolume;
    int iKind;
    int iSamples, iMusic, iStreams;
    bool bLogsInvalid;
  } const kCases[] = {
      {0.5f, kVolumeMusic, 10000, 5000, 5000, false},
      {0.25f, kVolumeSamples, 2500, 10000, 10000, false},
      {0.7f, kVolumeSamples, 7000, 10000, 10000, false},
      {0.0f, kVolumeMusic, 10000, 0, 0, false},
      {1.5f, kVolumeSamples, 10000, 10000, 10000, true},
      {-0.1f, kVolumeMusic, 10000, 10000, 10000, true},
      {0.5f, 3, 10000, 10000, 10000, false},
      // The settings file's six decimals, cut: 2470 is written as 0.246999 and read back as 2470.
      {0.246999f, kVolumeMusic, 10000, 2470, 2470, false},
      {0.246900f, kVolumeSamples, 2469, 10000, 10000, false},
  };
  for (const auto& c : kCases) {
    // Every row starts from full volume, so a kind that wasn't meant to change must still read
    // 10000.
    for (tGlobalVolume e : {kGlobalVolumeSamples, kGlobalVolumeStreams, kGlobalVolumeMusic})
      Mixer().SetGlobalVolume(e, kMaxGlobalVolume);
    // Count looks at all lines kept so far, so lines from earlier rows have to go.
    m_Log.m_vLines.clear();
    g_pSoundManager->SetVolume(c.fVolume, c.iKind);
    // 0.246999 * 10000 is 2469.99, which must be rounded to 2470; cutting it would lose one step
    // each time the settings are saved and read. 0.2469 still has to give 2469.
    EXPECT_EQ(Mixer().GetGlobalVolume(kGlobalVolumeSamples), c.iSamples) << c.fVolume << " " << c.iKind;
    EXPECT_EQ(Mixer().GetGlobalVolume(kGlobalVolumeMusic), c.iMusic) << c.fVolume << " " << c.iKind;
    EXPECT_EQ(Mixer().GetGlobalVolume(kGlobalVolumeStreams), c.iStreams) << c.fVolume << " " << c.iKind;
    EXPECT_EQ(m_Log.Count("cSoundManager: SetVolume: volume invalid"), c.bLogsInvalid ? 1 : 0);
  }
}

TEST_F(SoundManagerTest, VolumesReadBackAsFractions) {
  Create();
  g_pSoundManager->SetVolume(0.5f, kVolumeMusic);
  g_pSoundManager->SetVolume(0.25f, kVolumeSamples);
  // The mixer holds 5000 and 2500 here, and the getters turn them back into fractions of 10000.
  EXPECT_FLOAT_EQ(GetMusicVolume(), 0.5f);
  EXPECT_FLOAT_EQ(GetSoundVolume(), 0.25f);
}

TEST_F(SoundManagerTest, PausingStopsTheOutputAndKeepsPositions) {
  Create();
  AddSample("click");
  cSound sound("click");
  sound.Play(true);
  Advance(100);
  g_pSoundManager->SetPaused(true);
  EXPECT_TRUE(g_pSoundManager->IsPaused());
  EXPECT_FALSE(m_pDevice->IsRunning());
  const std::int64_t iPosition = Mixer().GetPosition(sound.GetChannel());
  // The fake clock is moved on during the pause, but a paused output asks for no frames, so the
  // position must not move.
  Advance(200);
  EXPECT_EQ(Mixer().GetPosition(sound.GetChannel()), iPosition);
  // A pause belongs to the output and not to the channel, so the sound still counts as playing.
  EXPECT_TRUE(sound.IsPlaying());
  g_pSoundManager->SetPaused(false);
  EXPECT_TRUE(m_pDevice->IsRunning());
  Advance(100);
  // Exactly 100 ms of frames since the pause: the 200 ms spent paused are neither lost nor caught
  // up.
  EXPECT_EQ(Mixer().GetPosition(sound.GetChannel()), iPosition + kOutputRate / 10);
}

TEST_F(SoundManagerTest, DumpListsWhatIsLoaded) {
  Create();
  AddSample("click");
  AddStreamMusic("music0");
  g_pSoundManager->Dump();
  // All printed pieces are joined into one string, so a search finds text even where Dump prints
  // it in several calls.
  const std::string& s = m_Log.m_sPrinted;
  EXPECT_NE(s.find("Sound Buffers. ^1Blue Buffers^6 - mono for using 3D.\n"), std::string::npos);
  EXPECT_NE(s.find("click"), std::string::npos);
  EXPECT_NE(s.find("music0"), std::string::npos);
  EXPECT_EQ(s.find("unnamed"), std::string::npos);  // placeholders are left out
  EXPECT_NE(s.find("Sound buffers count: 1."), std::string::npos);
  // The list holds two musics with the placeholder, but the printed count leaves it out.
  EXPECT_NE(s.find("Musics count: 1\n"), std::string::npos);
  EXPECT_NE(s.find("Stream buffers count: 1."), std::string::npos);
  EXPECT_NE(s.find("Volumes: sound"), std::string::npos);
}

}  // namespace
