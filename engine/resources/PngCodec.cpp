// PNG reading and writing through libpng, over bytes in memory. libpng reports errors by a long
// jump: the functions that set the jump target hold no objects with destructors.
#include <png.h>

#include <cstring>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodecs.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

// DecodePng checks these bytes itself, so reading starts behind them: it is the minimum size of
// the data, the first read position and the count given to png_set_sig_bytes.
constexpr size_t kPngSignatureSize = 8;        // bytes of the PNG signature
constexpr double kScreenGamma = 2.2;           // display gamma the pictures are decoded for
// About 1 / 2.2, so that with kScreenGamma the product is 1.00001 and samples of a file without
// the chunk keep their values.
constexpr double kDefaultFileGamma = 0.45455;  // gamma of a file without a gAMA chunk

// Read cursor over the caller's bytes, which it does not own. The same object is libpng's read
// pointer and its error pointer, which is how PngReadError gets the file's name.
struct tPngSource {
  const uint8_t* m_pData;
  size_t m_iSize;
  size_t m_iPos;
  const std::string* m_pName;
};

void PngReadCallback(png_structp pPng, png_bytep pOut, size_t iLength) {
  tPngSource* pSource = static_cast<tPngSource*>(png_get_io_ptr(pPng));
  // The subtraction cannot wrap: m_iPos starts at 8 in data of at least 8 bytes and grows only by
  // lengths that passed this test. With 100 bytes and position 90, a request for 20 exceeds the 10
  // left and ends the decode.
  if (iLength > pSource->m_iSize - pSource->m_iPos) png_error(pPng, "data ends early");
  std::memcpy(pOut, pSource->m_pData + pSource->m_iPos, iLength);
  pSource->m_iPos += iLength;
}

// libpng requires that an error handler does not return; the jump lands at the setjmp in
// ReadPngImage, which frees the structures.
void PngReadError(png_structp pPng, png_const_charp pMessage) {
  const tPngSource* pSource = static_cast<const tPngSource*>(png_get_error_ptr(pPng));
  LogWarning("Data Manager", "Internal error in PNG file %s: %s", *pSource->m_pName, pMessage);
  png_longjmp(pPng, 1);
}

void PngWriteError(png_structp pPng, png_const_charp pMessage) {
  LogWarning("Data Manager", "Internal error while writing PNG: %s", pMessage);
  png_longjmp(pPng, 1);
}

// Warnings concern chunks that do not change the pixels; they are dropped.
void PngWarning(png_structp, png_const_charp) {}

// Appends, so the vector must be empty when writing starts; EncodePng clears it.
void PngWriteCallback(png_structp pPng, png_bytep pData, size_t iLength) {
  std::vector<uint8_t>* pOut = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(pPng));
  pOut->insert(pOut->end(), pData, pData + iLength);
}

// Nothing is buffered here, but the function must exist: given null, libpng would use its default
// flush, which takes the io pointer for a FILE.
void PngFlushCallback(png_structp) {}

// The format of decoded rows; an RGB picture with a filler byte has four channels.
int FormatOfPngColour(int iColourType, int iChannels) {
  switch (iColourType) {
    case PNG_COLOR_TYPE_GRAY:
      return kFormatL8;
    case PNG_COLOR_TYPE_RGB:
      return iChannels == 4 ? kFormatR8G8B8X8 : kFormatR8G8B8;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return kFormatL8A8;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return kFormatR8G8B8A8;
    default:
      return kFormatUnknown;
  }
}

// Gives -1 for formats that are not written, among them R8G8B8X8 and the compressed ones;
// EncodePng turns that into kWritePngBadImage.
int PngColourOfFormat(int iFormat) {
  switch (iFormat) {
    case kFormatL8:
      return PNG_COLOR_TYPE_GRAY;
    case kFormatL8A8:
      return PNG_COLOR_TYPE_GRAY_ALPHA;
    case kFormatR8G8B8:
      return PNG_COLOR_TYPE_RGB;
    case kFormatR8G8B8A8:
      return PNG_COLOR_TYPE_RGB_ALPHA;
    default:
      return -1;
  }
}

