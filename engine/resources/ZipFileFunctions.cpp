/*
 * Lets minizip reach archives through stdio streams: FillZipFileFunctions fills its callback
 * table, and the stream that the open callback returns comes back as pStream in the others until
 * the close callback ends it.
 */
#include "engine/resources/ZipFileFunctions.h"

#include <cstdio>
#include <string>

#include "engine/resources/DiskStream.h"

namespace qel {

namespace {

std::FILE* Stream(voidpf pStream) { return static_cast<std::FILE*>(pStream); }

voidpf ZCALLBACK ZipOpenFileCallback(voidpf, const void* pFileName, int iMode) {
  const char* pMode = nullptr;
  // Tested first because minizip opens archives for reading with the existing flag set as well.
  // For writing, "r+b" keeps the contents and "wb" empties the file; other modes give null.
  if ((iMode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) == ZLIB_FILEFUNC_MODE_READ) {
    pMode = "rb";
  } else if (iMode & ZLIB_FILEFUNC_MODE_EXISTING) {
    pMode = "r+b";
  } else if (iMode & ZLIB_FILEFUNC_MODE_CREATE) {
    pMode = "wb";
  }
  if (!pFileName || !pMode) return nullptr;
  return OpenDiskStream(static_cast<const char*>(pFileName), pMode);
}

// A short count means end of file or a failure; ZipErrorCallback tells which.
uLong ZCALLBACK ZipReadCallback(voidpf, voidpf pStream, void* pBuffer, uLong iSize) {
  return static_cast<uLong>(std::fread(pBuffer, 1, iSize, Stream(pStream)));
}

uLong ZCALLBACK ZipWriteCallback(voidpf, voidpf pStream, const void* pData, uLong iSize) {
  return static_cast<uLong>(WriteDiskStream(Stream(pStream), pData, iSize));
}

ZPOS64_T ZCALLBACK ZipTellCallback(voidpf, voidpf pStream) {
  const off_t iPos = ftello(Stream(pStream));
  return iPos < 0 ? static_cast<ZPOS64_T>(-1) : static_cast<ZPOS64_T>(iPos);
}

long ZCALLBACK ZipSeekCallback(voidpf, voidpf pStream, ZPOS64_T iOffset, int iOrigin) {
  // An origin other than current or end counts as the start.
  const int iWhence = iOrigin == ZLIB_FILEFUNC_SEEK_CUR   ? SEEK_CUR
                      : iOrigin == ZLIB_FILEFUNC_SEEK_END ? SEEK_END
                                                          : SEEK_SET;
  return fseeko(Stream(pStream), static_cast<off_t>(iOffset), iWhence) == 0 ? 0 : -1;
}

int ZCALLBACK ZipCloseCallback(voidpf, voidpf pStream) { return std::fclose(Stream(pStream)); }

int ZCALLBACK ZipErrorCallback(voidpf, voidpf pStream) { return std::ferror(Stream(pStream)); }

}  // namespace

// Sets every field, since cZipArchive::Open passes an uninitialised table. The opaque pointer can
// be null because the callbacks ignore their first argument.
void FillZipFileFunctions(zlib_filefunc64_def* pFunctions) {
  pFunctions->zopen64_file = ZipOpenFileCallback;
  pFunctions->zread_file = ZipReadCallback;
  pFunctions->zwrite_file = ZipWriteCallback;
  pFunctions->ztell64_file = ZipTellCallback;
  pFunctions->zseek64_file = ZipSeekCallback;
  pFunctions->zclose_file = ZipCloseCallback;
  pFunctions->zerror_file = ZipErrorCallback;
  pFunctions->opaque = nullptr;
}

}  // namespace qel
