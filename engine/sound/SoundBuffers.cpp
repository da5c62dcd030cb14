// The data manager's sound-buffer loaders: whole sound files handed to the mixer.
#include <algorithm>
#include <future>
#include <memory>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/PendingSample.h"
#include "engine/sound/SampleDecoder.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundRecords.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr const char* kSender = "cDataManager";
// The whole file into one new block of memory, shared with the mixer.
int ReadWholeFile(const cPath& path, tAudioBytes* pOut) {
  auto pBytes = std::make_shared<std::vector<std::uint8_t>>();
  // pOut is set only after a full read; on failure the caller's pointer stays as it was.
  if (const int iResult = cDataManager::ReadBuffer(pBytes.get(), path, false); iResult != kReadDone)
    return iResult;
  *pOut = std::move(pBytes);
  return kReadDone;
}

// kReadDone for a handle; a refusal (zero handle) is logged with the path.
int Refused(tAudioHandle hHandle, const cPath& path, const char* pRefusal) {
  // pRefusal is itself the format, so it needs exactly one place for the path.
  if (hHandle) return kReadDone;
  LogWarning(kSender, pRefusal, path.GetFull());
  return kReadNoOutput;
}

// Reads the file and hands its bytes to the mixer with load.
template <typename tLoad>
int Load(const cPath& path, tAudioHandle* pHandle, const char* pRefusal, tLoad load) {
  tAudioBytes pBytes;
  if (const int iResult = ReadWholeFile(path, &pBytes); iResult != kReadDone) return iResult;
  // From here the handle is always written, 0 included, so a refused load leaves no old handle
  // behind. A failed read has returned before this and leaves the record's handle alone.
  cMixer* pMixer = GetSoundMixer();
  *pHandle = pMixer ? load(*pMixer, pBytes) : 0;
  return Refused(*pHandle, path, pRefusal);
}

constexpr const char* kSampleRefusal = "ReadSoundBuffer: BASS_SampleLoad %s";

int Playbacks(const cSampleRecord& record) {
  return std::clamp(record.m_iMaxPlaybacks, kMinSamplePlaybacks, kMaxSamplePlaybacks);
}

}  // namespace

int cDataManager::ReadSoundBuffer(cSampleRecord* pRecord, const cPath& path) {
  if (!pRecord) return kReadNoOutput;
  const int iMaxPlaybacks = Playbacks(*pRecord);
  // Load calls the lambda before it returns, so capturing the local count by reference is sound.
  return Load(path, &pRecord->m_hSample, kSampleRefusal, [&](cMixer& mixer, const tAudioBytes& pBytes) {
    return mixer.LoadSample(pBytes, iMaxPlaybacks);
  });
}

// The file is read on the calling thread and only the decoding runs on its own. After a failed
// read or without a mixer no task starts, and m_Decoded stays without a result for Take to see.
cPendingSample::cPendingSample(const cPath& path) : m_Path(path) {
  tAudioBytes pBytes;
  m_iRead = ReadWholeFile(path, &pBytes);
  const cMixer* pMixer = GetSoundMixer();
  if (m_iRead != kReadDone || !pMixer) return;
  // The task owns a share of the bytes and a copy of the rate. It touches neither this object nor
  // the mixer, so it needs no lock on them.
  m_Decoded = std::async(std::launch::async, [pBytes, iRate = pMixer->GetRate()] {
    auto pData = std::make_shared<cPcmData>();
    return DecodeSample(pBytes, iRate, pData.get()) ? std::shared_ptr<const cPcmData>(std::move(pData))
                                                    : nullptr;
  });
}

int cPendingSample::Take(cSampleRecord* pRecord) {
  // Waits for the decoding to end, and passes on an exception thrown there. The result can be
  // fetched once: get leaves the future invalid, so a second Take would go on with null data. It
  // comes before the checks, so the task is finished on every way out.
  std::shared_ptr<const cPcmData> pData = m_Decoded.valid() ? m_Decoded.get() : nullptr;
  if (!pRecord) return kReadNoOutput;
  if (m_iRead != kReadDone) return m_iRead;
  cMixer* pMixer = GetSoundMixer();
  pRecord->m_hSample = pMixer ? pMixer->AddSample(std::move(pData), Playbacks(*pRecord)) : 0;
  return Refused(pRecord->m_hSample, m_Path, kSampleRefusal);
}

int cDataManager::ReadMusicBuffer(cMusicRecord* pRecord, const cPath& path) {
  if (!pRecord) return kReadNoOutput;
  return Load(path, &pRecord->m_hMusic, "ReadMusicBuffer: %s",
              [](cMixer& mixer, const tAudioBytes& pBytes) { return mixer.LoadMusic(pBytes); });
}

// The stream's record keeps the file's bytes, which the stream reads while it plays.
int cDataManager::ReadStreamBuffer(cStreamRecord* pRecord, const cPath& path) {
  if (!pRecord) return kReadNoOutput;
  // Dropped first, so that a failed load leaves the record without the bytes of an earlier stream.
  pRecord->m_pMemory = nullptr;
  return Load(path, &pRecord->m_hStream, "ReadStreamBuffer: %s",
              [&](cMixer& mixer, const tAudioBytes& pBytes) {
                const tAudioHandle h = mixer.CreateStream(pBytes);
                // The bytes are kept only along with a live handle.
                if (h) pRecord->m_pMemory = pBytes;
                return h;
              });
}

}  // namespace qel
