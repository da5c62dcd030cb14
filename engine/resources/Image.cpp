/*
 * Stores an image as one byte vector per mip level, with a pointer to the constant table row that
 * describes its pixel format. Create sizes the levels from the format and the halved dimensions.
 * The channel operations work in place on level 0 and refuse or ignore formats without separate
 * red, green and blue bytes. Whenever an operation changes the pixel layout, the format pointer
 * changes with it, because strides are derived from the format.
 */
#include "engine/resources/Image.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qel {

namespace {

// Indexed directly by format id, so the rows must stay in the order of the ids. The fourth column
// counts channels, not bytes: R5G6B5 has 3 channels in 2 bytes.
constexpr std::array<PixelFormatInfo, kPixelFormatCount> kPixelFormats = {{
    {kFormatUnknown, "?", false, 0, false},
    {kFormatL8, "L8", false, 1, false},
    {kFormatL8A8, "L8A8", false, 2, true},
    {kFormatR5G6B5, "R5G6B5", false, 3, false},
    {kFormatR8G8B8, "R8G8B8", false, 3, false},
    {kFormatR4G4B4A4, "R4G4B4A4", false, 4, true},
    {kFormatR8G8B8X8, "R8G8B8X8", false, 4, false},
    {kFormatR8G8B8A8, "R8G8B8A8", false, 4, true},
    {kFormatDXT1, "DXT1", true, 3, false},
    {kFormatDXT3, "DXT3", true, 4, true},
    {kFormatDXT5, "DXT5", true, 4, true},
    {kFormatPVRTC2_RGB, "PVRTC2_RGB", true, 3, false},
    {kFormatPVRTC2_RGBA, "PVRTC2_RGBA", true, 4, true},
    {kFormatPVRTC4_RGB, "PVRTC4_RGB", true, 3, false},
    {kFormatPVRTC4_RGBA, "PVRTC4_RGBA", true, 4, true},
}};

constexpr int kAlphaByte = 3;  // index of alpha (or the unused byte) in a four-byte pixel

bool IsRgbFormat(int iFormat) {
  return iFormat == kFormatR8G8B8 || iFormat == kFormatR8G8B8X8 || iFormat == kFormatR8G8B8A8;
}

}  // namespace

// An id outside the table gets the kFormatUnknown row. The reference stays valid for the whole
// run, so images may keep its address.
const PixelFormatInfo& GetPixelFormatInfo(int iFormat) {
  return kPixelFormats[iFormat >= 0 && iFormat < kPixelFormatCount ? iFormat : kFormatUnknown];
}

// Halves the longer side down to 1: 256x64 gives 9 levels, 5x3 gives 3 (5, 2, 1).
int GetMipLevelCount(int iWidth, int iHeight) {
  int iCount = 1;
  for (int iSide = std::max(iWidth, iHeight); iSide > 1; iSide >>= 1) ++iCount;
  return iCount;
}

size_t GetImageByteSize(int iWidth, int iHeight, int iFormat) {
  const size_t w = static_cast<size_t>(std::max(iWidth, 0));
  const size_t h = static_cast<size_t>(std::max(iHeight, 0));
  // Block formats cannot store less than one block, so small levels are counted at a minimum size:
  // a 2x2 DXT1 level takes 8 bytes, a 4x4 PVRTC4 level 8 * 8 * 4 / 8 = 32.
  const size_t w4 = std::max<size_t>(w, 4), h4 = std::max<size_t>(h, 4);
  const size_t w8 = std::max<size_t>(w, 8), h8 = std::max<size_t>(h, 8);
  switch (GetPixelFormatInfo(iFormat).m_iId) {
    case kFormatL8:
      return w * h;
    case kFormatL8A8:
    case kFormatR5G6B5:
    case kFormatR4G4B4A4:
      return 2 * w * h;
    case kFormatR8G8B8:
      return 3 * w * h;
    case kFormatR8G8B8X8:
    case kFormatR8G8B8A8:
      return 4 * w * h;
    case kFormatDXT1:
      return 8 * (w4 * h4 / 16);
    case kFormatDXT3:
    case kFormatDXT5:
      return w4 * h4;
    case kFormatPVRTC2_RGB:
    case kFormatPVRTC2_RGBA:
      return w8 * h8 * 2 / 8;
    case kFormatPVRTC4_RGB:
    case kFormatPVRTC4_RGBA:
      return w8 * h8 * 4 / 8;
    default:
      return 0;
  }
}

// Answers 0 for packed and compressed formats, whose channels are not whole bytes; MergeAlpha uses
// that to reject a mask. Only for the formats listed does the channel count equal the byte count.
int GetBytesPerPixel(int iFormat) {
  switch (iFormat) {
    case kFormatL8:
    case kFormatL8A8:
    case kFormatR8G8B8:
    case kFormatR8G8B8X8:
    case kFormatR8G8B8A8:
      return GetPixelFormatInfo(iFormat).m_iChannels;
    default:
      return 0;
  }
}

