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

// Channel order of decoded colour pictures: as the file has them (red first, R8G8B8 or R8G8B8A8),
// or as textures take them (blue, green, red, then alpha or 255: R8G8B8X8 or R8G8B8A8). Grey and
// compressed pictures are the same either way.
enum tChannelOrder : int { kChannelsAsFile, kChannelsForTextures };

// L8, L8A8, R8G8B8 or R8G8B8A8: 16-bit samples stripped, grey, palette and tRNS expanded, gamma 2.2.
int DecodePng(const uint8_t* pData, size_t iSize, cImage* pImage, const std::string& sName,
              tChannelOrder eOrder = kChannelsAsFile);
// L8 or R8G8B8; a truncated file ends its picture early instead of failing.
int DecodeJpeg(const uint8_t* pData, size_t iSize, cImage* pImage, const std::string& sName,
               tChannelOrder eOrder = kChannelsAsFile);
// Level 0 of a legacy PVRTC file (2 or 4 bits a pixel, with or without alpha); the order is not used.
int DecodePvr(const uint8_t* pData, size_t iSize, cImage* pImage, const std::string& sName,
              tChannelOrder eOrder = kChannelsAsFile);

// A PNG of level 0 of an L8, L8A8, R8G8B8 or R8G8B8A8 image stored bottom-up; the file holds its
// rows top-down. 0, or a tWritePngResult (3 bad image, 4 encoder failed).
int EncodePng(const cImage& image, std::vector<uint8_t>* pOut);

}  // namespace qel
