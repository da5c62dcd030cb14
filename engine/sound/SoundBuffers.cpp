// The data manager's sound-buffer loaders: whole sound files handed to the mixer.
#include <algorithm>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/resources/File.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundRecords.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr const char* kSender = "cDataManager";
constexpr std::int64_t kMaxSoundFileBytes = std::int64_t(256) << 20;  // largest sound file read, bytes

// Steps shared by the loaders: the whole file into one new block of memory.
int ReadWholeFile(const cPath& path, tAudioBytes* pOut) {
  cFile file;
  if (file.Open(path, "rb") != kOpenDone) return kReadCannotOpen;
  const std::int64_t iSize = file.GetSize();
  if (iSize <= 0) return kReadEmpty;
  if (iSize > kMaxSoundFileBytes) {
    LogWarning(kSender, "sound file too large: %s", path.GetFull());
    return kReadCannotOpen;
  }
  auto pBytes = std::make_shared<std::vector<std::uint8_t>>(static_cast<size_t>(iSize));
  if (file.Read(pBytes->data(), 1, pBytes->size()) != pBytes->size()) return kReadCannotOpen;
  *pOut = std::move(pBytes);
  return kReadDone;
}

// The result of handing the bytes over: a zero handle is logged with the path.
int Handed(tAudioHandle hHandle, const char* pMessage, const cPath& path) {
  if (hHandle) return kReadDone;
  LogWarning(kSender, pMessage, path.GetFull());
  return kReadNoOutput;
}

}  // namespace

int cDataManager::ReadSoundBuffer(cSampleRecord* pRecord, const cPath& path) {
  if (!pRecord) return kReadNoOutput;
  tAudioBytes pBytes;
  if (const int iResult = ReadWholeFile(path, &pBytes); iResult != kReadDone) return iResult;
  const int iMaxPlaybacks = std::clamp(pRecord->m_iMaxPlaybacks, kMinSamplePlaybacks, kMaxSamplePlaybacks);
  cMixer* pMixer = GetSoundMixer();
  pRecord->m_hSample = pMixer ? pMixer->LoadSample(pBytes, iMaxPlaybacks) : 0;
  return Handed(pRecord->m_hSample, "ReadSoundBuffer: BASS_SampleLoad %s", path);
}

int cDataManager::ReadMusicBuffer(cMusicRecord* pRecord, const cPath& path) {
  if (!pRecord) return kReadNoOutput;
  tAudioBytes pBytes;
  if (const int iResult = ReadWholeFile(path, &pBytes); iResult != kReadDone) return iResult;
  cMixer* pMixer = GetSoundMixer();
  pRecord->m_hMusic = pMixer ? pMixer->LoadMusic(pBytes) : 0;
  return Handed(pRecord->m_hMusic, "ReadMusicBuffer: %s", path);
}

int cDataManager::ReadStreamBuffer(cStreamRecord* pRecord, const cPath& path) {
  if (!pRecord) return kReadNoOutput;
  tAudioBytes pBytes;
  if (const int iResult = ReadWholeFile(path, &pBytes); iResult != kReadDone) return iResult;
  cMixer* pMixer = GetSoundMixer();
  pRecord->m_hStream = pMixer ? pMixer->CreateStream(pBytes) : 0;
  pRecord->m_pMemory = pRecord->m_hStream ? pBytes : nullptr;
  return Handed(pRecord->m_hStream, "ReadStreamBuffer: %s", path);
}

}  // namespace qel
