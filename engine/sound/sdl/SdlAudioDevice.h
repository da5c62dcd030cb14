#pragma once
// The SDL2 output: an SDL audio device whose callback pulls the mixer in SDL's audio thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sound/AudioDevice.h"

namespace qel {

class cSdlAudioDevice : public cAudioDevice {
 public:
  ~cSdlAudioDevice() override;

  int Open(cMixer* pMixer) override;
  std::string GetFailure() const override { return m_sFailure; }
  void Close() override;
  bool Start() override;
  bool Pause() override;

 private:
  static void Callback(void* pUser, std::uint8_t* pStream, int iBytes);

  cMixer* m_pMixer = nullptr;
  std::uint32_t m_uDevice = 0;  // 0 while closed
  std::string m_sFailure;
};

// The factory the platform installs with SetAudioDeviceFactory.
std::unique_ptr<cAudioDevice> CreateSdlAudioDevice();

}  // namespace qel
