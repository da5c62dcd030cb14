/*
 * Holds the loaded buffers, the music objects that play them, the mixer and the output device, and
 * finds entries by name as indices into its lists. Init comes first: it puts the placeholder at
 * index 0 of each list, which lets 0 stand for "not found", and makes the mixer whose address
 * later buffers store. Free takes everything down in the order of dependence, and the destructor
 * runs it too. The free functions at the end reach the mixer through the one global manager and
 * cope with its absence.
 */
#include "engine/sound/SoundManager.h"

#include <cmath>

#include "engine/sound/AudioDevice.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/Music.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"

namespace qel {

cSoundManager* g_pSoundManager = nullptr;

namespace {

constexpr const char* kSender = "cSoundManager";

// Of several entries with the same name the first is found, so a later duplicate can be reached
// only by its index.
template <typename tList>
int FindByName(const tList& vList, const std::string& sName) {
  for (size_t i = 0; i < vList.size(); ++i)
    if (vList[i]->GetName() == sName) return static_cast<int>(i);
  return 0;
}

// The global volume as 0..1; a stored value above the maximum reads as 0.
float GlobalVolume(tGlobalVolume eGroup) {
  const cMixer* pMixer = GetSoundMixer();
  // -1 stands for a missing mixer and falls out of the range below, which gives 0.
  const int iVolume = pMixer ? pMixer->GetGlobalVolume(eGroup) : -1;
  if (iVolume < 0 || iVolume > kMaxGlobalVolume) return 0.0f;
  return static_cast<float>(iVolume) / kMaxGlobalVolume;
}

}  // namespace

cSoundManager::cBuffer::cBuffer(cMixer* pMixer, const std::string& sName, tAudioHandle hHandle,
                                tAudioBytes pMemory)
    : m_pMixer(pMixer), m_hHandle(hHandle), m_sName(sName), m_pMemory(std::move(pMemory)) {}

cSoundManager::cBuffer::~cBuffer() {
  // This body runs before the members are destroyed, so a stream is freed while its file bytes in
  // m_pMemory still exist.
  if (m_hHandle && m_pMixer) m_pMixer->Free(m_hHandle);
}

cSoundManager::cSoundManager() = default;

cSoundManager::~cSoundManager() { Free(); }

bool cSoundManager::Init() {
  // The placeholders are made before the mixer and so store a null one, which suits their zero
  // handles. Real buffers must be added after Init, or they would keep the null pointer and never
  // free their handles.
  AddSoundBuffer(kUnnamed, 0);
  AddMusicBuffer(kUnnamed, 0);
  AddStreamBuffer(kUnnamed, 0, nullptr);
  AddMusic(kUnnamed, kUnnamed);
  m_pMixer = std::make_unique<cMixer>(kOutputRate);
  m_pDevice = CreateAudioDevice();
  // The device gets the bare address of the mixer, so it has to be closed before the mixer goes.
  const int iResult = m_pDevice ? m_pDevice->Open(m_pMixer.get()) : kAudioNoDevice;
  m_bPaused = false;
  if (iResult != kAudioOk) {
    // Without an output the mixer still takes every sound and mixes it to nowhere: the game runs
    // silent, and this is the one line that tells of it.
    const std::string sWhy = m_pDevice ? m_pDevice->GetFailure() : std::string();
    LogWarning(kSender, "No sound output (%s): the game runs silent",
               sWhy.empty() ? qel::Format("code %i", iResult) : sWhy);
    m_pDevice.reset();
    return true;
  }
  m_pDevice->Start();
  return true;
}

bool cSoundManager::Free() {
  // The order matters: music objects refer to the buffers and to this manager, buffers free their
  // handles in the mixer, and the device was opened on the mixer. A second call finds empty lists
  // and null pointers, so the destructor may follow an explicit Free.
  m_vMusics.clear();
  m_vMusicBuffers.clear();
  m_vSoundBuffers.clear();
  m_vStreamBuffers.clear();
  if (m_pDevice) m_pDevice->Close();
  m_pDevice.reset();
  m_pMixer.reset();
  return true;
}

int cSoundManager::FindSoundBuffer(const std::string& sName) const {
  return FindByName(m_vSoundBuffers, sName);
}
int cSoundManager::FindMusicBuffer(const std::string& sName) const {
  return FindByName(m_vMusicBuffers, sName);
}
int cSoundManager::FindStreamBuffer(const std::string& sName) const {
  return FindByName(m_vStreamBuffers, sName);
}
int cSoundManager::FindMusic(const std::string& sName) const { return FindByName(m_vMusics, sName); }

int cSoundManager::AddSoundBuffer(const std::string& sName, tAudioHandle hSample) {
  m_vSoundBuffers.push_back(std::make_unique<cBuffer>(m_pMixer.get(), sName, hSample));
  return static_cast<int>(m_vSoundBuffers.size()) - 1;
}

int cSoundManager::AddMusicBuffer(const std::string& sName, tAudioHandle hMusic) {
  m_vMusicBuffers.push_back(std::make_unique<cBuffer>(m_pMixer.get(), sName, hMusic));
  return static_cast<int>(m_vMusicBuffers.size()) - 1;
}

int cSoundManager::AddStreamBuffer(const std::string& sName, tAudioHandle hStream, tAudioBytes pMemory) {
  m_vStreamBuffers.push_back(std::make_unique<cBuffer>(m_pMixer.get(), sName, hStream, std::move(pMemory)));
  return static_cast<int>(m_vStreamBuffers.size()) - 1;
}

cMusic* cSoundManager::AddMusic(const std::string& sName, const std::string& sBufferName, int iOffset,
                                int iLength) {
  // An unknown buffer name gives index 0, the placeholder. The list owns the object; the pointer
  // given out stays good while the list grows, because only the owning pointers move, and ends
  // with Free.
  m_vMusics.push_back(std::make_unique<cMusic>(*this, sName, FindMusicBuffer(sBufferName), cMusic::kTracker,
                                               iOffset, iLength));
  return m_vMusics.back().get();
}

cMusic* cSoundManager::AddStreamMusic(const std::string& sStreamName) {
  m_vMusics.push_back(
      std::make_unique<cMusic>(*this, sStreamName, FindStreamBuffer(sStreamName), cMusic::kStream, 0, 0));
  return m_vMusics.back().get();
}

void cSoundManager::SetVolume(float fVolume, int iKind) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(fVolume >= 0.0f && fVolume <= 1.0f)) {
    LogWarning(kSender, "SetVolume: volume invalid");
    return;
  }
  // Rounded, so that a volume read back from the settings file (written with six decimals, cut
  // rather than rounded) comes back as the same step and the setting stays as the player left it.
  const int iVolume = static_cast<int>(std::lround(fVolume * static_cast<float>(kMaxGlobalVolume)));
  // A kind other than these two changes nothing and logs nothing.
  if (iKind == kVolumeSamples) {
    if (!m_pMixer || !m_pMixer->SetGlobalVolume(kGlobalVolumeSamples, iVolume))
      LogWarning(kSender, "SetVolume: BASS_SetConfig( BASS_CONFIG_GVOL_SAMPLE )");
  } else if (iKind == kVolumeMusic) {
    // The global volume alone scales the music: playing channels keep their own volume, so the
    // setting is applied once and not squared.
    const bool bMusic = m_pMixer && m_pMixer->SetGlobalVolume(kGlobalVolumeMusic, iVolume);
    // Both groups are set before either result is tested, so a failure for tracker music does not
    // keep the streams from getting the new volume.
    const bool bStreams = m_pMixer && m_pMixer->SetGlobalVolume(kGlobalVolumeStreams, iVolume);
    if (!bMusic || !bStreams) LogWarning(kSender, "SetVolume: BASS_SetConfig( BASS_CONFIG_GVOL_MUSIC )");
  }
}

