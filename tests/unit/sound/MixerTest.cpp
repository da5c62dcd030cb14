// The mixer pulled directly: channels, slides, sample overrides, volumes, clipping and decoding.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SoundTestSupport.h"
#include "engine/sound/Mixer.h"

namespace {

using namespace sound_test;

// Integer division: at a rate of 44100 this would be 44, making a test millisecond slightly short.
constexpr int kFramesPerMs = kOutputRate / 1000;

// Mixes iMilliseconds of 16-bit output.
std::vector<std::int16_t> MixMs(cMixer& mixer, int iMilliseconds) {
  // Each frame holds a left and a right sample, so the buffer has two values per frame, while Mix
  // is given the number of frames. Mixing is what moves time on in these tests: positions and
  // slides advance only by it.
  std::vector<std::int16_t> v(static_cast<size_t>(iMilliseconds) * kFramesPerMs * 2);
  mixer.Mix(v.data(), static_cast<int>(v.size() / 2));
  return v;
}

// Sign changes of the left channel: twice the tone's frequency per second.
int ZeroCrossings(const std::vector<std::int16_t>& v) {
  int iCount = 0;
  // Steps by two to stay on the left channel, starting at the second frame because each is
  // compared with the one before. Zero counts as positive.
  for (size_t i = 2; i < v.size(); i += 2)
    if ((v[i - 2] < 0) != (v[i] < 0)) ++iCount;
  return iCount;
}

TEST(MixerTest, GlobalVolumesReadBackAndRefuseOutOfRange) {
  cMixer mixer;
  struct {
    int iValue;
    bool bAccepted;
    int iReadBack;
  } const kCases[] = {
      {0, true, 0}, {5000, true, 5000}, {10000, true, 10000}, {-1, false, 10000}, {10001, false, 10000}};
  for (const auto& c : kCases) {
    for (tGlobalVolume e : {kGlobalVolumeSamples, kGlobalVolumeStreams, kGlobalVolumeMusic}) {
      // Starting from full volume shows that a refused value leaves the earlier one in place.
      ASSERT_TRUE(mixer.SetGlobalVolume(e, 10000));
      EXPECT_EQ(mixer.SetGlobalVolume(e, c.iValue), c.bAccepted) << c.iValue;
      EXPECT_EQ(mixer.GetGlobalVolume(e), c.iReadBack) << c.iValue;
    }
  }
}

TEST(MixerTest, SlideToStopEndsTheChannelAtItsEnd) {
  cMixer mixer;
  const tAudioHandle h = mixer.GetSampleChannel(mixer.LoadSample(MakeWave(kOutputRate), 1));
  // Looping rules out the sample's own end as the reason for the stop.
  mixer.SetLoop(h, true);
  mixer.Play(h, true);
  ASSERT_TRUE(mixer.SlideVolume(h, kSlideStops, 100));
  MixMs(mixer, 50);
  EXPECT_EQ(mixer.GetState(h), kChannelPlaying);  // a sliding channel counts as playing
  EXPECT_TRUE(mixer.IsStopping(h));
  EXPECT_NEAR(mixer.GetVolume(h), 0.5f, 0.01f);
  // 110 ms in total, just past the end of the 100 ms slide.
  MixMs(mixer, 60);
  EXPECT_EQ(mixer.GetState(h), kChannelStopped);
  EXPECT_FALSE(mixer.IsStopping(h));
}

TEST(MixerTest, SlideToZeroKeepsTheChannelPlayingSilently) {
  cMixer mixer;
  const tAudioHandle h = mixer.GetSampleChannel(mixer.LoadSample(MakeWave(kOutputRate), 1));
  mixer.SetLoop(h, true);
  mixer.Play(h, true);
  // An ordinary target of zero only silences the channel. It takes kSlideStops to end it.
  ASSERT_TRUE(mixer.SlideVolume(h, 0.0f, 100));
  EXPECT_FALSE(mixer.IsStopping(h));
  MixMs(mixer, 150);
  EXPECT_EQ(mixer.GetState(h), kChannelPlaying);
  EXPECT_EQ(mixer.GetVolume(h), 0.0f);
  EXPECT_EQ(Peak(MixMs(mixer, 20)), 0);
}

TEST(MixerTest, SlideOutOfRangeIsRefused) {
  cMixer mixer;
  const tAudioHandle h = mixer.GetSampleChannel(mixer.LoadSample(MakeWave(100), 1));
  EXPECT_FALSE(mixer.SlideVolume(h, 1.5f, 100));
  EXPECT_FALSE(mixer.SlideVolume(h, -0.5f, 100));
  EXPECT_FALSE(mixer.SetVolume(h, 2.0f));
  // Handle 0 stands for no channel, so even a valid volume is refused.
  EXPECT_FALSE(mixer.SlideVolume(0, 0.5f, 100));
}

TEST(MixerTest, SampleBeyondItsMaximumOverridesThePlaybackFurthestAlong) {
  cMixer mixer;
  const tAudioHandle hSample = mixer.LoadSample(MakeWave(kOutputRate), 2);
  const tAudioHandle hFirst = mixer.GetSampleChannel(hSample);
  mixer.Play(hFirst, false);
  MixMs(mixer, 30);
  const tAudioHandle hSecond = mixer.GetSampleChannel(hSample);
  mixer.Play(hSecond, false);
  MixMs(mixer, 10);

  // Both permitted playbacks are busy, the first at 40 ms and the second at 10 ms, so the first
  // gives way. The caller gets a new handle, and the old one stops working instead of controlling
  // the new playback.
  const tAudioHandle hThird = mixer.GetSampleChannel(hSample);
  ASSERT_NE(hThird, 0u);
  EXPECT_NE(hThird, hFirst);
  EXPECT_EQ(mixer.GetPosition(hFirst), -1);  // taken over: its handle is gone
  EXPECT_FALSE(mixer.Play(hFirst, false));
  EXPECT_EQ(mixer.GetState(hSecond), kChannelPlaying);
  EXPECT_EQ(mixer.GetPosition(hSecond), 10 * kFramesPerMs);
  EXPECT_EQ(mixer.GetPosition(hThird), 0);
}

TEST(MixerTest, SampleChannelThatDoesNotPlayIsTakenBeforeAnOverride) {
  cMixer mixer;
  const tAudioHandle hSample = mixer.LoadSample(MakeWave(kOutputRate), 2);
  const tAudioHandle hPlaying = mixer.GetSampleChannel(hSample);
  const tAudioHandle hIdle = mixer.GetSampleChannel(hSample);
  mixer.Play(hPlaying, false);
  MixMs(mixer, 10);
  // The returned handle is not needed, only the effect. The channel that never played gives way,
  // though the playing one is further along.
  mixer.GetSampleChannel(hSample);
  EXPECT_EQ(mixer.GetState(hPlaying), kChannelPlaying);
  EXPECT_EQ(mixer.GetPosition(hIdle), -1);
}

TEST(MixerTest, PauseKeepsThePosition) {
  cMixer mixer;
  const tAudioHandle h = mixer.GetSampleChannel(mixer.LoadSample(MakeWave(kOutputRate), 1));
  mixer.Play(h, false);
  MixMs(mixer, 100);
  ASSERT_TRUE(mixer.Pause(h));
  EXPECT_EQ(mixer.GetState(h), kChannelPaused);
  const std::int64_t iPosition = mixer.GetPosition(h);
  EXPECT_EQ(iPosition, 100 * kFramesPerMs);
  // Mixing continues while the channel is paused and must not move it.
  MixMs(mixer, 100);
  EXPECT_EQ(mixer.GetPosition(h), iPosition);
  mixer.Play(h, false);  // resumes where it paused
  MixMs(mixer, 10);
  EXPECT_EQ(mixer.GetPosition(h), iPosition + 10 * kFramesPerMs);
  mixer.Play(h, true);  // restarts
  EXPECT_EQ(mixer.GetPosition(h), 0);
}

TEST(MixerTest, SampleEndsAndPlaysAgainFromTheStart) {
  cMixer mixer;
  const tAudioHandle h = mixer.GetSampleChannel(mixer.LoadSample(MakeWave(10 * kFramesPerMs), 1));
  mixer.Play(h, false);
  MixMs(mixer, 20);
  EXPECT_EQ(mixer.GetState(h), kChannelStopped);
  // Even without a restart, a sample that has ended begins at 0 and does not resume at its end.
  mixer.Play(h, false);
  EXPECT_EQ(mixer.GetPosition(h), 0);
  EXPECT_GT(Peak(MixMs(mixer, 5)), 0);
}

TEST(MixerTest, LoopedSampleGoesOnPastItsEnd) {
  cMixer mixer;
  const tAudioHandle h = mixer.GetSampleChannel(mixer.LoadSample(MakeWave(10 * kFramesPerMs), 1));
  mixer.SetLoop(h, true);
  mixer.Play(h, false);
  EXPECT_GT(Peak(MixMs(mixer, 35)), 0);
  EXPECT_EQ(mixer.GetState(h), kChannelPlaying);
  // 35 ms of a 10 ms sample is three full rounds and 5 ms of the fourth.
  EXPECT_EQ(mixer.GetPosition(h), 5 * kFramesPerMs);
}

TEST(MixerTest, GlobalVolumeScalesOnlyItsOwnKind) {
  cMixer mixer;
  const tAudioHandle h = mixer.GetSampleChannel(mixer.LoadSample(MakeWave(kOutputRate, 0.5f), 1));
  mixer.Play(h, false);
  mixer.SetGlobalVolume(kGlobalVolumeStreams, 0);
  mixer.SetGlobalVolume(kGlobalVolumeMusic, 0);
  // Half of 32767 is 16383, and the silenced stream and music volumes must not touch it. Setting
  // the sample volume to 5000 of 10000 halves this to 8191, and a channel volume of 0.5 halves it
  // again to 4095. The tolerance of 2 leaves room for rounding.
  EXPECT_NEAR(Peak(MixMs(mixer, 10)), 16383, 2);
  mixer.SetGlobalVolume(kGlobalVolumeSamples, 5000);
  EXPECT_NEAR(Peak(MixMs(mixer, 10)), 8191, 2);
  mixer.SetVolume(h, 0.5f);  // the channel volume multiplies in
  EXPECT_NEAR(Peak(MixMs(mixer, 10)), 4095, 2);
}

TEST(MixerTest, LoudSumIsClippedNotWrapped) {
  cMixer mixer;
  // Three playbacks at 0.9 add up to 2.7, far beyond full scale, where 16-bit values would wrap
  // without clipping.
  const tAudioHandle hSample = mixer.LoadSample(MakeWave(kOutputRate, 0.9f), 3);
  for (int i = 0; i < 3; ++i) mixer.Play(mixer.GetSampleChannel(hSample), false);
  const std::vector<std::int16_t> v = MixMs(mixer, 10);
  EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](std::int16_t i) { return i == 32767; }));
  // The float output has the same limit, at 1.0.
  std::vector<float> vFloat(100 * 2);
  mixer.Mix(vFloat.data(), 100);
  EXPECT_TRUE(std::all_of(vFloat.begin(), vFloat.end(), [](float f) { return f == 1.0f; }));
}

