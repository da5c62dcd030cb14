// PVR reading: a success copies exactly the level's bytes that follow the header.
#include <cstdlib>
#include <cstring>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
  constexpr size_t kHeaderSize = 52;  // bytes in front of the picture data
  qel::cImage image;
  if (qel::DecodePvr(pData, iSize, &image, "fuzz.pvr") != qel::kReadDone) {
    if (image.GetLevelCount() != 0) std::abort();
    return 0;
  }
  const size_t iLevel = image.GetLevelSize(0);
  if (iLevel == 0 || kHeaderSize + iLevel > iSize ||
      std::memcmp(image.GetLevel(0), pData + kHeaderSize, iLevel) != 0) {
    std::abort();
  }
  return 0;
}
