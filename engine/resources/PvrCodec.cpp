// Legacy PVR files: a 52-byte little-endian header, then the PVRTC data of level 0.
#include <cstring>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodecs.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr size_t kPvrHeaderSize = 52;       // bytes of the header in front of the data
constexpr size_t kPvrHeightOffset = 4;      // level 0 height
constexpr size_t kPvrWidthOffset = 8;       // level 0 width
constexpr size_t kPvrFlagsOffset = 16;      // pixel-format flags, low byte the format type
constexpr size_t kPvrAlphaMaskOffset = 40;  // non-zero for the variants with alpha
constexpr size_t kPvrTagOffset = 44;        // "PVR!"
constexpr uint8_t kPvrTypePvrtc2 = 0x18;    // PVRTC, 2 bits a pixel
constexpr uint8_t kPvrTypePvrtc4 = 0x19;    // PVRTC, 4 bits a pixel

uint32_t LoadLittleEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

int PvrFormat(uint8_t uType, bool bAlpha) {
  if (uType == kPvrTypePvrtc2) return bAlpha ? kFormatPVRTC2_RGBA : kFormatPVRTC2_RGB;
  if (uType == kPvrTypePvrtc4) return bAlpha ? kFormatPVRTC4_RGBA : kFormatPVRTC4_RGB;
  return kFormatUnknown;
}

}  // namespace

int DecodePvr(const uint8_t* pData, size_t iSize, cImage* pImage, const std::string& sName, tChannelOrder) {
  if (!pImage) return kReadNoOutput;
  pImage->Free();
  if (iSize < kPvrHeaderSize || std::memcmp(pData + kPvrTagOffset, "PVR!", 4) != 0) {
    LogWarning("Data Manager", "Invalid PVR format: Unknown tag in file %s", sName);
    return kReadEmpty;
  }
  const uint8_t uType = pData[kPvrFlagsOffset];
  const int iFormat = PvrFormat(uType, LoadLittleEndian32(pData + kPvrAlphaMaskOffset) != 0);
  if (iFormat == kFormatUnknown) {
    LogWarning("Data Manager", "Invalid PVR format: Unsupported type %i in file %s", uType, sName);
    return kReadEmpty;
  }
  const uint32_t uWidth = LoadLittleEndian32(pData + kPvrWidthOffset);
  const uint32_t uHeight = LoadLittleEndian32(pData + kPvrHeightOffset);
  const uint32_t uMaxSide = static_cast<uint32_t>(kMaxImageSide);
  if (uWidth == 0 || uHeight == 0 || uWidth > uMaxSide || uHeight > uMaxSide) {
    LogWarning("Data Manager", "Invalid PVR size in file %s", sName);
    return kReadNoOutput;
  }
  const int iWidth = static_cast<int>(uWidth);
  const int iHeight = static_cast<int>(uHeight);
  const size_t iLevelSize = GetImageByteSize(iWidth, iHeight, iFormat);
  if (iSize - kPvrHeaderSize < iLevelSize) {
    LogWarning("Data Manager", "PVR file %s ends before its picture data", sName);
    return kReadNoOutput;
  }
  pImage->Create(iFormat, iWidth, iHeight, 1);
  std::memcpy(pImage->GetLevel(0), pData + kPvrHeaderSize, iLevelSize);
  return kReadDone;
}

}  // namespace qel
