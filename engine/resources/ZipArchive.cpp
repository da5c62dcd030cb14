#include "engine/resources/ZipArchive.h"

#include <unzip.h>

#include <algorithm>
#include <vector>

#include "engine/resources/ZipFileFunctions.h"

namespace qel {

namespace {

constexpr std::size_t kMaxEntryName = 0xFFFF;     // longest entry name a zip can store, in bytes
constexpr std::uint64_t kMaxDeflateRatio = 1032;  // most bytes deflate can make of one compressed byte
constexpr std::uint64_t kDeflateSlack = 64;       // bytes of headroom on that bound for tiny entries
constexpr unsigned long kEncryptedFlag = 1;       // general-purpose bit 0: the entry is encrypted
constexpr int kStored = 0;                        // compression method: none
constexpr int kDeflated = 8;                      // compression method: deflate

std::string s_sIndexedPath;
tZipIndex s_Index;

// A closed handle of the indexed archive, kept for its next open: opening an archive searches the
// end of its directory, which costs far more than finding and opening an entry.
void* s_pSpareHandle = nullptr;

void DropSpareHandle() {
  if (s_pSpareHandle) unzClose(s_pSpareHandle);
  s_pSpareHandle = nullptr;
}

struct cSpareHandleCloser {
  ~cSpareHandleCloser() { DropSpareHandle(); }
} s_SpareHandleCloser;

// Whether an entry's declared sizes can be true, so that callers may allocate its size.
bool IsPlausible(const unz_file_info64& info) {
  if (info.flag & kEncryptedFlag) return false;
  if (info.compression_method == kStored) return info.uncompressed_size == info.compressed_size;
  if (info.compression_method == kDeflated) {
    return info.uncompressed_size <= kDeflateSlack ||
           (info.uncompressed_size - kDeflateSlack) / kMaxDeflateRatio <= info.compressed_size;
  }
  return false;
}

}  // namespace

int cZipArchive::Open(const std::string& sArchivePath) {
  Close();
  if (s_pSpareHandle && sArchivePath == s_sIndexedPath) {
    std::swap(m_pHandle, s_pSpareHandle);
    m_sPath = sArchivePath;
    return UNZ_OK;
  }
  zlib_filefunc64_def functions;
  FillZipFileFunctions(&functions);
  m_pHandle = unzOpen2_64(sArchivePath.c_str(), &functions);
  if (!m_pHandle) return -1;
  m_sPath = sArchivePath;
  return m_sPath == s_sIndexedPath ? UNZ_OK : BuildIndex();
}

void cZipArchive::Close() {
  if (!m_pHandle) return;
  if (!s_pSpareHandle && m_sPath == s_sIndexedPath) {
    unzCloseCurrentFile(m_pHandle);
    std::swap(m_pHandle, s_pSpareHandle);
  } else {
    unzClose(m_pHandle);
    m_pHandle = nullptr;
  }
}

int cZipArchive::BuildIndex() {
  DropSpareHandle();
  s_sIndexedPath = m_sPath;
  s_Index.clear();
  std::vector<char> vName(kMaxEntryName);
  int iResult = unzGoToFirstFile(m_pHandle);
  for (; iResult == UNZ_OK; iResult = unzGoToNextFile(m_pHandle)) {
    unz_file_info64 info;
    unz64_file_pos pos;
    if (unzGetCurrentFileInfo64(m_pHandle, &info, vName.data(), vName.size(), nullptr, 0, nullptr, 0) !=
            UNZ_OK ||
        unzGetFilePos64(m_pHandle, &pos) != UNZ_OK) {
      continue;  // an unreadable entry is left out
    }
    const std::string sName(vName.data(), std::min<std::size_t>(info.size_filename, vName.size()));
    auto [sFolder, sFile] = SplitEntryName(sName);
    if (!sFile.empty()) s_Index[sFolder][sFile] = {pos.pos_in_zip_directory, pos.num_of_file};
  }
  if (iResult == UNZ_END_OF_LIST_OF_FILE) return UNZ_OK;
  s_sIndexedPath.clear();
  s_Index.clear();
  return iResult;
}

int cZipArchive::Locate(const cPath& innerPath) {
  if (!m_pHandle) return UNZ_PARAMERROR;
  // Another archive may have taken the shared index since this one was opened.
  if (m_sPath != s_sIndexedPath && BuildIndex() != UNZ_OK) return kZipEntryMissing;
  const auto [sFolder, sFile] = SplitEntryName(innerPath.GetFull());
  const auto itFolder = s_Index.find(sFolder);
  if (itFolder == s_Index.end()) return kZipEntryMissing;
  const auto itFile = itFolder->second.find(sFile);
  if (itFile == itFolder->second.end()) return kZipEntryMissing;
  unz64_file_pos pos{itFile->second.m_uDirectoryOffset, itFile->second.m_uNumber};
  return unzGoToFilePos64(m_pHandle, &pos);
}

std::int64_t cZipArchive::OpenEntry() {
  unz_file_info64 info;
  if (!m_pHandle || unzGetCurrentFileInfo64(m_pHandle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
      !IsPlausible(info) || unzOpenCurrentFile(m_pHandle) != UNZ_OK) {
    return -1;
  }
  return static_cast<std::int64_t>(info.uncompressed_size);
}

int cZipArchive::ReadEntry(void* pBuffer, unsigned int iBytes) {
  return m_pHandle ? unzReadCurrentFile(m_pHandle, pBuffer, iBytes) : UNZ_PARAMERROR;
}

bool cZipArchive::CloseEntry() { return m_pHandle && unzCloseCurrentFile(m_pHandle) == UNZ_OK; }

const tZipIndex& cZipArchive::GetIndex() { return s_Index; }

const std::string& cZipArchive::GetIndexedPath() { return s_sIndexedPath; }

std::pair<std::string, std::string> cZipArchive::SplitEntryName(const std::string& sName) {
  std::string sFolder = sName;
  std::replace(sFolder.begin(), sFolder.end(), '\\', kPathSeparator);
  const std::size_t iSlash = sFolder.rfind(kPathSeparator);
  if (iSlash == std::string::npos) return {std::string(), sFolder};
  std::string sFile = sFolder.substr(iSlash + 1);
  sFolder.resize(iSlash + 1);
  return {sFolder, sFile};
}

}  // namespace qel
