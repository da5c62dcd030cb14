// CRC files: a checked file gives exactly its data, anything else an empty vector.
#include <cstdlib>

#include "engine/resources/Crc32.h"
#include "engine/resources/DataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
  std::vector<uint8_t> vFile(pData, pData + iSize);
  const int iResult = qel::UnwrapCrcFile(&vFile);
  if (iResult == qel::kReadDone ? vFile.size() + qel::kCrcHeaderSize != iSize : !vFile.empty()) std::abort();
  return 0;
}
