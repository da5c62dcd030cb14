#pragma once
// Picture decoders and the PNG encoder over bytes in memory; the data manager puts files around
// them. Decoders give the codes of tReadResult (0, 3 bad signature or unsupported, 4 decoding
// failed or no image) and log under "Data Manager" with the given name (the file's path); a failed
// decode leaves the image without levels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

class cImage;

// L8, L8A8, R8G8B8 or R8G8B8A8: 16-bit samples stripped, grey, palette and tRNS expanded, gamma 2.2.
int DecodePng(const uint8_t* pData, size_t iSize, cImage* pImage, const std::string& sName);
// L8 or R8G8B8; a truncated file ends its picture early instead of failing.
int DecodeJpeg(const uint8_t* pData, size_t iSize, cImage* pImage, const std::string& sName);
// Level 0 of a legacy PVRTC file (2 or 4 bits a pixel, with or without alpha).
int DecodePvr(const uint8_t* pData, size_t iSize, cImage* pImage, const std::string& sName);

// A PNG of level 0 of an L8, L8A8, R8G8B8 or R8G8B8A8 image stored bottom-up; the file holds its
// rows top-down. 0, or a tWritePngResult (3 bad image, 4 encoder failed).
int EncodePng(const cImage& image, std::vector<uint8_t>* pOut);

}  // namespace qel
