/*
 * Computes the memory size of texture levels, the length of a mipmap chain, the stride of a vertex
 * and the default device states. The functions keep no state of their own. GetLevelByteSize builds
 * on GetLevelPitch, and both count in blocks for compressed formats and in pixels for the others.
 */
#include "engine/render/Device.h"

#include <algorithm>

namespace qel {

namespace {

constexpr int kBlockSize = 4;  // pixels along each side of a compressed block

// Meant for compressed formats only: anything but DXT1 gives 16.
int GetBlockBytes(tFormat eFormat) { return eFormat == kFormatDXT1 ? 8 : 16; }

}  // namespace

bool IsCompressedFormat(tFormat eFormat) {
  return eFormat == kFormatDXT1 || eFormat == kFormatDXT3 || eFormat == kFormatDXT5;
}

int GetFormatPixelBytes(tFormat eFormat) {
  switch (eFormat) {
    case kFormatA8R8G8B8:
    case kFormatX8R8G8B8:
      return 4;
    case kFormatR5G6B5:
    case kFormatA4R4G4B4:
    case kFormatA1R5G5B5:
    case kFormatA8L8:
    case kFormatD16:
      return 2;
    case kFormatL8:
      return 1;
    default:
      return 0;
  }
}

// A partial block counts as a whole one: a DXT1 row 10 pixels wide has (10 + 3) / 4 = 3 blocks, so
// 24 bytes. Uncompressed rows get no padding.
int GetLevelPitch(tFormat eFormat, int iWidth) {
  if (IsCompressedFormat(eFormat))
    return std::max(1, (iWidth + kBlockSize - 1) / kBlockSize) * GetBlockBytes(eFormat);
  return iWidth * GetFormatPixelBytes(eFormat);
}

int GetLevelByteSize(tFormat eFormat, int iWidth, int iHeight) {
  if (IsCompressedFormat(eFormat))
    return GetLevelPitch(eFormat, iWidth) * std::max(1, (iHeight + kBlockSize - 1) / kBlockSize);
  return GetLevelPitch(eFormat, iWidth) * iHeight;
}

// The longer side decides: 256 x 64 gives 9 levels.
int GetFullMipCount(int iWidth, int iHeight) {
  int iLevels = 1;
  for (int iSize = std::max(iWidth, iHeight); iSize > 1; iSize >>= 1) ++iLevels;
  return iLevels;
}

bool cDeviceTexture::GetLevelSize(int iLevel, int& iWidth, int& iHeight) const {
  if (iLevel < 0 || iLevel >= m_iLevels) return false;
  // The shorter side stops at 1 while the longer one still halves: level 7 of 256 x 64 is 2 x 1.
  iWidth = std::max(1, m_iWidth >> iLevel);
  iHeight = std::max(1, m_iHeight >> iLevel);
  return true;
}

uint32_t GetDefaultRenderState(tRenderState eState, bool bAutoDepthStencil) {
  switch (eState) {
    case kRsZEnable:
      return bAutoDepthStencil ? 1 : 0;
    case kRsZWriteEnable:
    case kRsLighting:
      return 1;
    case kRsZFunc:
      return kCmpLessEqual;
    case kRsCullMode:
      return kCullCounterClockwise;
    case kRsSrcBlend:
      return kBlendOne;
    case kRsDestBlend:
      return kBlendZero;
    case kRsBlendOp:
      return kBlendOpAdd;
    case kRsAlphaFunc:
      return kCmpAlways;
    case kRsTextureFactor:
      return 0xFFFFFFFFu;
    default:
      return 0;
  }
}

uint32_t GetDefaultStageState(int iStage, tStageState eState) {
  switch (eState) {
    case kTssColorOp:
      // With the default arguments below, stage 0 multiplies texture and vertex colour but takes
      // alpha from the texture alone.
      return iStage == 0 ? kTopModulate : kTopDisable;
    case kTssAlphaOp:
      return iStage == 0 ? kTopSelectArg1 : kTopDisable;
    case kTssColorArg1:
    case kTssAlphaArg1:
      return kTaTexture;
    case kTssColorArg2:
    case kTssAlphaArg2:
      return kTaCurrent;
    case kTssMinFilter:
    case kTssMagFilter:
      return kFilterPoint;
    case kTssMipFilter:
      return kFilterNone;
    case kTssAddressU:
    case kTssAddressV:
    case kTssAddressW:
      return kAddressWrap;
    default:
      return kTtffDisable;
  }
}

int GetFvfStride(uint32_t uFvf) {
  int iBytes = 0;
  if (uFvf & kFvfPosition) iBytes += 12;
  if (uFvf & kFvfNormal) iBytes += 12;
  if (uFvf & kFvfDiffuse) iBytes += 4;
  // Position, colour and two coordinates make 12 + 4 + 8 = 24 bytes.
  return iBytes + 4 * GetFvfTexCoords(uFvf);
}

}  // namespace qel