bool cImage::Create(int iFormat, int iWidth, int iHeight, int iLevelCount) {
  Free();
  m_pFormat = &GetPixelFormatInfo(iFormat);
  m_iWidth = std::max(iWidth, 0);
  m_iHeight = std::max(iHeight, 0);
  // A refused size leaves the image without levels, though its format and dimensions are already
  // set. A zero side also gives no levels but counts as success.
  if (m_iWidth > kMaxImageSide || m_iHeight > kMaxImageSide) return false;
  if (m_iWidth == 0 || m_iHeight == 0) return true;
  // A count of 0 becomes 1, and 20 levels for a 256x256 image become 9.
  const int iLevels = std::clamp(iLevelCount, 1, GetMipLevelCount(m_iWidth, m_iHeight));
  m_vLevels.resize(static_cast<size_t>(iLevels));
  for (int i = 0; i < iLevels; ++i) {
    m_vLevels[static_cast<size_t>(i)].resize(
        GetImageByteSize(GetLevelWidth(i), GetLevelHeight(i), GetFormatId()));
  }
  return true;
}

// Only the pixels go; format and dimensions stay, so test the levels, not the size, to see whether
// there is data.
void cImage::Free() { m_vLevels.clear(); }

cImage cImage::Clone() const {
  cImage copy;
  copy.m_pFormat = m_pFormat;
  copy.m_iWidth = m_iWidth;
  copy.m_iHeight = m_iHeight;
  copy.m_vLevels = m_vLevels;
  return copy;
}

// Sides stop at 1: level 7 of a 256x64 image is 2x1. The level is not checked here and must not be
// negative.
int cImage::GetLevelWidth(int iLevel) const { return std::max(m_iWidth >> iLevel, 1); }

int cImage::GetLevelHeight(int iLevel) const { return std::max(m_iHeight >> iLevel, 1); }

size_t cImage::GetLevelSize(int iLevel) const {
  return iLevel >= 0 && iLevel < GetLevelCount() ? m_vLevels[static_cast<size_t>(iLevel)].size() : 0;
}

// The pointer holds until Create, Free or an expansion to four bytes replaces the level's storage.
uint8_t* cImage::GetLevel(int iLevel) {
  return iLevel >= 0 && iLevel < GetLevelCount() ? m_vLevels[static_cast<size_t>(iLevel)].data() : nullptr;
}

const uint8_t* cImage::GetLevel(int iLevel) const {
  return iLevel >= 0 && iLevel < GetLevelCount() ? m_vLevels[static_cast<size_t>(iLevel)].data() : nullptr;
}

// The format id does not record the channel order, so the caller must keep track of it; a second
// call restores the first order.
void cImage::SwapRedBlue() {
  if (!IsRgbFormat(GetFormatId()) || m_vLevels.empty()) return;
  const size_t iStride = static_cast<size_t>(GetBytesPerPixel(GetFormatId()));
  uint8_t* pPixel = m_vLevels[0].data();
  uint8_t* const pEnd = pPixel + m_vLevels[0].size() / iStride * iStride;
  for (; pPixel < pEnd; pPixel += iStride) std::swap(pPixel[0], pPixel[2]);
}

void cImage::ExpandRGBToRGBX() {
  if (GetFormatId() == kFormatR8G8B8 && !m_vLevels.empty()) ExpandToFourBytes(kFormatR8G8B8X8, nullptr, 0);
}

// Takes the first byte of each mask pixel as alpha: the grey of an L8 mask, the first channel of a
// wider one. The equal dimensions keep the mask pointer in range. On false the image is unchanged.
bool cImage::MergeAlpha(const cImage& mask) {
  const int iMaskStride = GetBytesPerPixel(mask.GetFormatId());
  if (!IsRgbFormat(GetFormatId()) || m_vLevels.empty() || mask.m_vLevels.empty() || iMaskStride == 0 ||
      mask.m_iWidth != m_iWidth || mask.m_iHeight != m_iHeight) {
    return false;
  }
  const uint8_t* pAlpha = mask.m_vLevels[0].data();
  if (GetFormatId() == kFormatR8G8B8) {
    ExpandToFourBytes(kFormatR8G8B8A8, pAlpha, iMaskStride);
    return true;
  }
  std::vector<uint8_t>& vPixels = m_vLevels[0];
  for (size_t i = 0; i + 4 <= vPixels.size(); i += 4, pAlpha += iMaskStride)
    vPixels[i + kAlphaByte] = *pAlpha;
  // The bytes already have the four-byte layout; only the meaning of the last one changes for
  // R8G8B8X8.
  m_pFormat = &GetPixelFormatInfo(kFormatR8G8B8A8);
  return true;
}

// Needs a level 0 of three-byte pixels, which both callers check. Pixel 10, 20, 30 with mask byte
// 128 becomes 10, 20, 30, 128; without a mask the fourth byte is 255, fully opaque.
void cImage::ExpandToFourBytes(int iFormat, const uint8_t* pAlpha, int iAlphaStride) {
  const size_t iPixels = m_vLevels[0].size() / 3;
  std::vector<uint8_t> vFour(iPixels * 4);
  const uint8_t* pRgb = m_vLevels[0].data();
  uint8_t* pOut = vFour.data();
  const size_t iStride = static_cast<size_t>(iAlphaStride);
  for (size_t i = 0; i < iPixels; ++i, pRgb += 3, pOut += 4) {
    pOut[0] = pRgb[0];
    pOut[1] = pRgb[1];
    pOut[2] = pRgb[2];
    pOut[kAlphaByte] = pAlpha ? pAlpha[i * iStride] : 0xFF;
  }
  m_vLevels[0] = std::move(vFour);
  m_pFormat = &GetPixelFormatInfo(iFormat);
}

}  // namespace qel
