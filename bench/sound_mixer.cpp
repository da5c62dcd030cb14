// The cost of one audio callback's mix on a busy level (many sample playbacks, a cross-fade
// between two streams, tracker music), and proof that mixing does not allocate.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/sound/Mixer.h"

namespace {

constexpr int kCallbackFrames = 1024;  // frames the SDL backend asks for at a time
constexpr int kSamplePlaybacks = 16;   // sounds playing at once
constexpr int kSampleFrames = 44100;   // one second of sample
constexpr const char* kStreamFile = QEL_TEST_DATA "/sound/tone_44100_stereo.ogg";

qel::tAudioBytes ReadFile(const char* pPath) {
  std::ifstream in(pPath, std::ios::binary);
  return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                           std::istreambuf_iterator<char>());
}

// A 16-bit mono wave file of a sine tone.
qel::tAudioBytes MakeWave() {
  std::vector<std::uint8_t> v = {'R',  'I',  'F', 'F', 0, 0, 0,  0, 'W', 'A', 'V',  'E',  'f', 'm',
                                 't',  ' ',  16,  0,   0, 0, 1,  0, 1,   0,   0x44, 0xAC, 0,   0,
                                 0x88, 0x58, 1,   0,   2, 0, 16, 0, 'd', 'a', 't',  'a'};
  const std::uint32_t uData = kSampleFrames * 2;
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(uData >> (8 * i)));
  for (int i = 0; i < kSampleFrames; ++i) {
    const auto iValue = static_cast<std::int16_t>(8000.0 * std::sin(i * 0.05));
    v.push_back(static_cast<std::uint8_t>(iValue & 0xFF));
    v.push_back(static_cast<std::uint8_t>((iValue >> 8) & 0xFF));
  }
  return std::make_shared<const std::vector<std::uint8_t>>(std::move(v));
}

void BM_MixCallback(benchmark::State& state) {
  qel::cMixer mixer;
  const qel::tAudioHandle hSample = mixer.LoadSample(MakeWave(), kSamplePlaybacks);
  for (int i = 0; i < kSamplePlaybacks; ++i) {
    const qel::tAudioHandle h = mixer.GetSampleChannel(hSample);
    mixer.SetLoop(h, true);
    mixer.Play(h, true);
  }
  const qel::tAudioBytes pStream = ReadFile(kStreamFile);
  const qel::tAudioHandle hStreams[] = {mixer.CreateStream(pStream), mixer.CreateStream(pStream)};
  if (!hSample || !hStreams[0] || !hStreams[1]) {
    state.SkipWithError("the sample or the stream did not load");
    return;
  }
  for (qel::tAudioHandle h : hStreams) {
    mixer.SetLoop(h, true);
    mixer.Play(h, true);
    mixer.SlideVolume(h, 0.5f, 3600000);  // a slide under way all the time
  }
  std::vector<std::int16_t> vOut(kCallbackFrames * qel::kOutputChannels);
  {
    cAllocationCounter counter(state);
    for (auto _ : state) {
      mixer.Mix(vOut.data(), kCallbackFrames);
      benchmark::DoNotOptimize(vOut.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kCallbackFrames);
}
BENCHMARK(BM_MixCallback);

}  // namespace

BENCHMARK_MAIN();
