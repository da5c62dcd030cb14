// The data manager's sound-buffer loaders: whole sound files handed to the mixer.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundRecords.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr const char* kSender = "cDataManager";
// The whole file into one new block of memory, shared with the mixer.
int ReadWholeFile(const cPath& path, tAudioBytes* pOut) {
  auto pBytes = std::make_shared<std::vector<std::uint8_t>>();
  if (const int iResult = cDataManager::ReadBuffer(pBytes.get(), path, false); iResult != kReadDone)
    return iResult;
  *pOut = std::move(pBytes);
  return kReadDone;
}

// Reads the file and hands its bytes to the mixer with load; a refusal (zero handle) is logged with the path.
template <typename tLoad>
int Load(const cPath& path, tAudioHandle* pHandle, const char* pRefusal, tLoad load) {
  tAudioBytes pBytes;
  if (const int iResult = ReadWholeFile(path, &pBytes); iResult != kReadDone) return iResult;
  cMixer* pMixer = GetSoundMixer();
  *pHandle = pMixer ? load(*pMixer, pBytes) : 0;
  if (*pHandle) return kReadDone;
  LogWarning(kSender, pRefusal, path.GetFull());
  return kReadNoOutput;
}

}  // namespace

int cDataManager::ReadSoundBuffer(cSampleRecord* pRecord, const cPath& path) {
  if (!pRecord) return kReadNoOutput;
  const int iMaxPlaybacks = std::clamp(pRecord->m_iMaxPlaybacks, kMinSamplePlaybacks, kMaxSamplePlaybacks);
  return Load(
      path, &pRecord->m_hSample, "ReadSoundBuffer: BASS_SampleLoad %s",
      [&](cMixer& mixer, const tAudioBytes& pBytes) { return mixer.LoadSample(pBytes, iMaxPlaybacks); });
}

int cDataManager::ReadMusicBuffer(cMusicRecord* pRecord, const cPath& path) {
  if (!pRecord) return kReadNoOutput;
  return Load(path, &pRecord->m_hMusic, "ReadMusicBuffer: %s",
              [](cMixer& mixer, const tAudioBytes& pBytes) { return mixer.LoadMusic(pBytes); });
}

// The stream's record keeps the file's bytes, which the stream reads while it plays.
int cDataManager::ReadStreamBuffer(cStreamRecord* pRecord, const cPath& path) {
  if (!pRecord) return kReadNoOutput;
  pRecord->m_pMemory = nullptr;
  return Load(path, &pRecord->m_hStream, "ReadStreamBuffer: %s",
              [&](cMixer& mixer, const tAudioBytes& pBytes) {
                const tAudioHandle h = mixer.CreateStream(pBytes);
                if (h) pRecord->m_pMemory = pBytes;
                return h;
              });
}

}  // namespace qel
