/*
 * Ties a named sample to one mixer channel and passes playing, volume and fades on to it. The
 * constructor finds the sample's index in the sound manager, and Init trades it for the channel
 * handle that the other methods use. The mixer is looked up anew in each call and not stored, so
 * without a sound manager the calls fail or do nothing.
 */
#include "engine/sound/Sound.h"

#include <algorithm>

#include "engine/sound/Mixer.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/Log.h"

namespace qel {

namespace {
constexpr const char* kSender = kSoundSender;
constexpr float kMaxFadeSeconds = 3600.0f;  // longest fade, seconds
}  // namespace

cSound::cSound(const std::string& sName) {
  const int iIndex = g_pSoundManager ? g_pSoundManager->FindSoundBuffer(sName) : 0;
  // Index 0 means both "not found" and the placeholder, so the name tells them apart: asking for
  // the placeholder itself gives a silent sound without a warning.
  if (iIndex == 0 && sName != kUnnamed) {
    LogWarning(kSender, "constructor: sound buffer not found '%s'", sName);
    return;
  }
  Init(iIndex);
}

cSound::~cSound() {
  cMixer* pMixer = GetSoundMixer();
  if (m_hChannel && pMixer && pMixer->IsLooping(m_hChannel)) pMixer->Stop(m_hChannel);
}

void cSound::Init(int iIndex) {
  if (iIndex <= 0 || !g_pSoundManager) return;
  const auto& vBuffers = g_pSoundManager->GetSoundBuffers();
  if (iIndex >= static_cast<int>(vBuffers.size())) return;
  m_iBufferIndex = iIndex;
  cMixer* pMixer = GetSoundMixer();
  m_hChannel = pMixer ? pMixer->GetSampleChannel(vBuffers[iIndex]->GetHandle()) : 0;
  if (!m_hChannel) LogWarning(kSender, "Init: BASS_SampleGetChannel '%s'", vBuffers[iIndex]->GetName());
}

bool cSound::Play(bool bRestart) {
  if (!m_hChannel) {
    if (!m_bInvalidLogged) LogWarning(kSender, "Play: invalid sound (id = %i)", m_iBufferIndex);
    m_bInvalidLogged = true;
    return false;
  }
  cMixer* pMixer = GetSoundMixer();
  return pMixer && pMixer->Play(m_hChannel, bRestart);
}

bool cSound::SetVolume(float fVolume) {
  cMixer* pMixer = GetSoundMixer();
  return pMixer && pMixer->SetVolume(m_hChannel, fVolume);
}

float cSound::GetVolume() const {
  const cMixer* pMixer = GetSoundMixer();
  return pMixer ? pMixer->GetVolume(m_hChannel) : 0.0f;
}

void cSound::SetLoop() {
  if (cMixer* pMixer = GetSoundMixer()) pMixer->SetLoop(m_hChannel, true);
}

bool cSound::Fade(float fSeconds, bool bFadeIn) {
  return FadeChannel(GetSoundMixer(), m_hChannel, fSeconds, bFadeIn, 0.0f);
}

bool cSound::IsPlaying() const {
  const cMixer* pMixer = GetSoundMixer();
  return pMixer && pMixer->GetState(m_hChannel) == kChannelPlaying;
}

void cSound::StopAndDelete(std::unique_ptr<cSound>& pSound) {
  if (!pSound) return;
  cMixer* pMixer = GetSoundMixer();
  // The handle is cleared only after a successful stop, so the destructor run by reset does not
  // stop the channel again, yet still tries a looping one that failed to stop.
  if (pSound->m_hChannel && pMixer && pMixer->Stop(pSound->m_hChannel)) pSound->m_hChannel = 0;
  pSound.reset();
}

// The temporary sound is gone at the end of this statement; the sample is still heard because the
// destructor leaves a channel that does not loop running.
void PlaySoundOnce(const std::string& sName) { cSound(sName).Play(false); }

std::unique_ptr<cSound> PlayLoopedSound(const std::string& sName) {
  // The result is never null: a missing sample gives a sound without a channel, whose Play logs
  // and fails.
  auto pSound = std::make_unique<cSound>(sName);
  pSound->SetLoop();
  pSound->Play(true);
  return pSound;
}

bool SlideChannel(cMixer* pMixer, tAudioHandle hChannel, float fTarget, float fSeconds) {
  if (!hChannel || !pMixer) return false;
  // The cap keeps the milliseconds well inside 32 bits: 3600 seconds are 3600000.
  const float fTime = fSeconds > 0.0f ? std::min(fSeconds, kMaxFadeSeconds) : 0.0f;  // NaN gives 0 too
  return pMixer->SlideVolume(hChannel, fTarget,
                             static_cast<std::uint32_t>(fTime * static_cast<float>(kMillisecondsPerSecond)));
}

bool FadeChannel(cMixer* pMixer, tAudioHandle hChannel, float fSeconds, bool bFadeIn, float fOutTarget) {
  // The channel rises to its full volume: the global volume scales it once in the mixer, and the
  // fade does not apply it a second time.
  if (bFadeIn && hChannel && pMixer) pMixer->SetVolume(hChannel, 0.0f);
  return SlideChannel(pMixer, hChannel, bFadeIn ? kFullVolume : fOutTarget, fSeconds);
}

}  // namespace qel
