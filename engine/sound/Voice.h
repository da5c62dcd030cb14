#pragma once
// One playback channel of the mixer: a source with its play state, loop flag, volume and volume slide.
#include <cstdint>
#include <memory>

#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioTypes.h"

namespace qel {

class cVoice {
 public:
  // eGroup names the global volume that scales the channel; hSample the sample it plays, or 0.
  cVoice(std::unique_ptr<cAudioSource> pSource, tGlobalVolume eGroup, tAudioHandle hSample);

  // Starts or resumes; with bRestart, or after the channel ended or was stopped, from the start.
  void Play(bool bRestart);
  void Stop();
  bool Pause();  // false when the channel is not playing
  tChannelState GetState() const { return m_eState; }

  void SetLoop(bool bLoop) {
    m_bLoop = bLoop;
    m_pSource->SetLoop(bLoop);
  }
  bool IsLooping() const { return m_bLoop; }

  // 0..1; ends a slide in progress. False for a volume out of range.
  bool SetVolume(float fVolume);
  float GetVolume() const { return m_fVolume; }
  // From the current volume to fTarget (0..1, or kSlideStops) over iFrames output frames.
  bool SlideVolume(float fTarget, std::int64_t iFrames);
  bool IsStopping() const { return m_iSlideLeft > 0 && m_bSlideStops; }

  bool SetOrder(int iOrder);
  int GetOrder() const { return m_pSource->GetOrder(); }
  std::int64_t GetPosition() const { return m_iPosition; }  // frames since the start
  std::int64_t GetLengthFrames() const { return m_pSource->GetLengthFrames(); }
  tGlobalVolume GetGroup() const { return m_eGroup; }
  tAudioHandle GetSample() const { return m_hSample; }

  // Adds up to iFrames frames of output, scaled by fGain, to pMix; pScratch holds iFrames frames.
  void Render(float* pMix, int iFrames, float fGain, float* pScratch);

 private:
  // Adds iFrames frames of pIn to pMix at the sliding volume; the frames used before a slide stopped it.
  int Accumulate(float* pMix, const float* pIn, int iFrames, float fGain);
  void EndSlide();

  std::unique_ptr<cAudioSource> m_pSource;
  tGlobalVolume m_eGroup;
  tAudioHandle m_hSample;
  tChannelState m_eState = kChannelStopped;
  bool m_bRewindOnPlay = false;  // ended or stopped: the next play starts from the beginning
  bool m_bLoop = false;
  float m_fVolume = 1.0f;
  float m_fSlideTarget = 0.0f;
  float m_fSlideStep = 0.0f;  // volume change per frame
  std::int64_t m_iSlideLeft = 0;
  bool m_bSlideStops = false;
  std::int64_t m_iPosition = 0;
};

}  // namespace qel
