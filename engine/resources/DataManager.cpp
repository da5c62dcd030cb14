#include "engine/resources/DataManager.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <span>

#include "engine/resources/ByteStream.h"
#include "engine/resources/Crc32.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr long kMaxFileBytes = 512L << 20;  // largest file read whole into memory, in bytes

// Provisional: plain disk reads until the file system (cFile) lands. 0, 2 (cannot open, too large
// or a failed read) or 3 (empty).
int ReadWholeFile(const cPath& path, std::vector<uint8_t>* pOut) {
  pOut->clear();
  std::FILE* pFile = std::fopen(path.GetFull().c_str(), "rb");
  if (!pFile) return kReadCannotOpen;
  long iSize = -1;
  if (std::fseek(pFile, 0, SEEK_END) == 0) iSize = std::ftell(pFile);
  std::rewind(pFile);
  int iResult = kReadDone;
  if (iSize == 0) {
    iResult = kReadEmpty;
  } else if (iSize < 0 || iSize > kMaxFileBytes) {
    LogWarning("cDataManager", "File %s cannot be read whole", path.GetFull());
    iResult = kReadCannotOpen;
  } else {
    pOut->resize(static_cast<size_t>(iSize));
    if (std::fread(pOut->data(), 1, pOut->size(), pFile) != pOut->size()) {
      LogWarning("cDataManager", "File %s cannot be read whole", path.GetFull());
      pOut->clear();
      iResult = kReadCannotOpen;
    }
  }
  std::fclose(pFile);
  return iResult;
}

// Provisional: plain disk writes until the file system (cFile) lands. Writes the pieces in order;
// 0, or 2 when the file cannot be opened or a write or the close fails.
int WriteWholeFile(const cPath& path, std::initializer_list<std::span<const uint8_t>> pieces) {
  std::FILE* pFile = std::fopen(path.GetFull().c_str(), "wb");
  if (!pFile) return kReadCannotOpen;
  bool bWritten = true;
  for (const std::span<const uint8_t>& piece : pieces) {
    if (!piece.empty())
      bWritten = bWritten && std::fwrite(piece.data(), 1, piece.size(), pFile) == piece.size();
  }
  bWritten = std::fclose(pFile) == 0 && bWritten;
  if (!bWritten) LogWarning("cDataManager", "File %s not written whole", path.GetFull());
  return bWritten ? kReadDone : kReadCannotOpen;
}

// UTF-16LE units up to the first zero unit, as UTF-8; false for broken surrogate pairs.
bool Utf16LeToUtf8(const uint8_t* pBytes, size_t iUnits, std::string* pOut) {
  std::u16string sUnits;
  sUnits.reserve(iUnits);
  for (size_t i = 0; i < iUnits; ++i) {
    const char16_t cUnit = static_cast<char16_t>(pBytes[2 * i] | (pBytes[2 * i + 1] << 8));
    if (cUnit == 0) break;
    sUnits.push_back(cUnit);
  }
  pOut->clear();
  try {
    utf8::utf16to8(sUnits.begin(), sUnits.end(), std::back_inserter(*pOut));
  } catch (const utf8::exception&) {
    pOut->clear();
    return false;
  }
  return true;
}

}  // namespace

int cDataManager::ReadBuffer(std::vector<uint8_t>* pOut, const cPath& path, bool bWithCrc) {
  if (!pOut) return kReadNoOutput;
  const int iResult = ReadWholeFile(path, pOut);
  if (iResult != kReadDone || !bWithCrc) return iResult;
  return UnwrapCrcFile(pOut);
}

int cDataManager::ReadStream(cByteReader* pReader, const cPath& path, bool bWithCrc) {
  if (!pReader) return kReadNoOutput;
  pReader->SetPos(0);
  return ReadBuffer(&pReader->GetData(), path, bWithCrc);
}

int cDataManager::WriteBuffer(const std::vector<uint8_t>& vData, const cPath& path, bool bWithCrc) {
  if (!bWithCrc) return WriteWholeFile(path, {vData});
  const std::array<uint8_t, kCrcHeaderSize> header = MakeCrcHeader(vData.data(), vData.size());
  return WriteWholeFile(path, {header, vData});
}

int cDataManager::ReadText(std::string* pOut, const cPath& path) {
  if (!pOut) return kReadNoOutput;
  std::vector<uint8_t> vFile;
  const int iResult = ReadBuffer(&vFile, path, false);
  if (iResult != kReadDone) return iResult;

  constexpr uint8_t kUtf16Bom[] = {0xFF, 0xFE};       // UTF-16LE byte-order mark
  constexpr uint8_t kUtf8Bom[] = {0xEF, 0xBB, 0xBF};  // UTF-8 byte-order mark
  const std::span<const uint8_t> file(vFile);
  if (file.size() >= 2 && std::equal(file.begin(), file.begin() + 2, kUtf16Bom)) {
    if (!Utf16LeToUtf8(file.data() + 2, (file.size() - 2) / 2, pOut)) {
      LogWarning("cDataManager", "Text file %s is not valid UTF-16", path.GetFull());
      return kReadNoOutput;
    }
    return kReadDone;
  }
  std::span<const uint8_t> text = file;
  if (text.size() >= 3 && std::equal(text.begin(), text.begin() + 3, kUtf8Bom)) text = text.subspan(3);
  const auto end = std::find(text.begin(), text.end(), uint8_t{0});
  pOut->assign(text.begin(), end);
  return kReadDone;
}

int cDataManager::WriteText(const std::string& sText, const cPath& path) {
  return WriteWholeFile(path, {{reinterpret_cast<const uint8_t*>(sText.data()), sText.size()}});
}

}  // namespace qel
