// JPEG decoding: a success gives a whole level of the decoded size, a failure no level.
#include <cstdlib>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
  qel::cImage image;
  const int iResult = qel::DecodeJpeg(pData, iSize, &image, "fuzz.jpg");
  if (iResult != qel::kReadDone) {
    if (image.GetLevelCount() != 0) std::abort();
    return 0;
  }
  if (image.GetLevelSize(0) !=
      qel::GetImageByteSize(image.GetWidth(), image.GetHeight(), image.GetFormatId())) {
    std::abort();
  }
  return 0;
}
