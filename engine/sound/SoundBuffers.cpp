// The data manager's sound-buffer loaders: whole sound files handed to the mixer.
#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundRecords.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr const char* kSender = "cDataManager";
constexpr std::streamoff kMaxSoundFileBytes = std::streamoff(256) << 20;  // largest sound file read, bytes

// Provisional: reads the whole file from disk until the data manager's whole-file reader lands.
int ReadWholeFile(const cPath& path, tAudioBytes* pOut) {
  std::ifstream in(path.GetFull(), std::ios::binary | std::ios::ate);
  if (!in) return kReadCannotOpen;
  const std::streamoff iSize = in.tellg();
  if (iSize <= 0 || iSize > kMaxSoundFileBytes) return kReadEmpty;
  auto pBytes = std::make_shared<std::vector<std::uint8_t>>(static_cast<size_t>(iSize));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(pBytes->data()), iSize)) return kReadCannotOpen;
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
