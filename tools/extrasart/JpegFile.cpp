/*
 * Compresses the picture row by row into a memory buffer with libjpeg and then hands the bytes to
 * the engine to write, with any failure of either half reported as false and a message.
 */
#include "tools/extrasart/JpegFile.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/resources/DataManager.h"

namespace extrasart {

namespace {

struct tJpegError {
  // Has to stay the first member: OnJpegError casts libjpeg's pointer to the manager back to the
  // whole struct.
  jpeg_error_mgr m_Manager;
  std::jmp_buf m_Jump;
};

// libjpeg requires that error_exit does not return, so this jumps back to the setjmp in WriteJpeg.
void OnJpegError(j_common_ptr pInfo) { std::longjmp(reinterpret_cast<tJpegError*>(pInfo->err)->m_Jump, 1); }

}  // namespace

bool WriteJpeg(const spriteatlas::tPixels& picture, int iQuality, const std::string& sPath,
               std::string* pError) {
  // Made before setjmp, so that a jump back skips no destructor.
  std::vector<uint8_t> vRow(static_cast<size_t>(picture.m_iWidth) * 3);
  unsigned char* pBuffer = nullptr;
  unsigned long uSize = 0;
  jpeg_compress_struct info{};
  tJpegError error{};
  info.err = jpeg_std_error(&error.m_Manager);
  error.m_Manager.error_exit = OnJpegError;
  if (setjmp(error.m_Jump)) {
    jpeg_destroy_compress(&info);
    std::free(pBuffer);
    *pError = "cannot encode " + sPath;
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &pBuffer, &uSize);
  info.image_width = static_cast<JDIMENSION>(picture.m_iWidth);
  info.image_height = static_cast<JDIMENSION>(picture.m_iHeight);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, iQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Drops every fourth byte: pixel 2 is read from bytes 8 to 10 and written to 6 to 8.
    const uint8_t* pSource = &picture.m_vRgba[static_cast<size_t>(info.next_scanline) * picture.m_iWidth * 4];
    for (int x = 0; x < picture.m_iWidth; ++x)
      for (int c = 0; c < 3; ++c) vRow[static_cast<size_t>(x) * 3 + c] = pSource[x * 4 + c];
    JSAMPROW pRow = vRow.data();
    jpeg_write_scanlines(&info, &pRow, 1);
  }
  jpeg_finish_compress(&info);
  // The buffer and its size are final only after jpeg_finish_compress.
  const std::vector<uint8_t> vBytes(pBuffer, pBuffer + uSize);
  jpeg_destroy_compress(&info);
  std::free(pBuffer);
  if (qel::cDataManager::WriteBuffer(vBytes, qel::cPath(sPath), false) == qel::kReadDone) return true;
  *pError = "cannot write " + sPath;
  return false;
}

}  // namespace extrasart
