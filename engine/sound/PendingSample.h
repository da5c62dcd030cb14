#pragma once
// A sample file read on the calling thread and decoded on a worker thread, so that the loading of
// many samples decodes them side by side. Taken, it is added to the mixer as
// cDataManager::ReadSoundBuffer adds a sample, with the same codes and the same log line.
#include <future>
#include <memory>

#include "engine/sound/PcmSource.h"
#include "engine/util/Path.h"

namespace qel {

struct cSampleRecord;

class cPendingSample {
 public:
  // Reads the file through the file layer now and starts its decode at the mixer's rate.
  explicit cPendingSample(const cPath& path);
  // Waits for the decode and adds the sample with the record's playbacks; kReadDone or the code
  // that ReadSoundBuffer gives.
  int Take(cSampleRecord* pRecord);

 private:
  cPath m_Path;
  int m_iRead = 0;  // the read's code
  std::future<std::shared_ptr<const cPcmData>> m_Decoded;
};

}  // namespace qel
