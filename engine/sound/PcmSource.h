#pragma once
// Decoded sample data in memory, and a playback position over it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sound/AudioSource.h"

namespace qel {

// Interleaved stereo float frames at a given rate.
struct cPcmData {
  int m_iRate = 0;
  std::vector<float> m_vSamples;

  std::int64_t GetFrameCount() const { return static_cast<std::int64_t>(m_vSamples.size()) / 2; }
};

// Reads shared sample data from a position of its own; many playbacks share one cPcmData.
class cPcmSource : public cAudioSource {
 public:
  explicit cPcmSource(std::shared_ptr<const cPcmData> pData) : m_pData(std::move(pData)) {}

  int GetRate() const override { return m_pData->m_iRate; }
  int Read(float* pFrames, int iFrames) override;
  bool Rewind() override {
    m_iFrame = 0;
    return true;
  }
  std::int64_t GetLengthFrames() const override { return m_pData->GetFrameCount(); }

 private:
  std::shared_ptr<const cPcmData> m_pData;
  std::int64_t m_iFrame = 0;
};

// Pulls a whole source into memory, at most iMaxFrames frames; false when it gave nothing.
bool ReadAll(cAudioSource& source, std::int64_t iMaxFrames, cPcmData* pOut);

}  // namespace qel
