#pragma once
// A tracker module rendered from memory at the output rate.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sound/AudioSource.h"

struct openmpt_module;

namespace qel {

class cTrackerMusic : public cAudioSource {
 public:
  // Null when the bytes are no module the renderer knows; the module keeps its own copy of them.
  static std::unique_ptr<cTrackerMusic> Open(const std::uint8_t* pData, std::size_t uSize, int iRate);
  ~cTrackerMusic() override;

  int GetRate() const override { return m_iRate; }
  int Read(float* pFrames, int iFrames) override;
  bool Rewind() override;
  std::int64_t GetLengthFrames() const override { return m_iLengthFrames; }
  void SetLoop(bool bLoop) override;
  bool SetOrder(int iOrder) override;
  int GetOrder() const override;

 private:
  cTrackerMusic(openmpt_module* pModule, int iRate);

  openmpt_module* m_pModule;
  int m_iRate;
  std::int64_t m_iLengthFrames;
};

}  // namespace qel
