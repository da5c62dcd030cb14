#pragma once
// Small pictures made in the tests with libpng and libjpeg, and PVR files made by hand.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qel::test {

struct tPngSpec {
  int m_iWidth = 0;
  int m_iHeight = 0;
  int m_iColourType = 0;  // PNG_COLOR_TYPE_*
  int m_iBitDepth = 8;
  std::vector<uint8_t> m_vPixels = {};   // packed rows as the file holds them (16-bit samples big-endian)
  std::vector<uint8_t> m_vPalette = {};  // RGB triples, for palette pictures
  std::vector<uint8_t> m_vTrns = {};     // palette alphas, or one 16-bit big-endian grey / RGB value
  bool m_bInterlaced = false;
  double m_dGamma = 0.0;  // gAMA chunk when not 0
};

std::vector<uint8_t> MakePng(const tPngSpec& spec);

// Baseline or progressive JPEG of 1 (grey), 3 (RGB) or 4 (CMYK) components at the given quality.
std::vector<uint8_t> MakeJpeg(int iWidth, int iHeight, int iComponents, const std::vector<uint8_t>& vPixels,
                              int iQuality = 100, bool bProgressive = false);

// A legacy PVR file: header, then iDataSize bytes counting up from 0.
std::vector<uint8_t> MakePvr(int iWidth, int iHeight, uint8_t uType, uint32_t uAlphaMask, size_t iDataSize,
                             const char* pTag = "PVR!");

}  // namespace qel::test
