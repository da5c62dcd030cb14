/*
 * Converts a source's rate by sliding a fractional phase between two neighbouring source frames.
 * Read emits a blend of the pair, advances the phase by the step and pulls new source frames
 * whenever it passes 1.
 */
#include "engine/sound/Resampler.h"

namespace qel {

// From 22050 to 44100 the step is 0.5, so each source frame spans two output frames.
cResampler::cResampler(std::unique_ptr<cAudioSource> pSource, int iRate)
    : m_pSource(std::move(pSource)),
      m_iRate(iRate),
      m_dStep(static_cast<double>(m_pSource->GetRate()) / static_cast<double>(iRate)) {}

bool cResampler::NextSourceFrame() {
  if (m_iBlockPos >= m_iBlockFrames) {
    m_iBlockFrames = m_pSource->Read(m_aBlock, kBlockFrames);
    m_iBlockPos = 0;
    if (m_iBlockFrames <= 0) {
      m_iBlockFrames = 0;
      return false;
    }
  }
  m_aPrevious[0] = m_aCurrent[0];
  m_aPrevious[1] = m_aCurrent[1];
  m_aCurrent[0] = m_aBlock[m_iBlockPos * 2];
  m_aCurrent[1] = m_aBlock[m_iBlockPos * 2 + 1];
  ++m_iBlockPos;
  return true;
}

int cResampler::Read(float* pFrames, int iFrames) {
  if (!m_bPrimed) {
    m_bPrimed = true;
    // The first output frame is the first source frame exactly.
    m_bEnded = !NextSourceFrame() || !NextSourceFrame();
    if (m_bEnded) return 0;
  }
  int iDone = 0;
  while (iDone < iFrames && !m_bEnded) {
    const float fPhase = static_cast<float>(m_dPhase);
    pFrames[iDone * 2] = m_aPrevious[0] + (m_aCurrent[0] - m_aPrevious[0]) * fPhase;
    pFrames[iDone * 2 + 1] = m_aPrevious[1] + (m_aCurrent[1] - m_aPrevious[1]) * fPhase;
    ++iDone;
    m_dPhase += m_dStep;
    // A step above 1 passes over source frames: phase 0 plus 2.5 takes two new frames and leaves
    // 0.5.
    while (m_dPhase >= 1.0 && !m_bEnded) {
      m_dPhase -= 1.0;
      m_bEnded = !NextSourceFrame();
    }
  }
  return iDone;
}

// The buffered block is dropped too, or old frames would play before the start.
bool cResampler::Rewind() {
  m_dPhase = 0.0;
  m_bPrimed = false;
  m_bEnded = false;
  m_iBlockFrames = 0;
  m_iBlockPos = 0;
  return m_pSource->Rewind();
}

std::int64_t cResampler::GetLengthFrames() const {
  return static_cast<std::int64_t>(static_cast<double>(m_pSource->GetLengthFrames()) / m_dStep);
}

// A source without a positive rate is returned unchanged, since no usable step follows from it.
std::unique_ptr<cAudioSource> AtRate(std::unique_ptr<cAudioSource> pSource, int iRate) {
  if (!pSource || pSource->GetRate() == iRate || pSource->GetRate() <= 0) return pSource;
  return std::make_unique<cResampler>(std::move(pSource), iRate);
}

}  // namespace qel
