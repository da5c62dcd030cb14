// The SDL audio backend: the mixed output recorded by SDL's disk driver, and the sound manager
// running on SDL's dummy driver in real time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../../unit/sound/SoundTestSupport.h"
#include "engine/sound/Music.h"
#include "engine/sound/sdl/SdlAudioDevice.h"
#include "tests/support/Patience.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace sound_test;

constexpr int kPlayMilliseconds = 600;  // of output the tests let the device make
// Longest the audio thread may take to come round on a loaded machine.
constexpr std::chrono::milliseconds kAudioTimeout = qel::test::Patience(std::chrono::minutes(1));

// The recorded 16-bit frames without the silence written while the output was paused.
std::vector<std::int16_t> ReadRaw(const std::string& sPath) {
  std::ifstream in(sPath, std::ios::binary);
  const std::vector<char> vBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> v(vBytes.size() / 4 * 2);
  std::memcpy(v.data(), vBytes.data(), v.size() * 2);
  const auto itFirst = std::find_if(v.begin(), v.end(), [](std::int16_t i) { return i != 0; });
  const auto itLast = std::find_if(v.rbegin(), v.rend(), [](std::int16_t i) { return i != 0; }).base();
  if (itFirst >= itLast) return {};
  const auto iFrom = (itFirst - v.begin()) / 2 * 2;
  return std::vector<std::int16_t>(v.begin() + iFrom, v.begin() + (itLast - v.begin() + 1) / 2 * 2);
}

TEST(SdlAudioDeviceTest, DiskDriverRecordsTheOggToneUnclippedAndInTune) {
  const qel::test::cTempFolder temp;
  const std::string sFile = temp / "sdl_disk_audio.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", sFile.c_str(), 1);
  {
    cMixer mixer;
    cSdlAudioDevice device;
    ASSERT_EQ(device.Open(&mixer), kAudioOk);
    ASSERT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    const tAudioHandle h = mixer.CreateStream(ReadFixture("tone_22050_mono.ogg"));
    mixer.SetLoop(h, true);
    mixer.Play(h, true);
    // The driver writes at the pace of a sound card, or slower when the machine is busy.
    const auto Written = [&] {
      std::error_code error;
      const std::uintmax_t uSize = std::filesystem::file_size(sFile, error);
      return error ? std::uintmax_t{0} : uSize;
    };
    const std::uintmax_t uBefore = Written();
    ASSERT_TRUE(device.Start());
    const std::uintmax_t uPlayed =
        std::uintmax_t{kOutputRate} * 4 * kPlayMilliseconds / 1000;  // 16-bit stereo
    EXPECT_TRUE(qel::test::WaitUntil([&] { return Written() >= uBefore + uPlayed; }, kAudioTimeout));
    device.Close();
  }
  const std::vector<std::int16_t> v = ReadRaw(sFile);
  ASSERT_GT(v.size(), 4096u);
  EXPECT_GT(Peak(v), 32767 * 4 / 10);
  EXPECT_LT(Peak(v), 32767 * 6 / 10);
  int iCrossings = 0;
  for (size_t i = 2; i < v.size(); i += 2)
    if ((v[i - 2] < 0) != (v[i] < 0)) ++iCrossings;
  const double dSeconds = static_cast<double>(v.size() / 2) / kOutputRate;
  EXPECT_NEAR(iCrossings / dSeconds, 2 * 440, 20);
}

TEST(SdlAudioDeviceTest, SoundManagerRunsOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SetAudioDeviceFactory(&CreateSdlAudioDevice);
  cCapturingLog log;
  ASSERT_TRUE(CreateSoundManager());
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  cMixer& mixer = *g_pSoundManager->GetMixer();
  const tAudioBytes pBytes = ReadFixture("tone_44100_stereo.ogg");
  g_pSoundManager->AddStreamBuffer("music0", mixer.CreateStream(pBytes), pBytes);
  const cMusic& music = *g_pSoundManager->AddStreamMusic("music0");
  PlayMusic("music0");
  // The fade in runs on the audio thread's clock.
  EXPECT_TRUE(qel::test::WaitUntil(
      [&] { return mixer.GetPosition(music.GetChannel()) > 0 && mixer.GetVolume(music.GetChannel()) > 0.0f; },
      kAudioTimeout));
  EXPECT_TRUE(music.IsPlaying());

  g_pSoundManager->SetPaused(true);
  SDL_Delay(100);  // a callback under way when pausing may still finish
  const std::int64_t iPaused = mixer.GetPosition(music.GetChannel());
  SDL_Delay(200);
  EXPECT_EQ(mixer.GetPosition(music.GetChannel()), iPaused);
  g_pSoundManager->SetPaused(false);
  EXPECT_TRUE(
      qel::test::WaitUntil([&] { return mixer.GetPosition(music.GetChannel()) != iPaused; }, kAudioTimeout));

  EXPECT_TRUE(DestroySoundManager());
  SetAudioDeviceFactory(nullptr);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
