/*
 * Copies pixels between images and locked device textures. UploadImage and ReadBackImage walk the
 * levels of the device texture, and each level is locked, copied by rows and unlocked. Image rows
 * lie directly after one another, while device rows start a pitch apart, so the two sides are
 * stepped separately. For compressed formats a row means a row of blocks. The format functions
 * settle beforehand which layout the device holds, and the copying relies on that choice.
 */
#include "engine/render/TexturePixels.h"

#include <algorithm>
#include <cstring>

#include "engine/resources/Image.h"

namespace qel {

namespace {

constexpr int kBlockSide = 4;          // pixels on a side of a compressed block
constexpr uint8_t kOpaqueByte = 0xFF;  // the fourth byte given to three-byte pixels
constexpr int kRgbBytes = 3;           // bytes of an R8G8B8 pixel
constexpr int kRgbxBytes = 4;          // bytes of the R8G8B8X8 pixel that stores it

// Rows of a level: pixel rows, or rows of blocks for a compressed format.
int GetLevelRows(tFormat eFormat, int iHeight) {
  // Rounds up to whole blocks: a height of 10 gives (10 + 3) / 4 = 3 rows, and a height of 1 still
  // takes one.
  return IsCompressedFormat(eFormat) ? std::max(1, (iHeight + kBlockSide - 1) / kBlockSide) : iHeight;
}

// The level's size on the device, its rows and the bytes of a row without the pitch's padding.
struct tLevelShape {
  int m_iWidth = 0;
  int m_iRows = 0;
  // Bytes of real pixels in a row; the locked pitch, not this, leads to the next device row.
  size_t m_uRowBytes = 0;
};

tLevelShape GetLevelShape(const cDeviceTexture& texture, int iLevel) {
  int iWidth = 0, iHeight = 0;
  texture.GetLevelSize(iLevel, iWidth, iHeight);
  const tFormat eFormat = texture.GetFormat();
  return {iWidth, GetLevelRows(eFormat, iHeight), static_cast<size_t>(GetLevelPitch(eFormat, iWidth))};
}

// One image row into one device row; R8G8B8 pixels gain their opaque fourth byte.
void CopyRowIn(uint8_t* pTarget, const uint8_t* pSource, size_t uSourceBytes, const tLevelShape& shape,
               bool bExpandRgb) {
  if (!bExpandRgb) {
    // The shorter of the two rows sets the length, so neither is overrun when image and device
    // sizes differ.
    std::memcpy(pTarget, pSource, std::min(uSourceBytes, shape.m_uRowBytes));
    return;
  }
  // A source row of 12 bytes holds 12 / 3 = 4 pixels and fills 16 bytes on the device; the level's
  // width caps the count.
  const int iPixels = std::min(shape.m_iWidth, static_cast<int>(uSourceBytes / kRgbBytes));
  for (int x = 0; x < iPixels; ++x, pTarget += kRgbxBytes, pSource += kRgbBytes) {
    std::memcpy(pTarget, pSource, kRgbBytes);
    pTarget[kRgbBytes] = kOpaqueByte;
  }
}

bool UploadLevel(const cImage& image, cDeviceTexture& texture, int iLevel, bool bExpandRgb) {
  tLockedRect locked;
  // The lock discards the old contents, so rows without source pixels have to be cleared
  // explicitly below.
  if (texture.LockRect(iLevel, locked, kLockDiscard) != kDeviceOk) return false;
  const tLevelShape shape = GetLevelShape(texture, iLevel);
  const uint8_t* pSource = image.GetLevel(iLevel);
  if (!pSource) {
    std::memset(locked.m_pBits, 0, static_cast<size_t>(locked.m_iPitch) * shape.m_iRows);
  } else {
    const int iSourceRows = GetLevelRows(texture.GetFormat(), image.GetLevelHeight(iLevel));
    // The row length is derived from the level's size: an R8G8B8 level of 4 x 2 pixels has 24
    // bytes, 24 / 2 = 12 a row. The max keeps a level without rows from dividing by zero.
    const size_t uSourceBytes = image.GetLevelSize(iLevel) / static_cast<size_t>(std::max(iSourceRows, 1));
    for (int iRow = 0; iRow < shape.m_iRows; ++iRow) {
      uint8_t* pTarget = locked.m_pBits + static_cast<size_t>(locked.m_iPitch) * iRow;
      if (iRow < iSourceRows)
        CopyRowIn(pTarget, pSource + uSourceBytes * iRow, uSourceBytes, shape, bExpandRgb);
      else
        std::memset(pTarget, 0, shape.m_uRowBytes);
    }
  }
  return texture.UnlockRect(iLevel) == kDeviceOk;
}

bool ReadBackLevel(cDeviceTexture& texture, int iLevel, cImage& image) {
  uint8_t* pTarget = image.GetLevel(iLevel);
  tLockedRect locked;
  // The target is tested before the lock, so this early return leaves no level locked.
  if (!pTarget || texture.LockRect(iLevel, locked, kLockReadOnly) != kDeviceOk) return false;
  const tLevelShape shape = GetLevelShape(texture, iLevel);
  // Rows are packed without the pitch's padding, the layout UploadLevel expects when the image
  // goes back to the device.
  const size_t uRowBytes = std::min(shape.m_uRowBytes, image.GetLevelSize(iLevel) / shape.m_iRows);
  for (int iRow = 0; iRow < shape.m_iRows; ++iRow)
    std::memcpy(pTarget + uRowBytes * iRow, locked.m_pBits + static_cast<size_t>(locked.m_iPitch) * iRow,
                uRowBytes);
  return texture.UnlockRect(iLevel) == kDeviceOk;
}

}  // namespace

int GetStoredImageFormat(int iImageFormat) {
  const int iId = GetPixelFormatInfo(iImageFormat).m_iId;
  return iId == tPixelFormat::kFormatR8G8B8 ? tPixelFormat::kFormatR8G8B8X8 : iId;
}

// Rows are copied without reordering bytes within a pixel, so a pair added here must share one
// memory layout, whatever order the two names give the channels.
tFormat GetDeviceFormat(int iStoredFormat) {
  switch (iStoredFormat) {
    case tPixelFormat::kFormatL8:
      return tFormat::kFormatL8;
    case tPixelFormat::kFormatL8A8:
      return tFormat::kFormatA8L8;
    case tPixelFormat::kFormatR5G6B5:
      return tFormat::kFormatR5G6B5;
    case tPixelFormat::kFormatR8G8B8X8:
      return tFormat::kFormatX8R8G8B8;
    case tPixelFormat::kFormatR8G8B8A8:
      return tFormat::kFormatA8R8G8B8;
    case tPixelFormat::kFormatDXT1:
      return tFormat::kFormatDXT1;
    case tPixelFormat::kFormatDXT3:
      return tFormat::kFormatDXT3;
    case tPixelFormat::kFormatDXT5:
      return tFormat::kFormatDXT5;
    default:
      return tFormat::kFormatUnknown;
  }
}

bool UploadImage(const cImage& image, cDeviceTexture& texture) {
  const bool bExpandRgb = image.GetFormatId() == tPixelFormat::kFormatR8G8B8;
  bool bAll = true;
  // The upload stands left of the && so that a failed level does not keep the following ones from
  // being filled.
  for (int iLevel = 0; iLevel < texture.GetLevelCount(); ++iLevel)
    bAll = UploadLevel(image, texture, iLevel, bExpandRgb) && bAll;
  return bAll;
}

bool ReadBackImage(cDeviceTexture& texture, cImage& image) {
  // A different level count fails before anything is locked. The loop stops at the first failure,
  // since ReadBackPixels drops an incomplete image anyway.
  bool bAll = image.GetLevelCount() == texture.GetLevelCount();
  for (int iLevel = 0; bAll && iLevel < texture.GetLevelCount(); ++iLevel)
    bAll = ReadBackLevel(texture, iLevel, image);
  return bAll;
}

}  // namespace qel
