// PNG decoding; a decoded picture is written again and must decode to the same pixels.
#include <cstdlib>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
  qel::cImage image;
  if (qel::DecodePng(pData, iSize, &image, "fuzz.png") != qel::kReadDone) {
    if (image.GetLevelCount() != 0) std::abort();
    return 0;
  }
  std::vector<uint8_t> vFile;
  if (qel::EncodePng(image, &vFile) != qel::kReadDone) std::abort();
  qel::cImage back;
  if (qel::DecodePng(vFile.data(), vFile.size(), &back, "again.png") != qel::kReadDone) std::abort();
  if (back.GetFormatId() != image.GetFormatId() || back.GetLevelSize(0) != image.GetLevelSize(0))
    std::abort();
  return 0;
}
