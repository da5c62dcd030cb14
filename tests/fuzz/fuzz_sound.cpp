// Hands the input bytes to the mixer as a sample, a tracker music and a stream, as the data
// manager's sound loaders do, and mixes what loads.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sound/Mixer.h"

namespace {
constexpr int kMixFrames = 4096;  // output frames mixed from each loaded item
constexpr int kMaxPlaybacks = 2;  // playbacks of the fuzzed sample
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t uSize) {
  const qel::tAudioBytes pBytes = std::make_shared<const std::vector<std::uint8_t>>(pData, pData + uSize);
  qel::cMixer mixer;
  std::vector<float> vOut(kMixFrames * qel::kOutputChannels);
  if (const qel::tAudioHandle h = mixer.LoadSample(pBytes, kMaxPlaybacks))
    mixer.Play(mixer.GetSampleChannel(h), true);
  if (const qel::tAudioHandle h = mixer.LoadMusic(pBytes)) mixer.Play(h, true);
  if (const qel::tAudioHandle h = mixer.CreateStream(pBytes)) {
    mixer.SetLoop(h, true);
    mixer.Play(h, true);
  }
  mixer.Mix(vOut.data(), kMixFrames);
  return 0;
}
