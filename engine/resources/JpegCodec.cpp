// JPEG reading through libjpeg, over bytes in memory. Library errors jump back to the reader: the
// function that sets the jump target holds no objects with destructors.
#include <csetjmp>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodecs.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr int kMaxJpegScans = 256;  // more scans than any encoder writes; beyond them decoding stops

const JOCTET kEndOfImage[] = {0xFF, JPEG_EOI};  // supplied when the data runs out

struct tJpegError {
  jpeg_error_mgr m_Manager;  // first, so that the library's pointer is also ours
  std::jmp_buf m_Jump;
  const std::string* m_pName;
};

struct tJpegSource {
  jpeg_source_mgr m_Manager;  // first, as above
  const uint8_t* m_pData;
  size_t m_iSize;
  bool m_bStarted;
};

struct tJpegProgress {
  jpeg_progress_mgr m_Manager;  // first, as above
  tJpegError* m_pError;
};

[[noreturn]] void JpegErrorExit(j_common_ptr pInfo) {
  (*pInfo->err->output_message)(pInfo);
  std::longjmp(reinterpret_cast<tJpegError*>(pInfo->err)->m_Jump, 1);
}

void JpegOutputMessage(j_common_ptr pInfo) {
  char text[JMSG_LENGTH_MAX];
  (*pInfo->err->format_message)(pInfo, text);
  LogWarning("Data Manager", "JPEG %s: %s", *reinterpret_cast<tJpegError*>(pInfo->err)->m_pName, text);
}

void JpegInitSource(j_decompress_ptr) {}

// The whole data goes in at the first call. Afterwards the end-of-image code is supplied, so that
// a truncated file ends its picture; empty data is an error.
boolean JpegFillInputBuffer(j_decompress_ptr pInfo) {
  tJpegSource* pSource = reinterpret_cast<tJpegSource*>(pInfo->src);
  if (!pSource->m_bStarted && pSource->m_iSize > 0) {
    pSource->m_bStarted = true;
    pSource->m_Manager.next_input_byte = pSource->m_pData;
    pSource->m_Manager.bytes_in_buffer = pSource->m_iSize;
    return TRUE;
  }
  if (!pSource->m_bStarted) ERREXIT(pInfo, JERR_INPUT_EMPTY);
  WARNMS(pInfo, JWRN_JPEG_EOF);
  pSource->m_Manager.next_input_byte = kEndOfImage;
  pSource->m_Manager.bytes_in_buffer = sizeof(kEndOfImage);
  return TRUE;
}

void JpegSkipInputData(j_decompress_ptr pInfo, long iCount) {
  jpeg_source_mgr* pSource = pInfo->src;
  if (iCount <= 0) return;
  if (static_cast<unsigned long>(iCount) > pSource->bytes_in_buffer) {
    // Skipping past the data: what follows is the end of the picture.
    pSource->bytes_in_buffer = 0;
    JpegFillInputBuffer(pInfo);
    return;
  }
  pSource->next_input_byte += iCount;
  pSource->bytes_in_buffer -= static_cast<size_t>(iCount);
}

void JpegTermSource(j_decompress_ptr) {}

void JpegSetSource(j_decompress_ptr pInfo, tJpegSource* pSource, const uint8_t* pData, size_t iSize) {
  *pSource = {};
  pSource->m_pData = pData;
  pSource->m_iSize = iSize;
  pSource->m_Manager.init_source = JpegInitSource;
  pSource->m_Manager.fill_input_buffer = JpegFillInputBuffer;
  pSource->m_Manager.skip_input_data = JpegSkipInputData;
  pSource->m_Manager.resync_to_restart = jpeg_resync_to_restart;
  pSource->m_Manager.term_source = JpegTermSource;
  pInfo->src = &pSource->m_Manager;
}

// Progressive files can hold any number of scans; a file with too many is refused.
void JpegProgress(j_common_ptr pInfo) {
  const tJpegProgress* pProgress = reinterpret_cast<const tJpegProgress*>(pInfo->progress);
  if (reinterpret_cast<j_decompress_ptr>(pInfo)->input_scan_number <= kMaxJpegScans) return;
  LogWarning("Data Manager", "JPEG %s: more than %i scans", *pProgress->m_pError->m_pName, kMaxJpegScans);
  std::longjmp(pProgress->m_pError->m_Jump, 1);
}

int FormatOfColourSpace(J_COLOR_SPACE eSpace) {
  switch (eSpace) {
    case JCS_GRAYSCALE:
      return kFormatL8;
    case JCS_RGB:
      return kFormatR8G8B8;
    case JCS_EXT_BGRX:
      return kFormatR8G8B8X8;
    default:
      return kFormatUnknown;
  }
}

int ReadJpegImage(const uint8_t* pData, size_t iSize, cImage* pImage, const std::string& sName,
                  tChannelOrder eOrder) {
  jpeg_decompress_struct info{};
  tJpegError error{};
  tJpegSource source{};
  tJpegProgress progress{};
  error.m_pName = &sName;
  info.err = jpeg_std_error(&error.m_Manager);
  error.m_Manager.error_exit = JpegErrorExit;
  error.m_Manager.output_message = JpegOutputMessage;
  if (setjmp(error.m_Jump)) {
    LogWarning("Data Manager", "Internal error in JPEG file: %s", sName);
    jpeg_destroy_decompress(&info);
    return kReadNoOutput;
  }
  jpeg_create_decompress(&info);
  progress.m_pError = &error;
  progress.m_Manager.progress_monitor = JpegProgress;
  info.progress = &progress.m_Manager;
  JpegSetSource(&info, &source, pData, iSize);
  jpeg_read_header(&info, TRUE);
  if (info.image_width > static_cast<JDIMENSION>(kMaxImageSide) ||
      info.image_height > static_cast<JDIMENSION>(kMaxImageSide)) {
    ERREXIT1(&info, JERR_IMAGE_TOO_BIG, kMaxImageSide);
  }
  if (eOrder == kChannelsForTextures && info.out_color_space == JCS_RGB) info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  const int iFormat = FormatOfColourSpace(info.out_color_space);
  if (iFormat == kFormatUnknown) ERREXIT(&info, JERR_CONVERSION_NOTIMPL);  // CMYK and other colour spaces
  pImage->Create(iFormat, static_cast<int>(info.output_width), static_cast<int>(info.output_height), 1);
  const size_t iRowBytes =
      static_cast<size_t>(info.output_width) * static_cast<size_t>(info.output_components);
  while (info.output_scanline < info.output_height) {
    JSAMPROW pRow = pImage->GetLevel(0) + info.output_scanline * iRowBytes;
    jpeg_read_scanlines(&info, &pRow, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return kReadDone;
}

}  // namespace

int DecodeJpeg(const uint8_t* pData, size_t iSize, cImage* pImage, const std::string& sName,
               tChannelOrder eOrder) {
  if (!pImage) return kReadNoOutput;
  pImage->Free();
  const int iResult = ReadJpegImage(pData, iSize, pImage, sName, eOrder);
  if (iResult != kReadDone) pImage->Free();
  return iResult;
}

}  // namespace qel
