#pragma once
// The backend without output: a fake clock pulls the mixer, so tests decide how much time passes.
#include <vector>

#include "engine/sound/AudioDevice.h"

namespace qel {

class cNullAudioDevice : public cAudioDevice {
 public:
  // bOpens false gives a device that fails to open, as a machine without audio output would.
  explicit cNullAudioDevice(bool bOpens = true) : m_bOpens(bOpens) {}

  int Open(cMixer* pMixer) override;
  void Close() override;
  bool Start() override;
  bool Pause() override;

  bool IsOpen() const { return m_pMixer != nullptr; }
  bool IsRunning() const { return m_bRunning; }
  // The fake clock: while the output runs, mixes iMilliseconds of output and drops it.
  void Advance(int iMilliseconds);

 private:
  bool m_bOpens;
  cMixer* m_pMixer = nullptr;
  bool m_bRunning = false;
  std::vector<float> m_vOutput;
};

}  // namespace qel
