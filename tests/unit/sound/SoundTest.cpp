// Sounds on samples: missing names, overrides, loops, fades and the one-off and looped helpers.
#include <gtest/gtest.h>

#include "SoundTestSupport.h"
#include "engine/sound/Sound.h"

namespace {

using namespace sound_test;

using SoundTest = cSoundManagerTest;

TEST_F(SoundTest, UnnamedSoundLogsNothingAndPlaysNothing) {
  Create();
  // Creating the manager logs a line of its own, which would spoil the check for an empty log.
  m_Log.m_vLines.clear();
  cSound sound("unnamed");
  EXPECT_EQ(sound.GetChannel(), 0u);
  EXPECT_FALSE(sound.IsPlaying());
  EXPECT_TRUE(m_Log.m_vLines.empty());
}

TEST_F(SoundTest, MissingSoundLogsOnceAtCreationAndOnceAtPlay) {
  Create();
  cSound sound("ghost");
  EXPECT_EQ(m_Log.Count("cSound: constructor: sound buffer not found 'ghost'"), 1);
  EXPECT_FALSE(sound.Play(false));
  EXPECT_FALSE(sound.Play(true));
  // Two failed calls of Play give one line, so a sound tried again and again doesn't fill the log.
  EXPECT_EQ(m_Log.Count("cSound: Play: invalid sound (id = 0)"), 1);
  PlaySoundOnce("ghost");
  // PlaySoundOnce builds a sound of its own, and its constructor logs the missing name again: the
  // limit is per object, not per name.
  EXPECT_EQ(m_Log.Count("cSound: constructor: sound buffer not found 'ghost'"), 2);
}

TEST_F(SoundTest, PlayingASampleBeyondItsMaximumOverridesTheOneFurthestAlong) {
  Create();
  AddSample("click", 2);
  cSound first("click");
  cSound second("click");
  first.Play(false);
  Advance(30);
  second.Play(false);
  Advance(10);
  // Both channels are in use: the first has played for 40 ms and the second for 10 ms, so the
  // first is furthest along and gives up its channel.
  PlaySoundOnce("click");
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_EQ(Mixer().GetPosition(first.GetChannel()), -1);  // its channel was taken over
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(SoundTest, DeletingALoopedSoundStopsIt) {
  Create();
  AddSample("loop", 2);
  auto pLooped = PlayLoopedSound("loop");
  // The handles are kept because the mixer is asked about them after the sounds are gone.
  const tAudioHandle hLooped = pLooped->GetChannel();
  auto pOnce = std::make_unique<cSound>("loop");
  pOnce->Play(true);
  const tAudioHandle hOnce = pOnce->GetChannel();
  Advance(1500);  // past the sample's end: only the looped one goes on
  EXPECT_EQ(Mixer().GetState(hLooped), kChannelPlaying);
  EXPECT_EQ(Mixer().GetState(hOnce), kChannelStopped);
  // The first playback has ended by now. It is started again so that the sound is really playing
  // when its object is deleted.
  pOnce->Play(true);
  pLooped.reset();
  pOnce.reset();
  EXPECT_EQ(Mixer().GetState(hLooped), kChannelStopped);
  EXPECT_EQ(Mixer().GetState(hOnce), kChannelPlaying);  // a sound played once sounds to its end
}

TEST_F(SoundTest, StopAndDeleteStopsAndForgets) {
  Create();
  AddSample("ambient");
  std::unique_ptr<cSound> pSound = std::make_unique<cSound>("ambient");
  pSound->Play(true);  // not looped: deleting alone would leave it playing
  const tAudioHandle h = pSound->GetChannel();
  // The function takes the pointer itself and leaves it null, which makes the second call below
  // harmless.
  cSound::StopAndDelete(pSound);
  EXPECT_EQ(pSound, nullptr);
  EXPECT_EQ(Mixer().GetState(h), kChannelStopped);
  cSound::StopAndDelete(pSound);  // nothing left to stop
}

TEST_F(SoundTest, FadeInRisesToFullVolumeOnceScaledByTheGlobalVolume) {
  Create();
  AddSample("engine");
  g_pSoundManager->SetVolume(0.5f, kVolumeSamples);
  cSound sound("engine");
  sound.SetLoop();
  // Fading works before playing: the volume drops to 0 at once, so that the sound starts silent
  // instead of with a burst at full volume.
  ASSERT_TRUE(sound.Fade(1.0f, true));
  EXPECT_EQ(sound.GetVolume(), 0.0f);
  sound.Play(true);
  Advance(500);
  EXPECT_NEAR(sound.GetVolume(), 0.5f, 0.01f);
  // 1100 ms in all, past the end of the one-second fade, so the volume can be compared exactly.
  Advance(600);
  EXPECT_EQ(sound.GetVolume(), 1.0f);  // the global 0.5 applies once, in the mixer
}

TEST_F(SoundTest, FadeOutGoesSilentAndPlaysOn) {
  Create();
  AddSample("engine");
  cSound sound("engine");
  sound.SetLoop();
  sound.Play(true);
  ASSERT_TRUE(sound.Fade(0.5f, false));
  // Past the half-second fade. Unlike a music that is faded out, the sound keeps its channel
  // running at volume 0.
  Advance(600);
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_EQ(sound.GetVolume(), 0.0f);
}

TEST_F(SoundTest, OperationsWithoutAChannelFail) {
  Create();
  cSound sound("unnamed");
  EXPECT_FALSE(sound.Fade(1.0f, true));
  EXPECT_FALSE(sound.SetVolume(0.5f));
  EXPECT_EQ(sound.GetVolume(), 0.0f);
  // Gives no result to check; the call only has to return without a channel to work on.
  sound.SetLoop();
}

TEST_F(SoundTest, SoundOutlivingTheManagerIsHarmless) {
  Create();
  AddSample("click");
  auto pSound = PlayLoopedSound("click");
  DestroySoundManager();
  // The sound still holds a channel handle from the destroyed mixer, so Play and IsPlaying must
  // notice that the manager is gone before they use it.
  EXPECT_FALSE(pSound->Play(true));
  EXPECT_FALSE(pSound->IsPlaying());
  // Deleting a looped sound normally stops its channel, and here there is no mixer left to do that
  // with.
  pSound.reset();
}

}  // namespace
