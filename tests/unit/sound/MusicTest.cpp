// Music objects and the switching between them, on the null backend's fake clock.
#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "engine/sound/Music.h"

namespace {

using namespace sound_test;

// Every test here starts with a manager on the null backend and two stream musics made from the
// same fixture file, so only their names and channels tell them apart. PlayMusic switches by name,
// Advance moves the fake clock, and the tests read the result from the music objects and from
// their mixer channels.
class MusicTest : public cSoundManagerTest {
 protected:
  void SetUp() override {
    // The base class installs the device factory, so it has to run before Create, which opens the
    // device through it.
    cSoundManagerTest::SetUp();
    Create();
    m_pMusic0 = AddStreamMusic("music0");
    m_pMusic1 = AddStreamMusic("music1");
  }
  // This is the channel's own volume, which fades change. The global music volume isn't part of
  // it.
  float Volume(const cMusic* p) { return Mixer().GetVolume(p->GetChannel()); }

  cMusic* m_pMusic0 = nullptr;
  cMusic* m_pMusic1 = nullptr;
};

TEST_F(MusicTest, PlayMusicFadesInAndLoops) {
  PlayMusic("music0");
  EXPECT_TRUE(m_pMusic0->IsPlaying());
  EXPECT_EQ(Volume(m_pMusic0), 0.0f);
  EXPECT_TRUE(Mixer().IsLooping(m_pMusic0->GetChannel()));
  // The fade-in takes one second, so 500 ms brings the volume from 0 to about 0.5.
  Advance(500);
  EXPECT_NEAR(Volume(m_pMusic0), 0.5f, 0.01f);
  Advance(2000);  // past the stream's end
  EXPECT_EQ(Volume(m_pMusic0), 1.0f);
  EXPECT_TRUE(m_pMusic0->IsPlaying());
}

TEST_F(MusicTest, SwitchFadesTheOtherOutOverOneSecond) {
  PlayMusic("music0");
  // After 1500 ms music0 has finished fading in, so its fade-out starts from 1.0 and both volumes
  // meet near 0.5 halfway.
  Advance(1500);
  PlayMusic("music1");
  EXPECT_TRUE(m_pMusic0->IsFadingOut());
  EXPECT_EQ(Volume(m_pMusic1), 0.0f);
  EXPECT_EQ(Mixer().GetPosition(m_pMusic1->GetChannel()), 0);  // from its beginning
  Advance(500);
  EXPECT_TRUE(m_pMusic0->IsPlaying());
  EXPECT_NEAR(Volume(m_pMusic0), 0.5f, 0.01f);
  EXPECT_NEAR(Volume(m_pMusic1), 0.5f, 0.01f);
  // Together with the 500 ms above this makes 1010 ms, just past the one-second fade, after which
  // the old music must have stopped and not merely be silent.
  Advance(510);
  EXPECT_FALSE(m_pMusic0->IsPlaying());
  EXPECT_EQ(Volume(m_pMusic1), 1.0f);
  EXPECT_TRUE(Mixer().IsLooping(m_pMusic1->GetChannel()));
}

TEST_F(MusicTest, PlayingTheMusicThatPlaysChangesNothing) {
  PlayMusic("music1");
  // At 300 ms the fade-in is still under way, so a restarted fade would show up as a changed
  // volume. No time passes between the two readings, which is why they can be compared exactly.
  Advance(300);
  const float fVolume = Volume(m_pMusic1);
  const std::int64_t iPosition = Mixer().GetPosition(m_pMusic1->GetChannel());
  PlayMusic("music1");
  EXPECT_EQ(Volume(m_pMusic1), fVolume);
  EXPECT_EQ(Mixer().GetPosition(m_pMusic1->GetChannel()), iPosition);
  EXPECT_FALSE(m_pMusic1->IsFadingOut());
}

TEST_F(MusicTest, SwitchingBackQuicklyLeavesTheFirstPlaying) {
  PlayMusic("music0");
  Advance(1500);
  PlayMusic("music1");
  Advance(300);
  PlayMusic("music0");  // music0 is still fading out
  EXPECT_FALSE(m_pMusic0->IsFadingOut());
  // Long enough for both fades to end. If the second PlayMusic had left music0's earlier fade-out
  // pending, music0 would be stopped by now.
  Advance(2000);
  EXPECT_TRUE(m_pMusic0->IsPlaying());
  EXPECT_EQ(Volume(m_pMusic0), 1.0f);
  EXPECT_FALSE(m_pMusic1->IsPlaying());
}

TEST_F(MusicTest, MusicVolumeIsAppliedOnce) {
  g_pSoundManager->SetVolume(0.5f, kVolumeMusic);
  PlayMusic("music0");
  Advance(1200);
  EXPECT_EQ(Volume(m_pMusic0), 1.0f);
  // Setting the volume again while the music plays must leave the channel's own volume at 1.0, or
  // the setting would count twice in the mix.
  g_pSoundManager->SetVolume(0.5f, kVolumeMusic);
  EXPECT_EQ(Volume(m_pMusic0), 1.0f);
  // The fixture's tone peaks at half scale; the music volume halves it once more, not twice.
  std::vector<std::int16_t> v(4410 * 2);
  // Mixing by hand gives the real output level: half scale is about 16384, halved once 8192.
  // Applied twice it would be about 4096, far outside the tolerance of 800.
  Mixer().Mix(v.data(), 4410);
  EXPECT_NEAR(Peak(v), 8192, 800);
}

TEST_F(MusicTest, FadeOutMusicStopsEverything) {
  PlayMusic("music0");
  Advance(200);
  PlayMusic("music1");
  // By now music0 is already fading out because of the switch and music1 has only just started, so
  // the call has to cope with both states.
  FadeOutMusic();
  EXPECT_TRUE(m_pMusic0->IsFadingOut());
  EXPECT_TRUE(m_pMusic1->IsFadingOut());
  Advance(1100);
  EXPECT_FALSE(m_pMusic0->IsPlaying());
  EXPECT_FALSE(m_pMusic1->IsPlaying());
}

TEST_F(MusicTest, MusicStartedWhilePausedStartsAndTheOutputStaysPaused) {
  g_pSoundManager->SetPaused(true);
  PlayMusic("music0");
  EXPECT_TRUE(m_pMusic0->IsPlaying());
  EXPECT_TRUE(g_pSoundManager->IsPaused());
  EXPECT_FALSE(m_pDevice->IsRunning());
  g_pSoundManager->SetPaused(false);
  Advance(100);
  // Exactly a tenth of a second of frames: the music's position starts to move only once the
  // output runs again.
  EXPECT_EQ(Mixer().GetPosition(m_pMusic0->GetChannel()), kOutputRate / 10);
}

TEST_F(MusicTest, UnknownMusicReachesThePlaceholder) {
  PlayMusic("music9");
  // The log names 'unnamed' and not 'music9', because a failed lookup gives index 0, the
  // placeholder. It has no channel, so its operations return false.
  EXPECT_EQ(m_Log.Count("cMusic: Play: invalid music 'unnamed'"), 1);
  EXPECT_FALSE(g_pSoundManager->GetMusics()[0]->IsPlaying());
  EXPECT_FALSE(g_pSoundManager->GetMusics()[0]->Fade(1.0f, true));
  EXPECT_FALSE(g_pSoundManager->GetMusics()[0]->SetVolume(0.5f));
}

TEST_F(MusicTest, TrackerMusicStartsAtTheOrderOfItsOffset) {
  g_pSoundManager->AddMusicBuffer("theme", Mixer().LoadMusic(MakeModule(3)));
  // The module has orders 0 to 2. The offset 0x7FFF0002 must start at order 2, the value of its
  // low 16 bits, while offset 9 lies beyond the last order and makes Play fail.
  cMusic* pFromTwo = g_pSoundManager->AddMusic("theme2", "theme", 0x7FFF0002, 100);
  cMusic* pBeyond = g_pSoundManager->AddMusic("theme9", "theme", 9);
  ASSERT_NE(pFromTwo->GetChannel(), 0u);
  EXPECT_EQ(pFromTwo->GetLength(), 100);
  EXPECT_TRUE(pFromTwo->Play());
  EXPECT_EQ(Mixer().GetOrder(pFromTwo->GetChannel()), 2);
  EXPECT_FALSE(pBeyond->Play());
  // One line for two Play calls: only the failed positioning of pBeyond is logged.
  EXPECT_EQ(m_Log.Count("cMusic: Play: BASS_ChannelSetPosition"), 1);
}

}  // namespace
