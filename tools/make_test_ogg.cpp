// Writes the Ogg Vorbis test fixtures of tests/data/sound: a sine tone at half amplitude.
// Built with the tools; run from the repository's root:
//   build/dev/tools/make_test_ogg 22050 1 1.0 tests/data/sound/tone_22050_mono.ogg
//   build/dev/tools/make_test_ogg 44100 2 0.5 tests/data/sound/tone_44100_stereo.ogg
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/util/Path.h"
#include "tools/soundgen/OggVorbisEncoder.h"

namespace {

constexpr double kToneHz = 440.0;   // pitch of the tone
constexpr double kAmplitude = 0.5;  // peak of the tone, full scale 1
constexpr int kSerial = 1;          // Ogg stream serial
constexpr double kPi = 3.14159265358979323846;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s rate channels seconds out.ogg\n", argv[0]);
    return 1;
  }
  const int iRate = std::atoi(argv[1]);
  const int iChannels = std::atoi(argv[2]);
  const long iFrames = std::lround(std::atof(argv[3]) * iRate);
  if (iRate <= 0 || iChannels < 1 || iChannels > 2 || iFrames <= 0) return 1;

  std::vector<float> vSamples(static_cast<size_t>(iFrames) * iChannels);
  for (long i = 0; i < iFrames; ++i)
    for (int c = 0; c < iChannels; ++c)
      vSamples[i * iChannels + c] =
          static_cast<float>(kAmplitude * std::sin(2.0 * kPi * kToneHz * i / iRate));
  const std::vector<uint8_t> vOgg = soundgen::EncodeOggVorbis(vSamples, iRate, iChannels, kSerial);
  if (vOgg.empty()) return 1;
  return qel::cDataManager::WriteBuffer(vOgg, qel::cPath(argv[4]), false) == qel::kReadDone ? 0 : 1;
}