// The fixtures hold a 440 Hz tone at half amplitude; mixed, it is audible, unclipped and in tune.
TEST(MixerTest, OggStreamMixesToTheToneItHolds) {
  // The two files differ in sample rate and channel count, yet must come out alike.
  for (const char* pName : {"tone_44100_stereo.ogg", "tone_22050_mono.ogg"}) {
    SCOPED_TRACE(pName);
    cMixer mixer;
    const tAudioHandle h = mixer.CreateStream(ReadFixture(pName));
    ASSERT_NE(h, 0u);
    ASSERT_TRUE(mixer.Play(h, true));
    const std::vector<std::int16_t> v = MixMs(mixer, 400);
    EXPECT_GT(Peak(v), 32767 * 4 / 10);
    EXPECT_LT(Peak(v), 32767 * 6 / 10);
    // 440 Hz for 0.4 s crosses zero 2 * 440 * 0.4 = 352 times. A file at half the output rate
    // played without conversion would give about twice as many.
    EXPECT_NEAR(ZeroCrossings(v), 2 * 440 * 4 / 10, 4);
    for (size_t i = 0; i < v.size(); i += 2) ASSERT_EQ(v[i], v[i + 1]) << "left and right differ at " << i;
  }
}

TEST(MixerTest, StreamsPlayAtOnceForCrossFades) {
  cMixer mixer;
  const tAudioBytes pBytes = ReadFixture("tone_44100_stereo.ogg");
  const tAudioHandle hOut = mixer.CreateStream(pBytes);
  // Both streams share the same bytes but keep their own state and volume.
  const tAudioHandle hIn = mixer.CreateStream(pBytes);
  mixer.Play(hOut, true);
  MixMs(mixer, 100);
  mixer.Play(hIn, true);
  mixer.SlideVolume(hOut, kSlideStops, 100);
  // A slide starts from the current volume, so the incoming stream is silenced first.
  mixer.SetVolume(hIn, 0.0f);
  mixer.SlideVolume(hIn, 1.0f, 100);
  MixMs(mixer, 50);
  EXPECT_EQ(mixer.GetState(hOut), kChannelPlaying);
  EXPECT_EQ(mixer.GetState(hIn), kChannelPlaying);
  // Now 110 ms into both slides: the outgoing stream has stopped and the incoming one is at full
  // volume.
  MixMs(mixer, 60);
  EXPECT_EQ(mixer.GetState(hOut), kChannelStopped);
  EXPECT_EQ(mixer.GetVolume(hIn), 1.0f);
}

