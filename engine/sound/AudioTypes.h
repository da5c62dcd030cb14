#pragma once
// Handles, states and limits shared by the mixer, its sources and the sound manager.
#include <cstdint>
#include <memory>
#include <vector>

namespace qel {

// A file's bytes in memory, shared by the loader and the decoder that reads them while playing.
using tAudioBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// A loaded sample, a sample's playback channel, a tracker music or a stream; 0 is no handle.
using tAudioHandle = std::uint32_t;

inline constexpr int kOutputRate = 44100;       // output frames per second
inline constexpr int kOutputChannels = 2;       // interleaved stereo everywhere in the mixer
inline constexpr int kMaxGlobalVolume = 10000;  // global volumes run 0..10000
inline constexpr int kMinSamplePlaybacks = 1;   // a sample plays on at least one channel
inline constexpr int kMaxSamplePlaybacks = 20;  // and on at most this many at once
inline constexpr int kBytesPerOutputFrame = 4;  // 16-bit stereo, the unit of reported lengths
inline constexpr float kSlideStops = -1.0f;     // slide target that stops the channel at its end
inline constexpr int kMillisecondsPerSecond = 1000;
inline constexpr float kFullVolume = 1.0f;  // a channel's own volume at most; fades in rise to it

enum tChannelState : int {
  kChannelStopped = 0,  // never played, ended, stopped or not a channel
  kChannelPlaying = 1,  // playing, also while its volume slides
  kChannelPaused = 2,
};

// The three global volumes; each scales one kind of channel.
enum tGlobalVolume : int {
  kGlobalVolumeSamples = 0,
  kGlobalVolumeStreams = 1,
  kGlobalVolumeMusic = 2,
  kGlobalVolumeCount = 3,
};

// Result codes of opening the output.
enum tAudioResult : int {
  kAudioOk = 0,
  kAudioAlreadyOpen = 1,  // the output is open already
  kAudioNoDevice = 2,     // the backend has no usable output device
};

}  // namespace qel
