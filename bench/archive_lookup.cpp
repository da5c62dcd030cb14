// Entry lookup in an archive of 10,000 entries: the index search alone, a whole cFile open of an
// entry, an existence test, and the index rebuild that a switch between two archives costs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/resources/File.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/ZipArchive.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZipFixture.h"

namespace {

constexpr int kFolders = 100;         // folders in the archive
constexpr int kFilesPerFolder = 100;  // files in each folder: 10,000 entries in all

struct tArchive {
  qel::test::cTempFolder m_Folder;
  std::string m_sPath = m_Folder / "pack.zip";
  std::string m_sSmallPath = m_Folder / "small.zip";
  std::vector<std::string> m_vEntries;  // inner paths, in a scattered order

  tArchive() {
    std::vector<qel::test::tZipEntry> vEntries;
    for (int iFolder = 0; iFolder < kFolders; ++iFolder) {
      for (int iFile = 0; iFile < kFilesPerFolder; ++iFile) {
        const std::string sName =
            "texture/set" + std::to_string(iFolder) + "/sprite" + std::to_string(iFile) + ".png";
        vEntries.push_back({sName, "data of " + sName});
      }
    }
    for (std::size_t i = 0; i < vEntries.size(); ++i)
      m_vEntries.push_back(vEntries[i * 7919 % vEntries.size()].m_sName);
    if (!qel::test::WriteZip(m_sPath, vEntries) || !qel::test::WriteZip(m_sSmallPath, {{"a.txt", "a"}}))
      std::abort();
  }
};

const tArchive& Archive() {
  static const tArchive s_Archive;
  return s_Archive;
}

void BM_LocateEntry(benchmark::State& state) {
  const tArchive& archive = Archive();
  std::vector<qel::cPath> vPaths(archive.m_vEntries.begin(), archive.m_vEntries.end());
  qel::cZipArchive zip;
  if (zip.Open(archive.m_sPath) != 0) state.SkipWithError("archive not opened");
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zip.Locate(vPaths[i]));
    i = (i + 1) % vPaths.size();
  }
}
BENCHMARK(BM_LocateEntry);

// The entries as full paths through the archive, the way the game names them.
std::vector<qel::cPath> FullPaths(const tArchive& archive) {
  std::vector<qel::cPath> vPaths;
  for (const std::string& sEntry : archive.m_vEntries) vPaths.emplace_back(archive.m_sPath + "/" + sEntry);
  return vPaths;
}

void BM_OpenEntry(benchmark::State& state) {
  const std::vector<qel::cPath> vPaths = FullPaths(Archive());
  std::size_t i = 0;
  for (auto _ : state) {
    qel::cFile file;
    benchmark::DoNotOptimize(file.Open(vPaths[i], "rb"));
    i = (i + 1) % vPaths.size();
  }
}
BENCHMARK(BM_OpenEntry);

void BM_FileExists(benchmark::State& state) {
  const std::vector<qel::cPath> vPaths = FullPaths(Archive());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qel::cFileSystem::FileExists(vPaths[i]));
    i = (i + 1) % vPaths.size();
  }
}
BENCHMARK(BM_FileExists);

// Opening the large archive after another one was indexed builds its index of 10,000 entries again.
void BM_RebuildIndex(benchmark::State& state) {
  const tArchive& archive = Archive();
  for (auto _ : state) {
    qel::cZipArchive small;
    small.Open(archive.m_sSmallPath);
    qel::cZipArchive large;
    benchmark::DoNotOptimize(large.Open(archive.m_sPath));
  }
}
BENCHMARK(BM_RebuildIndex)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