TEST(MixerTest, StreamEndsUnlessLooped) {
  cMixer mixer;
  const tAudioBytes pBytes = ReadFixture("tone_44100_stereo.ogg");  // half a second
  const tAudioHandle hOnce = mixer.CreateStream(pBytes);
  const tAudioHandle hLooped = mixer.CreateStream(pBytes);
  // The length is in bytes of output, not frames or milliseconds; one frame of difference is
  // allowed.
  EXPECT_NEAR(mixer.GetLength(hOnce), kOutputRate / 2 * kBytesPerOutputFrame, kBytesPerOutputFrame);
  mixer.SetLoop(hLooped, true);
  mixer.Play(hOnce, true);
  mixer.Play(hLooped, true);
  const std::vector<std::int16_t> v = MixMs(mixer, 1200);
  EXPECT_EQ(mixer.GetState(hOnce), kChannelStopped);
  EXPECT_EQ(mixer.GetState(hLooped), kChannelPlaying);
  // 440 Hz for 1.2 s gives 1056 crossings. Half a second holds exactly 220 cycles, so the loop
  // joins smoothly, and a gap would lose crossings.
  EXPECT_NEAR(ZeroCrossings(v), 2 * 440 * 12 / 10, 12);  // no gap at the loop's seams
}

TEST(MixerTest, TrackerMusicStartsAtTheOrderGiven) {
  cMixer mixer;
  const tAudioHandle h = mixer.LoadMusic(MakeModule(3));
  ASSERT_NE(h, 0u);
  EXPECT_GT(mixer.GetLength(h), 0);
  // Orders count from 0, so a module with three accepts 2 and refuses 3.
  EXPECT_TRUE(mixer.SetOrder(h, 2));
  EXPECT_FALSE(mixer.SetOrder(h, 3));
  // Plays without a restart, so that it begins at the order just set.
  mixer.Play(h, false);
  const std::vector<std::int16_t> v = MixMs(mixer, 200);
  EXPECT_EQ(mixer.GetOrder(h), 2);
  EXPECT_GT(Peak(v), 1000);
  EXPECT_TRUE(mixer.SetOrder(h, 1));
  // The new order reads back at once, before anything more is mixed.
  EXPECT_EQ(mixer.GetOrder(h), 1);
  EXPECT_EQ(mixer.GetOrder(0), -1);
}

