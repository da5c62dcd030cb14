/*
 * Mixes one source into an interleaved stereo buffer. Render pulls frames from the source into
 * scratch, Accumulate adds them under the current volume and slide, and both watch the play state
 * to know when to end. Stop, whether called from outside, by a finished slide or by an exhausted
 * source, also arms the rewind that the next Play carries out.
 */
#include "engine/sound/Voice.h"

namespace qel {

cVoice::cVoice(std::unique_ptr<cAudioSource> pSource, tGlobalVolume eGroup, tAudioHandle hSample)
    : m_pSource(std::move(pSource)), m_eGroup(eGroup), m_hSample(hSample) {}

void cVoice::Play(bool bRestart) {
  if (bRestart || m_bRewindOnPlay) {
    m_pSource->Rewind();
    m_iPosition = 0;
  }
  m_bRewindOnPlay = false;
  m_eState = kChannelPlaying;
}

void cVoice::Stop() {
  m_eState = kChannelStopped;
  m_bRewindOnPlay = true;
  m_iSlideLeft = 0;
}

bool cVoice::Pause() {
  if (m_eState != kChannelPlaying) return false;
  m_eState = kChannelPaused;
  return true;
}

bool cVoice::SetVolume(float fVolume) {
  // Written as a negated range test so that NaN is refused too.
  if (!(fVolume >= 0.0f && fVolume <= 1.0f)) return false;
  m_fVolume = fVolume;
  m_iSlideLeft = 0;
  return true;
}

bool cVoice::SlideVolume(float fTarget, std::int64_t iFrames) {
  const bool bStops = fTarget == kSlideStops;
  if (!bStops && !(fTarget >= 0.0f && fTarget <= 1.0f)) return false;
  m_fSlideTarget = bStops ? 0.0f : fTarget;
  m_bSlideStops = bStops;
  m_iSlideLeft = iFrames > 0 ? iFrames : 0;
  if (m_iSlideLeft == 0) {
    EndSlide();
    return true;
  }
  // From 1.0 to 0.0 over 4 frames the step is -0.25; EndSlide then sets the exact target, so
  // rounding in the sum does not stay.
  m_fSlideStep = (m_fSlideTarget - m_fVolume) / static_cast<float>(m_iSlideLeft);
  return true;
}

void cVoice::EndSlide() {
  m_iSlideLeft = 0;
  m_fVolume = m_fSlideTarget;
  if (m_bSlideStops) Stop();
}

bool cVoice::SetOrder(int iOrder) {
  if (!m_pSource->SetOrder(iOrder)) return false;
  // Without this the next Play could rewind and lose the order just chosen.
  m_bRewindOnPlay = false;
  m_iPosition = 0;
  return true;
}

int cVoice::Accumulate(float* pMix, const float* pIn, int iFrames, float fGain) {
  int i = 0;
  // The sliding part, a frame at a time.
  for (; i < iFrames && m_iSlideLeft > 0; ++i) {
    const float fScale = m_fVolume * fGain;
    pMix[i * 2] += pIn[i * 2] * fScale;
    pMix[i * 2 + 1] += pIn[i * 2 + 1] * fScale;
    m_fVolume += m_fSlideStep;
    if (--m_iSlideLeft == 0) {
      EndSlide();
      // Frames after the stop stay unmixed: with 3 slide frames left in a block of 8, this returns
      // 3.
      if (m_eState != kChannelPlaying) return i + 1;
    }
  }
  const float fScale = m_fVolume * fGain;
  for (; i < iFrames; ++i) {
    pMix[i * 2] += pIn[i * 2] * fScale;
    pMix[i * 2 + 1] += pIn[i * 2 + 1] * fScale;
  }
  return iFrames;
}

void cVoice::Render(float* pMix, int iFrames, float fGain, float* pScratch) {
  int iDone = 0;
  bool bJustRewound = false;  // a looped source that gives nothing after a rewind ends all the same
  while (iDone < iFrames && m_eState == kChannelPlaying) {
    const int iGot = m_pSource->Read(pScratch, iFrames - iDone);
    if (iGot <= 0) {
      if (m_bLoop && !bJustRewound && m_pSource->Rewind()) {
        m_iPosition = 0;
        bJustRewound = true;
        continue;
      }
      Stop();
      break;
    }
    // Frames arrived, so a later end of the source may loop again.
    bJustRewound = false;
    const int iUsed = Accumulate(pMix + iDone * 2, pScratch, iGot, fGain);
    m_iPosition += iUsed;
    iDone += iUsed;
  }
}

}  // namespace qel
