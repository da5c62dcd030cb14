#pragma once
// The output backend: opens the platform's audio output and pulls the mixer from it.
#include <functional>
#include <memory>
#include <string>

namespace qel {

class cMixer;

class cAudioDevice {
 public:
  virtual ~cAudioDevice() = default;

  // Opens the output at the mixer's rate, paused; the mixer must outlive Close. A tAudioResult.
  virtual int Open(cMixer* pMixer) = 0;
  // Why the last Open failed, as the platform tells it; empty when it does not.
  virtual std::string GetFailure() const { return {}; }
  virtual void Close() = 0;
  // Starts or restarts the whole output, and pauses it; channels keep their state meanwhile.
  virtual bool Start() = 0;
  virtual bool Pause() = 0;
};

// Which backend the sound manager opens: the platform layer installs its own; the default is the
// null backend.
using tAudioDeviceFactory = std::function<std::unique_ptr<cAudioDevice>()>;
void SetAudioDeviceFactory(tAudioDeviceFactory factory);
std::unique_ptr<cAudioDevice> CreateAudioDevice();

}  // namespace qel
