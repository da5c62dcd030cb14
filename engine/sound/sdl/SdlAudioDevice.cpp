#include "engine/sound/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/sound/Mixer.h"

namespace qel {

namespace {
constexpr int kCallbackFrames = 1024;  // frames per callback, about 23 ms at 44100 Hz
constexpr int kBytesPerFrame = kOutputChannels * static_cast<int>(sizeof(std::int16_t));
}  // namespace

cSdlAudioDevice::~cSdlAudioDevice() { Close(); }

int cSdlAudioDevice::Open(cMixer* pMixer) {
  if (m_uDevice) return kAudioAlreadyOpen;
  if (!pMixer) return kAudioNoDevice;
  // A failure is told by the sound manager, once, with the reason kept here.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    m_sFailure = std::string("SDL_InitSubSystem: ") + SDL_GetError();
    return kAudioNoDevice;
  }
  SDL_AudioSpec want{};
  want.freq = pMixer->GetRate();
  want.format = AUDIO_S16SYS;
  want.channels = kOutputChannels;
  want.samples = kCallbackFrames;
  want.callback = &cSdlAudioDevice::Callback;
  want.userdata = this;
  m_pMixer = pMixer;
  // SDL converts to whatever the hardware takes; the mixer always works at its own rate and format.
  m_uDevice = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (m_uDevice == 0) {
    m_sFailure = std::string("SDL_OpenAudioDevice: ") + SDL_GetError();
    m_pMixer = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return kAudioNoDevice;
  }
  return kAudioOk;
}

void cSdlAudioDevice::Close() {
  if (!m_uDevice) return;
  SDL_CloseAudioDevice(m_uDevice);  // waits for a callback in progress
  m_uDevice = 0;
  m_pMixer = nullptr;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool cSdlAudioDevice::Start() {
  if (!m_uDevice) return false;
  SDL_PauseAudioDevice(m_uDevice, 0);
  return true;
}

bool cSdlAudioDevice::Pause() {
  if (!m_uDevice) return false;
  SDL_PauseAudioDevice(m_uDevice, 1);
  return true;
}

void cSdlAudioDevice::Callback(void* pUser, std::uint8_t* pStream, int iBytes) {
  auto* pSelf = static_cast<cSdlAudioDevice*>(pUser);
  pSelf->m_pMixer->Mix(reinterpret_cast<std::int16_t*>(pStream), iBytes / kBytesPerFrame);
}

std::unique_ptr<cAudioDevice> CreateSdlAudioDevice() { return std::make_unique<cSdlAudioDevice>(); }

}  // namespace qel
