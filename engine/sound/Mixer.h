#pragma once
// The engine's mixer: loaded samples, tracker music and streams, their playback channels and the
// three global volumes, mixed into stereo output. The game thread calls the operations; the output
// backend calls Mix from its own thread. One lock guards all of it; Mix never calls game code.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/sound/AudioTypes.h"
#include "engine/sound/PcmSource.h"
#include "engine/sound/Voice.h"

namespace qel {

class cMixer {
 public:
  explicit cMixer(int iRate = kOutputRate);
  virtual ~cMixer();

  int GetRate() const { return m_iRate; }

  // Loading: each gives 0 when the bytes cannot be decoded.
  // A sample plays on up to iMaxPlaybacks (1..20) channels at once.
  tAudioHandle LoadSample(const tAudioBytes& pBytes, int iMaxPlaybacks);
  // A sample decoded beforehand at the mixer's rate (DecodeSample), on any thread; 0 without frames.
  tAudioHandle AddSample(std::shared_ptr<const cPcmData> pData, int iMaxPlaybacks);
  tAudioHandle LoadMusic(const tAudioBytes& pBytes);
  // The stream decodes from the bytes while it plays and keeps them alive until it is freed.
  tAudioHandle CreateStream(const tAudioBytes& pBytes);
  // Frees a sample with all its channels, a music or a stream.
  bool Free(tAudioHandle hHandle);

  // A channel on the sample: a new one while fewer than its maximum exist, else one that does not
  // play, else the one that has played furthest, which stops and whose handle becomes invalid.
  tAudioHandle GetSampleChannel(tAudioHandle hSample);
  // Length as 16-bit stereo output bytes at the mixer's rate; -1 for an unknown handle.
  std::int64_t GetLength(tAudioHandle hHandle) const;

  // Channels: sample channels, music and streams.
  bool Play(tAudioHandle hChannel, bool bRestart);
  bool Stop(tAudioHandle hChannel);
  bool Pause(tAudioHandle hChannel);
  tChannelState GetState(tAudioHandle hChannel) const;
  bool SetLoop(tAudioHandle hChannel, bool bLoop);
  bool IsLooping(tAudioHandle hChannel) const;
  bool SetVolume(tAudioHandle hChannel, float fVolume);
  float GetVolume(tAudioHandle hChannel) const;  // 0 for an unknown handle
  // Slides the volume to fTarget (0..1) over the time given; to kSlideStops it stops the channel at the end.
  bool SlideVolume(tAudioHandle hChannel, float fTarget, std::uint32_t uMilliseconds);
  bool IsStopping(tAudioHandle hChannel) const;  // a slide to kSlideStops is under way
  bool SetOrder(tAudioHandle hMusic, int iOrder);
  int GetOrder(tAudioHandle hMusic) const;                // -1 when no tracker music
  std::int64_t GetPosition(tAudioHandle hChannel) const;  // frames since the start; -1 when unknown

  // 0..10000; other values are refused.
  bool SetGlobalVolume(tGlobalVolume eGroup, int iVolume);
  int GetGlobalVolume(tGlobalVolume eGroup) const;

  // Output: iFrames interleaved stereo frames, clipped to the format's range.
  void Mix(float* pOut, int iFrames);
  void Mix(std::int16_t* pOut, int iFrames);

 private:
  static constexpr int kBlockFrames = 512;  // frames mixed at a time

  struct cSample {
    std::shared_ptr<const cPcmData> m_pData;
    int m_iMaxPlaybacks = 1;
    std::vector<tAudioHandle> m_vChannels;
  };

  tAudioHandle NewHandle();
  tAudioHandle AddVoice(std::unique_ptr<cAudioSource> pSource, tGlobalVolume eGroup, tAudioHandle hSample);
  cVoice* FindVoice(tAudioHandle hChannel);
  const cVoice* FindVoice(tAudioHandle hChannel) const;
  // f applied to the channel under the lock; tFallback for an unknown handle.
  template <typename tResult, typename tFunction>
  tResult OnVoice(tAudioHandle hChannel, tResult tFallback, tFunction f) {
    std::lock_guard lock(m_Mutex);
    cVoice* p = FindVoice(hChannel);
    return p ? f(*p) : tFallback;
  }
  template <typename tResult, typename tFunction>
  tResult OnVoice(tAudioHandle hChannel, tResult tFallback, tFunction f) const {
    std::lock_guard lock(m_Mutex);
    const cVoice* p = FindVoice(hChannel);
    return p ? f(*p) : tFallback;
  }
  void MixBlock(float* pOut, int iFrames);  // with the lock held

  const int m_iRate;
  mutable std::mutex m_Mutex;
  std::map<tAudioHandle, cSample> m_Samples;
  std::map<tAudioHandle, std::unique_ptr<cVoice>> m_Voices;
  tAudioHandle m_hLast = 0;
  std::array<int, kGlobalVolumeCount> m_aGlobalVolumes;
  std::vector<float> m_vScratch;  // one block of a channel's frames
  std::vector<float> m_vBlock;    // one block of float output for the 16-bit mix
};

}  // namespace qel
