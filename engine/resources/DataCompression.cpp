// The data manager's zlib side: deflate at level 9 and inflation, both in 16 KB pieces.
#include <zlib.h>

#include <algorithm>
#include <limits>

#include "engine/resources/DataManager.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr size_t kZlibPiece = 16384;              // bytes fed to and taken from zlib per call
constexpr size_t kMaxInflatedBytes = 256u << 20;  // largest inflated buffer accepted, in bytes

// Appends what zlib wrote into the output piece and hands it the piece again.
void TakeOutput(z_stream* pStream, uint8_t* pPiece, std::vector<uint8_t>* pOut) {
  pOut->insert(pOut->end(), pPiece, pPiece + (kZlibPiece - pStream->avail_out));
  pStream->next_out = pPiece;
  pStream->avail_out = kZlibPiece;
}

void SetResult(int* pResult, int iCode) {
  if (pResult) *pResult = iCode;
}

}  // namespace

std::vector<uint8_t> cDataManager::Compress(const uint8_t* pData, size_t iLength, int* pResult) {
  std::vector<uint8_t> vOut;
  z_stream stream{};
  int iCode = deflateInit(&stream, Z_BEST_COMPRESSION);
  if (iCode != Z_OK) {
    LogError("cDataManager", "Compress: deflateInit failed (%i)", iCode);
    SetResult(pResult, iCode);
    return vOut;
  }
  vOut.reserve(iLength / 3);
  uint8_t piece[kZlibPiece];
  stream.next_out = piece;
  stream.avail_out = kZlibPiece;
  size_t iDone = 0;
  // Every full piece goes with Z_NO_FLUSH, the rest (possibly nothing) with Z_FINISH.
  for (bool bLast = false; !bLast && (iCode == Z_OK || iCode == Z_BUF_ERROR);) {
    const size_t iPiece = std::min(kZlibPiece, iLength - iDone);
    bLast = iLength - iDone < kZlibPiece;
    stream.next_in = const_cast<Bytef*>(pData + iDone);
    stream.avail_in = static_cast<uInt>(iPiece);
    iDone += iPiece;
    do {
      iCode = deflate(&stream, bLast ? Z_FINISH : Z_NO_FLUSH);
      if (stream.avail_out == 0 || iCode == Z_STREAM_END) TakeOutput(&stream, piece, &vOut);
    } while (iCode == Z_OK && (stream.avail_in > 0 || (bLast && iCode != Z_STREAM_END)));
  }
  deflateEnd(&stream);
  if (iCode != Z_STREAM_END) {
    LogError("cDataManager", "Compress: deflate failed (%i)", iCode);
    vOut.clear();
    SetResult(pResult, iCode == Z_OK ? Z_STREAM_ERROR : iCode);
    return vOut;
  }
  SetResult(pResult, Z_OK);
  return vOut;
}

std::vector<uint8_t> cDataManager::Uncompress(const uint8_t* pData, size_t iLength, int* pResult) {
  std::vector<uint8_t> vOut;
  z_stream stream{};
  int iCode = inflateInit(&stream);
  if (iCode != Z_OK) {
    SetResult(pResult, iCode);
    return vOut;
  }
  vOut.reserve(std::min(iLength, kMaxInflatedBytes / 3) * 3);
  uint8_t piece[kZlibPiece];
  stream.next_out = piece;
  stream.avail_out = kZlibPiece;
  size_t iDone = 0;
  while (iCode == Z_OK && iDone < iLength) {
    const size_t iPiece = std::min(kZlibPiece, iLength - iDone);
    stream.next_in = const_cast<Bytef*>(pData + iDone);
    stream.avail_in = static_cast<uInt>(iPiece);
    iDone += iPiece;
    // Inflate the piece, and go on while output came back full: zlib may hold more of it.
    bool bFull = false;
    do {
      iCode = inflate(&stream, Z_NO_FLUSH);
      if (iCode == Z_BUF_ERROR && stream.avail_in == 0) {
        iCode = Z_OK;  // nothing more to give before the next piece
        break;
      }
      if (iCode != Z_OK && iCode != Z_STREAM_END) break;
      bFull = stream.avail_out == 0;
      TakeOutput(&stream, piece, &vOut);
      if (vOut.size() > kMaxInflatedBytes) iCode = Z_MEM_ERROR;
    } while (iCode == Z_OK && (stream.avail_in > 0 || bFull));
  }
  inflateEnd(&stream);
  // Input that runs out before the end of the stream is an error as well.
  if (iCode == Z_OK) iCode = Z_BUF_ERROR;
  if (iCode == Z_NEED_DICT) iCode = Z_DATA_ERROR;
  if (iCode == Z_STREAM_END) iCode = Z_OK;
  if (iCode != Z_OK) vOut.clear();
  SetResult(pResult, iCode);
  return vOut;
}

}  // namespace qel
