/*
 * Copies frames out of shared sample data, and gathers a whole source into such data block by
 * block.
 */
#include "engine/sound/PcmSource.h"

#include <algorithm>
#include <cstring>

namespace qel {

namespace {
constexpr int kReadBlockFrames = 4096;  // frames pulled per read while loading a whole source
}

int cPcmSource::Read(float* pFrames, int iFrames) {
  const std::int64_t iLeft = m_pData->GetFrameCount() - m_iFrame;
  // With 100 frames in all and 90 read, a request for 64 gives 10, and the next gives 0.
  const int iCount = static_cast<int>(std::clamp<std::int64_t>(iLeft, 0, iFrames));
  if (iCount > 0) {
    std::memcpy(pFrames, m_pData->m_vSamples.data() + m_iFrame * 2, sizeof(float) * 2 * iCount);
    m_iFrame += iCount;
  }
  return iCount;
}

bool ReadAll(cAudioSource& source, std::int64_t iMaxFrames, cPcmData* pOut) {
  pOut->m_iRate = source.GetRate();
  pOut->m_vSamples.clear();
  const std::int64_t iKnown = source.GetLengthFrames();
  if (iKnown > 0) pOut->m_vSamples.reserve(static_cast<size_t>(std::min(iKnown, iMaxFrames) * 2));
  float aBlock[kReadBlockFrames * 2];
  while (pOut->GetFrameCount() < iMaxFrames) {
    // The last request is trimmed so the limit holds exactly: a maximum of 5000 reads at most 4096
    // and then 904 frames.
    const int iWant =
        static_cast<int>(std::min<std::int64_t>(kReadBlockFrames, iMaxFrames - pOut->GetFrameCount()));
    const int iGot = source.Read(aBlock, iWant);
    if (iGot <= 0) break;
    pOut->m_vSamples.insert(pOut->m_vSamples.end(), aBlock, aBlock + iGot * 2);
  }
  return !pOut->m_vSamples.empty();
}

}  // namespace qel
