/*
 * Moves whole files between disk and memory as raw bytes, byte streams or text, with an optional
 * CRC header on the first two. Reads pass through one loader that limits the size, then are
 * unwrapped or decoded; writes end in one atomic replacement. Results are codes, and a null output
 * is refused before the file is touched.
 */
#include "engine/resources/DataManager.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/resources/ByteStream.h"
#include "engine/resources/Crc32.h"
#include "engine/resources/File.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Log.h"
#include "engine/util/Utf8.h"

namespace qel {

namespace {

constexpr int64_t kMaxFileBytes = int64_t{512} << 20;  // largest file read whole into memory, in bytes

// The whole file through the file layer, so it may lie in an archive. 0, 2 (cannot open, too large
// or a failed read) or 3 (empty).
int ReadWholeFile(const cPath& path, std::vector<uint8_t>* pOut) {
  // Cleared first, so a failed open or an empty file does not leave old bytes with the caller.
  pOut->clear();
  cFile file;
  if (file.Open(path, "rb") != kOpenDone) return kReadCannotOpen;
  const int64_t iSize = file.GetSize();
  // A negative size is reported as empty too, which keeps it from becoming a huge unsigned count
  // in the resize.
  if (iSize <= 0) return kReadEmpty;
  if (iSize > kMaxFileBytes) {
    LogWarning("cDataManager", "File %s is too large to be read whole", path.GetFull());
    return kReadCannotOpen;
  }
  pOut->resize(static_cast<size_t>(iSize));
  const bool bRead = file.Read(pOut->data(), 1, pOut->size()) == pOut->size();
  // Close comes first in the test so that it runs even after a short read; either failure discards
  // the partial data.
  if (file.Close() != kCloseDone || !bRead) {
    LogWarning("cDataManager", "File %s cannot be read whole", path.GetFull());
    pOut->clear();
    return kReadCannotOpen;
  }
  return kReadDone;
}

// Replaces the file atomically: a failed save leaves the old file whole. 0 or 2.
int WriteWholeFile(const cPath& path, const uint8_t* pData, size_t iSize) {
  return cFileSystem::WriteFileAtomic(path, pData, iSize) ? kReadDone : kReadCannotOpen;
}

}  // namespace

int cDataManager::ReadBuffer(std::vector<uint8_t>* pOut, const cPath& path, bool bWithCrc) {
  if (!pOut) return kReadNoOutput;
  const int iResult = ReadWholeFile(path, pOut);
  // With a CRC, a file of 1 to 4 bytes loads here but still comes back as kReadEmpty from the
  // unwrapping.
  if (iResult != kReadDone || !bWithCrc) return iResult;
  return UnwrapCrcFile(pOut);
}

int cDataManager::ReadStream(cByteReader* pReader, const cPath& path, bool bWithCrc) {
  if (!pReader) return kReadNoOutput;
  // The position goes back to 0 before the vector is replaced, so it cannot point past the end of
  // shorter new data.
  pReader->SetPos(0);
  return ReadBuffer(&pReader->GetData(), path, bWithCrc);
}

int cDataManager::WriteBuffer(const std::vector<uint8_t>& vData, const cPath& path, bool bWithCrc) {
  if (!bWithCrc) return WriteWholeFile(path, vData.data(), vData.size());
  // Empty data still gets its header, giving a 4-byte file that ReadBuffer reports as kReadEmpty
  // when it checks the CRC.
  const std::array<uint8_t, kCrcHeaderSize> header = MakeCrcHeader(vData.data(), vData.size());
  std::vector<uint8_t> vFile(header.begin(), header.end());
  vFile.insert(vFile.end(), vData.begin(), vData.end());
  return WriteWholeFile(path, vFile.data(), vFile.size());
}

int cDataManager::ReadText(std::string* pOut, const cPath& path) {
  if (!pOut) return kReadNoOutput;
  std::vector<uint8_t> vFile;
  const int iResult = ReadBuffer(&vFile, path, false);
  // The text goes to a local buffer first, so on failure the caller's string keeps its old
  // content.
  if (iResult != kReadDone) return iResult;

  constexpr uint8_t kUtf16Bom[] = {0xFF, 0xFE};        // UTF-16LE byte-order mark
  constexpr uint8_t kUtf8Bom[] = {0xEF, 0xBB, 0xBF};  // UTF-8 byte-order mark
  const std::span<const uint8_t> file(vFile);
  // This test must precede the search for a zero byte: in UTF-16, plain Latin letters have a zero
  // high byte and would end the text at once.
  if (file.size() >= 2 && std::equal(file.begin(), file.begin() + 2, kUtf16Bom)) {
    // Up to the first zero unit; an odd last byte is dropped.
    std::vector<uint16_t> vUnits((file.size() - 2) / 2);
    for (size_t i = 0; i < vUnits.size(); ++i) {
      // The low byte comes first: 41 00 becomes 0x0041.
      vUnits[i] = static_cast<uint16_t>(file[2 + 2 * i] | file[3 + 2 * i] << 8);
    }
    *pOut = Utf16ToUtf8(vUnits);
    return kReadDone;
  }
  std::span<const uint8_t> text = file;
  if (text.size() >= 3 && std::equal(text.begin(), text.begin() + 3, kUtf8Bom)) text = text.subspan(3);
  // Without a zero byte, the search gives the end and the whole text is kept.
  const auto end = std::find(text.begin(), text.end(), uint8_t{0});
  pOut->assign(text.begin(), end);
  return kReadDone;
}

int cDataManager::WriteText(const std::string& sText, const cPath& path) {
  // No byte-order mark or terminator is added. A zero byte inside the text is written, but
  // ReadText stops at it.
  return WriteWholeFile(path, reinterpret_cast<const uint8_t*>(sText.data()), sText.size());
}

}  // namespace qel
