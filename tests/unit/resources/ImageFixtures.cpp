/*
 * Builds whole picture files in memory and returns their bytes: PNG through libpng, JPEG through
 * libjpeg, and PVR field by field. PNG work is split in two because libpng reports errors with a
 * long jump: the output and the row pointers belong to MakePng, outside the function that is
 * jumped into. A PNG that libpng rejects comes back as an empty vector.
 */
#include "tests/unit/resources/ImageFixtures.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace qel::test {

namespace {

// libpng calls this for each piece of output. The vector arrives as the pointer given to
// png_set_write_fn.
void AppendPngBytes(png_structp pPng, png_bytep pData, size_t iLength) {
  auto* pOut = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(pPng));
  pOut->insert(pOut->end(), pData, pData + iLength);
}

void WritePngFile(const tPngSpec& spec, std::vector<uint8_t>* pOut, std::vector<png_bytep>* pRows) {
  png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop pInfo = png_create_info_struct(pPng);
  // An error in a later libpng call lands here a second time with a nonzero value. Partial output
  // is cleared so that the caller does not take it for a picture.
  if (setjmp(png_jmpbuf(pPng))) {
    png_destroy_write_struct(&pPng, &pInfo);
    pOut->clear();
    return;
  }
  png_set_write_fn(pPng, pOut, AppendPngBytes, nullptr);
  png_set_IHDR(pPng, pInfo, static_cast<png_uint_32>(spec.m_iWidth), static_cast<png_uint_32>(spec.m_iHeight),
               spec.m_iBitDepth, spec.m_iColourType,
               spec.m_bInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!spec.m_vPalette.empty()) {
    // Three bytes make one colour: 6 bytes give 2 entries, and an incomplete triple at the end is
    // dropped.
    std::vector<png_color> vColours(spec.m_vPalette.size() / 3);
    for (size_t i = 0; i < vColours.size(); ++i) {
      vColours[i] = {spec.m_vPalette[3 * i], spec.m_vPalette[3 * i + 1], spec.m_vPalette[3 * i + 2]};
    }
    png_set_PLTE(pPng, pInfo, vColours.data(), static_cast<int>(vColours.size()));
  }
  if (!spec.m_vTrns.empty()) {
    if (spec.m_iColourType == PNG_COLOR_TYPE_PALETTE) {
      png_set_tRNS(pPng, pInfo, spec.m_vTrns.data(), static_cast<int>(spec.m_vTrns.size()), nullptr);
    } else {
      // Reads the i-th 16-bit value, high byte first: bytes 0x01 and 0x02 give 0x0102, or 258.
      // Grey pictures need 2 bytes in m_vTrns and RGB pictures 6.
      auto Sample = [&](size_t i) {
        return static_cast<png_uint_16>(spec.m_vTrns[2 * i] << 8 | spec.m_vTrns[2 * i + 1]);
      };
      png_color_16 colour{};
      if (spec.m_iColourType == PNG_COLOR_TYPE_GRAY) {
        colour.gray = Sample(0);
      } else {
        colour.red = Sample(0);
        colour.green = Sample(1);
        colour.blue = Sample(2);
      }
      png_set_tRNS(pPng, pInfo, nullptr, 0, &colour);
    }
  }
  if (spec.m_dGamma != 0.0) png_set_gAMA(pPng, pInfo, spec.m_dGamma);
  png_write_info(pPng, pInfo);
  // The row length comes from the pixel data, not from colour type and depth, so packed rows of
  // less than 8 bits per sample work too: 8 bytes over 4 rows give 2 each. The height must not be
  // 0, and the data must hold complete rows.
  const size_t iRowBytes = spec.m_vPixels.size() / static_cast<size_t>(spec.m_iHeight);
  pRows->resize(static_cast<size_t>(spec.m_iHeight));
  for (size_t y = 0; y < pRows->size(); ++y) {
    (*pRows)[y] = const_cast<png_bytep>(spec.m_vPixels.data()) + y * iRowBytes;
  }
  // Takes all rows at once because an interlaced picture is written in several passes over them,
  // which libpng does itself here.
  png_write_image(pPng, pRows->data());
  png_write_end(pPng, nullptr);
  png_destroy_write_struct(&pPng, &pInfo);
}

}  // namespace

std::vector<uint8_t> MakePng(const tPngSpec& spec) {
  std::vector<uint8_t> vOut;
  std::vector<png_bytep> vRows;
  WritePngFile(spec, &vOut, &vRows);
  return vOut;
}

std::vector<uint8_t> MakeJpeg(int iWidth, int iHeight, int iComponents, const std::vector<uint8_t>& vPixels,
                              int iQuality, bool bProgressive) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  // The standard handler ends the process on a fatal error, so there is no failure result to check
  // below.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* pBuffer = nullptr;
  unsigned long iSize = 0;
  // With a null buffer libjpeg allocates one and enlarges it as needed. It belongs to this
  // function, which copies it and releases it with free.
  jpeg_mem_dest(&info, &pBuffer, &iSize);
  info.image_width = static_cast<JDIMENSION>(iWidth);
  info.image_height = static_cast<JDIMENSION>(iHeight);
  info.input_components = iComponents;
  info.in_color_space = iComponents == 1 ? JCS_GRAYSCALE : iComponents == 3 ? JCS_RGB : JCS_CMYK;
  // The defaults depend on the input colour space, so that must be set before. Quality, sampling
  // and progression must follow, or the defaults would overwrite them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, iQuality, TRUE);
  info.comp_info[0].h_samp_factor = 1;  // no chroma subsampling: colours stay exact
  info.comp_info[0].v_samp_factor = 1;
  if (bProgressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const size_t iRowBytes = static_cast<size_t>(iWidth) * static_cast<size_t>(iComponents);
  // jpeg_write_scanlines advances next_scanline, which both ends the loop and selects the row.
  while (info.next_scanline < info.image_height) {
    JSAMPROW pRow = const_cast<JSAMPROW>(vPixels.data() + info.next_scanline * iRowBytes);
    jpeg_write_scanlines(&info, &pRow, 1);
  }
  // The last bytes and the final size reach pBuffer and iSize here, so the copy has to wait until
  // after this call.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> vOut(pBuffer, pBuffer + iSize);
  std::free(pBuffer);
  return vOut;
}

std::vector<uint8_t> MakePvr(int iWidth, int iHeight, uint8_t uType, uint32_t uAlphaMask, size_t iDataSize,
                             const char* pTag) {
  // A 52-byte header and then the data. Filling with zeros gives header fields that are not set
  // below the value 0.
  std::vector<uint8_t> vFile(52 + iDataSize, 0);
  // Writes the low byte first, whatever the byte order of the machine.
  auto Put32 = [&](size_t iOffset, uint32_t uValue) {
    for (int i = 0; i < 4; ++i)
      vFile[iOffset + static_cast<size_t>(i)] = static_cast<uint8_t>(uValue >> (8 * i));
  };
  Put32(0, 52);
  // Height comes before width in this header.
  Put32(4, static_cast<uint32_t>(iHeight));
  Put32(8, static_cast<uint32_t>(iWidth));
  Put32(16, 0x8000u | uType);
  Put32(20, static_cast<uint32_t>(iDataSize));
  Put32(40, uAlphaMask);
  // Copies exactly four characters without a terminator, so pTag must have at least four.
  std::memcpy(vFile.data() + 44, pTag, 4);
  Put32(48, 1);
  // The cast keeps the low byte, so the count starts again at 0 after 255.
  for (size_t i = 0; i < iDataSize; ++i) vFile[52 + i] = static_cast<uint8_t>(i);
  return vFile;
}

}  // namespace qel::test
