#pragma once
// Linear-interpolating rate converter in front of a source whose rate differs from the output's.
#include <cstdint>
#include <memory>

#include "engine/sound/AudioSource.h"

namespace qel {

class cResampler : public cAudioSource {
 public:
  cResampler(std::unique_ptr<cAudioSource> pSource, int iRate);

  int GetRate() const override { return m_iRate; }
  int Read(float* pFrames, int iFrames) override;
  bool Rewind() override;
  std::int64_t GetLengthFrames() const override;

 private:
  static constexpr int kBlockFrames = 256;  // source frames decoded at a time

  bool NextSourceFrame();  // moves the current frame to the previous one and takes the next

  std::unique_ptr<cAudioSource> m_pSource;
  int m_iRate;
  double m_dStep;         // source frames per output frame
  double m_dPhase = 0.0;  // position between the previous and the current source frame, 0..1
  bool m_bPrimed = false;
  bool m_bEnded = false;
  float m_aPrevious[2] = {};
  float m_aCurrent[2] = {};
  float m_aBlock[kBlockFrames * 2] = {};
  int m_iBlockFrames = 0;
  int m_iBlockPos = 0;
};

// The source itself when it already runs at iRate, else the source behind a resampler.
std::unique_ptr<cAudioSource> AtRate(std::unique_ptr<cAudioSource> pSource, int iRate);

}  // namespace qel
