// Opens an archive made of the input bytes, lists and tests its folders and reads every entry of
// its index through cFile, as the game reads its data.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/resources/File.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/ZipArchive.h"

namespace {

constexpr std::size_t kMaxEntryBytes = 1 << 20;  // bytes read of one entry, so that bombs stay quick
constexpr std::size_t kPieceBytes = 1 << 16;     // bytes asked for in one read

const std::string& Folder() {
  static const std::string s_sFolder = [] {
    static std::string s_sTemplate = "/tmp/fuzz_archive_XXXXXX";
    if (!mkdtemp(s_sTemplate.data())) std::abort();
    std::atexit([] {
      std::remove((s_sTemplate + "/a.zip").c_str());
      std::remove((s_sTemplate + "/b.zip").c_str());
      std::remove(s_sTemplate.c_str());
    });
    return s_sTemplate;
  }();
  return s_sFolder;
}

void ReadEntry(const std::string& sPath) {
  qel::cFile file;
  if (file.Open(sPath, "rb") != qel::kOpenDone) return;
  static std::vector<char> s_vBuffer(kPieceBytes);
  std::size_t iTotal = 0;
  while (iTotal < kMaxEntryBytes) {
    const std::size_t iRead = file.Read(s_vBuffer.data(), 1, s_vBuffer.size());
    if (iRead == 0) break;
    iTotal += iRead;
  }
  file.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize) {
  // Two names in turn, so that the shared index is built afresh for every input.
  static int s_iTurn = 0;
  const std::string sArchive = Folder() + (s_iTurn++ % 2 ? "/b.zip" : "/a.zip");
  std::FILE* pOut = std::fopen(sArchive.c_str(), "wb");
  if (!pOut) std::abort();
  std::fwrite(pData, 1, iSize, pOut);
  std::fclose(pOut);

  qel::cZipArchive archive;
  if (archive.Open(sArchive) != 0) return 0;
  const qel::tZipIndex index = qel::cZipArchive::GetIndex();
  archive.Close();
  for (const auto& [sFolder, files] : index) {
    const std::string sFolderPath = sArchive + "/" + sFolder;
    qel::cFileSystem fileSystem;
    for (qel::cPath path = fileSystem.FindFirst(sFolderPath); !path.IsEmpty(); path = fileSystem.FindNext()) {
    }
    qel::cFileSystem::FolderExists(sFolderPath);
    for (const auto& [sName, pos] : files) {
      qel::cFileSystem::FileExists(sFolderPath + sName);
      ReadEntry(sFolderPath + sName);
    }
  }
  return 0;
}