TEST(MixerTest, TrackerMusicEndsUnlessLooped) {
  cMixer mixer;
  const tAudioBytes pModule = MakeModule(1, 2);  // a quarter of a second
  const tAudioHandle hOnce = mixer.LoadMusic(pModule);
  const tAudioHandle hLooped = mixer.LoadMusic(pModule);
  mixer.SetLoop(hLooped, true);
  mixer.Play(hOnce, true);
  mixer.Play(hLooped, true);
  // About four times the module's length, so the looped one must have started over several times.
  MixMs(mixer, 1000);
  EXPECT_EQ(mixer.GetState(hOnce), kChannelStopped);
  EXPECT_EQ(mixer.GetState(hLooped), kChannelPlaying);
  EXPECT_GT(Peak(MixMs(mixer, 100)), 1000);
}

TEST(MixerTest, BytesThatAreNoSoundFileAreRefused) {
  cMixer mixer;
  const auto pJunk = std::make_shared<const std::vector<std::uint8_t>>(300, 0x5A);
  const auto pEmpty = std::make_shared<const std::vector<std::uint8_t>>();
  // Bytes of no known format, an empty buffer and a null pointer all give handle 0.
  for (const tAudioBytes& p : {pJunk, pEmpty, tAudioBytes()}) {
    EXPECT_EQ(mixer.LoadSample(p, 1), 0u);
    EXPECT_EQ(mixer.LoadMusic(p), 0u);
    EXPECT_EQ(mixer.CreateStream(p), 0u);
  }
  // A valid sound file is still refused as music when it is not a tracker module.
  EXPECT_EQ(mixer.LoadMusic(ReadFixture("tone_44100_stereo.ogg")), 0u);
  // The maximum number of playbacks must be at least 1, and 21 is already too many.
  EXPECT_EQ(mixer.LoadSample(MakeWave(10), 0), 0u);
  EXPECT_EQ(mixer.LoadSample(MakeWave(10), 21), 0u);
}

TEST(MixerTest, FreeingASampleTakesItsChannels) {
  cMixer mixer;
  const tAudioHandle hSample = mixer.LoadSample(MakeWave(kOutputRate), 1);
  const tAudioHandle hChannel = mixer.GetSampleChannel(hSample);
  mixer.Play(hChannel, false);
  EXPECT_FALSE(mixer.Free(hChannel));  // a sample's channel is not freed alone
  EXPECT_TRUE(mixer.Free(hSample));
  // The handle of a channel that no longer exists reads as stopped, with position -1.
  EXPECT_EQ(mixer.GetState(hChannel), kChannelStopped);
  EXPECT_EQ(mixer.GetPosition(hChannel), -1);
  EXPECT_EQ(mixer.GetSampleChannel(hSample), 0u);
  EXPECT_EQ(Peak(MixMs(mixer, 5)), 0);
}

}  // namespace
