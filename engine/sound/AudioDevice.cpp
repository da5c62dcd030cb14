/*
 * Makes audio devices through the one installed factory, or null devices while none is set.
 */
#include "engine/sound/AudioDevice.h"

#include "engine/sound/null/NullAudioDevice.h"

namespace qel {

namespace {
tAudioDeviceFactory& Factory() {
  // Built on first use, so static initialisers elsewhere can already install a factory.
  static tAudioDeviceFactory factory;
  return factory;
}
}  // namespace

void SetAudioDeviceFactory(tAudioDeviceFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<cAudioDevice> CreateAudioDevice() {
  if (Factory()) return Factory()();
  return std::make_unique<cNullAudioDevice>();
}

}  // namespace qel