// Decodes into the image; the row pointers live with the caller so that a jump cannot leak them.
int ReadPngImage(tPngSource* pSource, cImage* pImage, tChannelOrder eOrder, std::vector<png_bytep>* pRows) {
  png_structp pPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, pSource, PngReadError, PngWarning);
  if (!pPng) {
    LogWarning("Data Manager", "Create 'png_struct' - failed");
    return kReadNoOutput;
  }
  png_infop pInfo = png_create_info_struct(pPng);
  if (!pInfo) {
    LogWarning("Data Manager", "Create 'png_info' - failed");
    png_destroy_read_struct(&pPng, nullptr, nullptr);
    return kReadNoOutput;
  }
  // Errors raised by the libpng calls below return here with a non-zero value. Both pointers are
  // set before this line and stay unchanged while a jump is possible, so their values are still
  // valid for the cleanup.
  if (setjmp(png_jmpbuf(pPng))) {
    png_destroy_read_struct(&pPng, &pInfo, nullptr);
    return kReadNoOutput;
  }
  png_set_read_fn(pPng, pSource, PngReadCallback);
  // Without this libpng would look for the signature in the bytes of the first chunk, as the
  // source already stands behind it.
  png_set_sig_bytes(pPng, static_cast<int>(kPngSignatureSize));
  // A larger picture fails while its header is read, before Create could refuse it and leave
  // GetLevel(0) null.
  png_set_user_limits(pPng, kMaxImageSide, kMaxImageSide);
  png_read_info(pPng, pInfo);

  const int iColourType = png_get_color_type(pPng, pInfo);
  // This and the next steps bring every file to 8 bits a channel without a palette, the only
  // layouts FormatOfPngColour and GetBytesPerPixel can describe.
  if (png_get_bit_depth(pPng, pInfo) == 16) png_set_strip_16(pPng);
  if (iColourType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(pPng, pInfo) < 8)
    png_set_expand_gray_1_2_4_to_8(pPng);
  if (iColourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(pPng);
  const bool bTransparency = png_get_valid(pPng, pInfo, PNG_INFO_tRNS) != 0;
  if (bTransparency) png_set_tRNS_to_alpha(pPng);
  // The palette type also has the colour bit, so palette pictures are reordered too. One without
  // tRNS has no alpha from either source, gets the filler and ends as blue, green, red, 255; one
  // with tRNS has its alpha as fourth byte.
  if (eOrder == kChannelsForTextures && (iColourType & PNG_COLOR_MASK_COLOR)) {
    png_set_bgr(pPng);
    if (!(iColourType & PNG_COLOR_MASK_ALPHA) && !bTransparency) png_set_filler(pPng, 0xFF, PNG_FILLER_AFTER);
  }
  double dFileGamma = kDefaultFileGamma;
  // Leaves the default in place when the file has no gAMA chunk.
  png_get_gAMA(pPng, pInfo, &dFileGamma);
  png_set_gamma(pPng, kScreenGamma, dFileGamma);
  png_set_interlace_handling(pPng);
  // Applies the requested conversions to pInfo, so they must all be set before it; the queries
  // below then describe the decoded rows, not those in the file.
  png_read_update_info(pPng, pInfo);

  const int iFormat = FormatOfPngColour(png_get_color_type(pPng, pInfo), png_get_channels(pPng, pInfo));
  const int iWidth = static_cast<int>(png_get_image_width(pPng, pInfo));
  const int iHeight = static_cast<int>(png_get_image_height(pPng, pInfo));
  const size_t iRowBytes = static_cast<size_t>(iWidth) * static_cast<size_t>(GetBytesPerPixel(iFormat));
  // Create sizes the level from the format, while libpng writes png_get_rowbytes bytes a row; a
  // difference would run past the buffer. A 100 pixel wide picture with filler needs 400 on both
  // sides.
  if (iFormat == kFormatUnknown || png_get_rowbytes(pPng, pInfo) != iRowBytes)
    png_error(pPng, "unexpected pixel layout");
  pImage->Create(iFormat, iWidth, iHeight, 1);
  pRows->resize(static_cast<size_t>(iHeight));
  // The file's top row goes first in memory. WritePngImage expects the opposite order, so a
  // decoded picture that is encoded again comes out upside down.
  for (size_t y = 0; y < pRows->size(); ++y) (*pRows)[y] = pImage->GetLevel(0) + y * iRowBytes;
  png_read_image(pPng, pRows->data());
  // Reads on to the end chunk, so a file cut off after its pixels still fails.
  png_read_end(pPng, nullptr);
  png_destroy_read_struct(&pPng, &pInfo, nullptr);
  return kReadDone;
}