void cSoundManager::SetPaused(bool bPaused) {
  // The flag is kept even without a device, so IsPaused answers correctly while the game runs
  // silent.
  m_bPaused = bPaused;
  if (!m_pDevice) return;
  if (bPaused)
    m_pDevice->Pause();
  else
    m_pDevice->Start();
}

bool CreateSoundManager() {
  if (g_pSoundManager) {
    LogWarning("CreateSoundManager", "Manager already exists");
    return false;
  }
  g_pSoundManager = new cSoundManager();
  if (!g_pSoundManager->Init()) {
    LogWarning("CreateSoundManager", "Init");
    return false;
  }
  LogInfo("CreateSoundManager", "Ok");
  return true;
}

bool DestroySoundManager() {
  if (!g_pSoundManager) {
    LogWarning("DestroySoundManager", "Manager does not exist");
    return false;
  }
  // The global pointer is cleared only after the delete, so GetSoundMixer still finds the mixer
  // while Free empties the lists.
  delete g_pSoundManager;
  g_pSoundManager = nullptr;
  LogInfo("DestroySoundManager", "Ok");
  return true;
}

// Also null while the manager exists but has no mixer, so callers have to test the result.
cMixer* GetSoundMixer() { return g_pSoundManager ? g_pSoundManager->GetMixer() : nullptr; }

float GetSoundVolume() { return GlobalVolume(kGlobalVolumeSamples); }
float GetMusicVolume() { return GlobalVolume(kGlobalVolumeMusic); }

}  // namespace qel
