/*
 * Plays named pieces of music through the mixer and fades from one to another. A piece stores no
 * channel handle; each call resolves its buffer index through the manager, and an absent mixer or
 * a handle of 0 makes the call fail or do nothing. PlayMusic first settles the pieces that are
 * playing, then starts the wanted one only if it was not among them.
 */
#include "engine/sound/Music.h"

#include "engine/sound/Mixer.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/Log.h"

namespace qel {

namespace {
constexpr const char* kSender = "cMusic";
// An offset of 0x00010005 starts at order 5; the upper bits are ignored here.
constexpr int kOrderMask = 0xFFFF;      // the start order in a tracker music's offset
constexpr float kSwitchSeconds = 1.0f;  // fade time of a music switch
}  // namespace

cMusic::cMusic(cSoundManager& manager, const std::string& sName, int iBufferIndex, int iKind, int iOffset,
               int iLength)
    : m_Manager(manager),
      m_sName(sName),
      m_iBufferIndex(iBufferIndex),
      m_iKind(iKind),
      m_iOffset(iOffset),
      m_iLength(iLength) {}

cMusic::~cMusic() = default;

tAudioHandle cMusic::GetChannel() const {
  const auto& vBuffers = m_iKind == kTracker ? m_Manager.GetMusicBuffers() : m_Manager.GetStreamBuffers();
  // Index 0 is the placeholder and gives no channel. An unknown kind has picked the stream list
  // above but is refused here, before the list is indexed.
  if ((m_iKind != kTracker && m_iKind != kStream) || m_iBufferIndex <= 0 ||
      m_iBufferIndex >= static_cast<int>(vBuffers.size()))
    return 0;
  return vBuffers[m_iBufferIndex]->GetHandle();
}

bool cMusic::Play() {
  const tAudioHandle hChannel = GetChannel();
  cMixer* pMixer = m_Manager.GetMixer();
  if (!hChannel || !pMixer) {
    LogWarning(kSender, "Play: invalid music '%s'", m_sName);
    return false;
  }
  // The output is resumed only for the start. Failures below set bPlayed instead of returning, so
  // the pause is restored on each path.
  const bool bWasPaused = m_Manager.IsPaused();
  if (bWasPaused) m_Manager.SetPaused(false);
  bool bPlayed = false;
  if (m_iKind == kStream) {
    bPlayed = pMixer->Play(hChannel, true);
  } else if (!pMixer->SetOrder(hChannel, m_iOffset & kOrderMask)) {
    LogWarning(kSender, "Play: BASS_ChannelSetPosition");
  } else {
    // No restart is asked for, as SetOrder has just chosen the starting point.
    bPlayed = pMixer->Play(hChannel, false);
  }
  if (bWasPaused) m_Manager.SetPaused(true);
  return bPlayed;
}

bool cMusic::IsPlaying() const {
  const cMixer* pMixer = m_Manager.GetMixer();
  const tAudioHandle hChannel = GetChannel();
  return hChannel && pMixer && pMixer->GetState(hChannel) == kChannelPlaying;
}

bool cMusic::SetVolume(float fVolume) {
  cMixer* pMixer = m_Manager.GetMixer();
  const tAudioHandle hChannel = GetChannel();
  return hChannel && pMixer && pMixer->SetVolume(hChannel, fVolume);
}

void cMusic::SetLoop() {
  cMixer* pMixer = m_Manager.GetMixer();
  if (const tAudioHandle hChannel = GetChannel(); hChannel && pMixer) pMixer->SetLoop(hChannel, true);
}

// kSlideStops makes a fade-out end in a stop, and it is also how IsFadingOut recognises one.
bool cMusic::Fade(float fSeconds, bool bFadeIn) {
  return FadeChannel(m_Manager.GetMixer(), GetChannel(), fSeconds, bFadeIn, kSlideStops);
}

bool cMusic::IsFadingOut() const {
  const cMixer* pMixer = m_Manager.GetMixer();
  const tAudioHandle hChannel = GetChannel();
  return hChannel && pMixer && pMixer->IsStopping(hChannel);
}

bool cMusic::FadeBackIn(float fSeconds) {
  return SlideChannel(m_Manager.GetMixer(), GetChannel(), kFullVolume, fSeconds);
}

// If A plays and B is asked for, A fades out while B fades in. Asking for A again within that
// second turns A back up and fades B out.
void PlayMusic(const std::string& sName) {
  if (!g_pSoundManager || g_pSoundManager->GetMusics().empty()) return;
  bool bAlreadyPlaying = false;
  for (const auto& pMusic : g_pSoundManager->GetMusics()) {
    if (!pMusic->IsPlaying()) continue;
    if (pMusic->GetName() != sName) {
      pMusic->Fade(kSwitchSeconds, false);
      continue;
    }
    // Set whether or not the piece was fading, so a repeated request does not start it over.
    bAlreadyPlaying = true;
    // Switching back quickly finds it still fading out: it turns back instead of going silent.
    if (pMusic->IsFadingOut() && pMusic->FadeBackIn(kSwitchSeconds)) LogInfo(kSender, "Play '%s'", sName);
  }
  if (bAlreadyPlaying) return;
  cMusic& music = *g_pSoundManager->GetMusics()[g_pSoundManager->FindMusic(sName)];
  if (music.GetChannel()) LogInfo(kSender, "Play '%s'", sName);
  // The fade is set up before Play, so the piece does not sound at its old volume first.
  music.Fade(kSwitchSeconds, true);
  music.SetLoop();
  music.Play();
}

void FadeOutMusic() {
  if (!g_pSoundManager) return;
  for (const auto& pMusic : g_pSoundManager->GetMusics())
    if (pMusic->IsPlaying()) pMusic->Fade(kSwitchSeconds, false);
}

}  // namespace qel