int WritePngImage(const cImage& image, int iColourType, std::vector<uint8_t>* pOut) {
  png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngWriteError, PngWarning);
  if (!pPng) {
    LogWarning("Data Manager", "Create 'png_struct' for writing- failed");
    return kWritePngEncoderFailed;
  }
  png_infop pInfo = png_create_info_struct(pPng);
  if (!pInfo) {
    LogWarning("Data Manager", "Create 'png_info' for writing - failed");
    png_destroy_write_struct(&pPng, nullptr);
    return kWritePngEncoderFailed;
  }
  if (setjmp(png_jmpbuf(pPng))) {
    png_destroy_write_struct(&pPng, &pInfo);
    return kWritePngEncoderFailed;
  }
  png_set_write_fn(pPng, pOut, PngWriteCallback, PngFlushCallback);
  const int iWidth = image.GetWidth();
  const int iHeight = image.GetHeight();
  png_set_IHDR(pPng, pInfo, static_cast<png_uint_32>(iWidth), static_cast<png_uint_32>(iHeight), 8,
               iColourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(pPng, pInfo);
  // The image lies bottom-up (as a back buffer is read); the file goes top-down.
  const size_t iRowBytes =
      static_cast<size_t>(iWidth) * static_cast<size_t>(GetBytesPerPixel(image.GetFormatId()));
  // Starts at the last row in memory: a height of 3 writes rows 2, 1, 0. The counter is signed so
  // that it can pass below 0 and end the loop.
  for (int y = iHeight - 1; y >= 0; --y)
    png_write_row(pPng, image.GetLevel(0) + static_cast<size_t>(y) * iRowBytes);
  png_write_end(pPng, nullptr);
  png_destroy_write_struct(&pPng, &pInfo);
  return kReadDone;
}

}  // namespace

int DecodePng(const uint8_t* pData, size_t iSize, cImage* pImage, const std::string& sName,
              tChannelOrder eOrder) {
  if (!pImage) return kReadNoOutput;
  pImage->Free();
  // The size is tested first, so png_sig_cmp never reads beyond short data.
  if (iSize < kPngSignatureSize || png_sig_cmp(pData, 0, kPngSignatureSize) != 0) {
    LogWarning("Data Manager", "Invalid PNG format: Unknown signature in file %s", sName);
    return kReadEmpty;
  }
  tPngSource source{pData, iSize, kPngSignatureSize, &sName};
  std::vector<png_bytep> vRows;
  const int iResult = ReadPngImage(&source, pImage, eOrder, &vRows);
  // An error in mid-picture leaves a level that is only partly filled; it is dropped here.
  if (iResult != kReadDone) pImage->Free();
  return iResult;
}

int EncodePng(const cImage& image, std::vector<uint8_t>* pOut) {
  pOut->clear();
  const int iColourType = PngColourOfFormat(image.GetFormatId());
  // An image without levels has no level 0 and is refused here, with the output already emptied.
  if (iColourType < 0 || !image.GetLevel(0)) return kWritePngBadImage;
  const int iResult = WritePngImage(image, iColourType, pOut);
  // Chunks written before the error are removed, so a failure never hands out half a file.
  if (iResult != kReadDone) pOut->clear();
  return iResult;
}

}  // namespace qel
