#pragma once
// The in-memory picture: a pixel format, a size and a chain of mip levels, each one block of bytes.
// Uncompressed pixels lie row by row from the top, without gaps, in the byte order of the format's
// name until SwapRedBlue changes it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qel {

// The image formats live in a namespace of their own because the device formats (Device.h) use some
// of the same names; a source that includes both writes tPixelFormat::kFormatL8 or tFormat::kFormatL8.
namespace image_format {
enum tPixelFormat : int {
  kFormatUnknown = 0,
  kFormatL8 = 1,
  kFormatL8A8 = 2,
  kFormatR5G6B5 = 3,
  kFormatR8G8B8 = 4,
  kFormatR4G4B4A4 = 5,
  kFormatR8G8B8X8 = 6,
  kFormatR8G8B8A8 = 7,
  kFormatDXT1 = 8,
  kFormatDXT3 = 9,
  kFormatDXT5 = 10,
  kFormatPVRTC2_RGB = 11,
  kFormatPVRTC2_RGBA = 12,
  kFormatPVRTC4_RGB = 13,
  kFormatPVRTC4_RGBA = 14,
};
}  // namespace image_format
using namespace image_format;

inline constexpr int kPixelFormatCount = 15;  // format ids 0 to 14
inline constexpr int kMaxImageSide = 8192;    // widest and tallest picture accepted, in pixels

// One row of the format table; the name is what the texture dump prints.
struct PixelFormatInfo {
  int m_iId;
  const char* m_pName;
  bool m_bCompressed;
  int m_iChannels;
  bool m_bAlpha;
};

// The row of a format id; ids outside the table give the row of format 0.
const PixelFormatInfo& GetPixelFormatInfo(int iFormat);
// 1 + the number of times the larger side can be halved before it reaches 1.
int GetMipLevelCount(int iWidth, int iHeight);
// Bytes of one level of the given size.
size_t GetImageByteSize(int iWidth, int iHeight, int iFormat);
// Bytes of one pixel for the formats of 8 bits a channel (L8, L8A8, R8G8B8, R8G8B8X8, R8G8B8A8), else 0.
int GetBytesPerPixel(int iFormat);

class cImage {
 public:
  // An empty 1 x 1 image of format 0 without levels.
  cImage() = default;
  cImage(int iFormat, int iWidth, int iHeight, int iLevelCount) {
    Create(iFormat, iWidth, iHeight, iLevelCount);
  }
  cImage(cImage&&) = default;
  cImage& operator=(cImage&&) = default;
  // Pixel data is copied only on purpose, with Clone.
  cImage(const cImage&) = delete;
  cImage& operator=(const cImage&) = delete;

  // Replaces the image by one with allocated levels (contents undefined). A level count of 0 means
  // 1, one above GetMipLevelCount is cut to it; a side of 0 gives no levels, and so does a side
  // above kMaxImageSide (then the result is false).
  bool Create(int iFormat, int iWidth, int iHeight, int iLevelCount);
  void Free();
  cImage Clone() const;

  const PixelFormatInfo& GetFormat() const { return *m_pFormat; }
  int GetFormatId() const { return m_pFormat->m_iId; }
  int GetWidth() const { return m_iWidth; }
  int GetHeight() const { return m_iHeight; }
  int GetLevelCount() const { return static_cast<int>(m_vLevels.size()); }
  int GetLevelWidth(int iLevel) const;
  int GetLevelHeight(int iLevel) const;
  // Bytes of a level; 0 for a level the image does not have.
  size_t GetLevelSize(int iLevel) const;
  // The bytes of a level, or null for a level the image does not have.
  uint8_t* GetLevel(int iLevel);
  const uint8_t* GetLevel(int iLevel) const;

  // Exchanges bytes 0 and 2 of every pixel of level 0 of R8G8B8, R8G8B8X8 and R8G8B8A8 images.
  void SwapRedBlue();
  // Turns an R8G8B8 image into R8G8B8X8 with the fourth byte 255.
  void ExpandRGBToRGBX();
  // Gives an R8G8B8, R8G8B8X8 or R8G8B8A8 image of the mask's size the first byte of each mask
  // pixel as alpha (format R8G8B8A8). False, with the image unchanged, for any other image or mask.
  bool MergeAlpha(const cImage& mask);

 private:
  // Replaces level 0 of an R8G8B8 image by four bytes a pixel: the colour and the given alpha bytes
  // (stepped by iAlphaStride), or 255 when there are none.
  void ExpandToFourBytes(int iFormat, const uint8_t* pAlpha, int iAlphaStride);

  const PixelFormatInfo* m_pFormat = &GetPixelFormatInfo(tPixelFormat::kFormatUnknown);
  int m_iWidth = 1;
  int m_iHeight = 1;
  std::vector<std::vector<uint8_t>> m_vLevels;
};

}  // namespace qel
