#pragma once
// Writes small zip archives for tests and benchmarks through minizip and the engine's file functions.
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/resources/ZipFileFunctions.h"

namespace qel::test {

struct tZipEntry {
  std::string m_sName;  // as stored, "/" between folders; a name ending in "/" is a folder entry
  std::string m_sData;
  bool m_bStored = false;  // written without compression
};

inline bool WriteZip(const std::string& sPath, const std::vector<tZipEntry>& vEntries) {
  zlib_filefunc64_def functions;
  FillZipFileFunctions(&functions);
  zipFile pZip = zipOpen2_64(sPath.c_str(), APPEND_STATUS_CREATE, nullptr, &functions);
  if (!pZip) return false;
  bool bDone = true;
  for (const tZipEntry& entry : vEntries) {
    const int iMethod = entry.m_bStored ? 0 : Z_DEFLATED;
    bDone = bDone && zipOpenNewFileInZip64(pZip, entry.m_sName.c_str(), nullptr, nullptr, 0, nullptr, 0,
                                           nullptr, iMethod, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    bDone = bDone && zipWriteInFileInZip(pZip, entry.m_sData.data(),
                                         static_cast<unsigned>(entry.m_sData.size())) == ZIP_OK;
    bDone = bDone && zipCloseFileInZip(pZip) == ZIP_OK;
  }
  return zipClose(pZip, nullptr) == ZIP_OK && bDone;
}

}  // namespace qel::test
