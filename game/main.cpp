// Provisional entry point until the shell lands: the game's sound output runs on SDL; the engine
// core will create the sound manager itself.
#include "engine/sound/AudioDevice.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/sdl/SdlAudioDevice.h"

int main() {
  qel::SetAudioDeviceFactory(&qel::CreateSdlAudioDevice);
  qel::CreateSoundManager();
  qel::DestroySoundManager();
  return 0;
}
