/*
 * Drives the mixer without hardware: Open keeps the mixer and sizes a one-block buffer, Start and
 * Pause gate the clock, and Advance mixes block by block into that buffer.
 */
#include "engine/sound/null/NullAudioDevice.h"

#include <algorithm>

#include "engine/sound/Mixer.h"

namespace qel {

namespace {
constexpr int kAdvanceBlockFrames = 1024;  // frames mixed per step of the fake clock
}  // namespace

int cNullAudioDevice::Open(cMixer* pMixer) {
  if (m_pMixer) return kAudioAlreadyOpen;
  if (!m_bOpens || !pMixer) return kAudioNoDevice;
  m_pMixer = pMixer;
  m_bRunning = false;
  m_vOutput.resize(kAdvanceBlockFrames * kOutputChannels);
  return kAudioOk;
}

void cNullAudioDevice::Close() {
  m_pMixer = nullptr;
  m_bRunning = false;
}

bool cNullAudioDevice::Start() {
  m_bRunning = IsOpen();
  return m_bRunning;
}

bool cNullAudioDevice::Pause() {
  m_bRunning = false;
  return IsOpen();
}

void cNullAudioDevice::Advance(int iMilliseconds) {
  // Running implies a mixer: Start checks for one and Close clears both.
  if (!m_bRunning || iMilliseconds <= 0) return;
  // At 44100 Hz, 100 ms give 4410 frames: four blocks of 1024, then one of 314.
  const long long iFrames =
      static_cast<long long>(iMilliseconds) * m_pMixer->GetRate() / kMillisecondsPerSecond;
  for (long long iDone = 0; iDone < iFrames; iDone += kAdvanceBlockFrames)
    m_pMixer->Mix(m_vOutput.data(),
                  static_cast<int>(std::min<long long>(kAdvanceBlockFrames, iFrames - iDone)));
}

}  // namespace qel
