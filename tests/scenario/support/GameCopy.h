#pragma once
// The game installed in a folder of a test: the binary beside a data folder whose entries are links
// to the bundled data, so that single files can be replaced or left out while every other file is
// the bundled one. The game reads its data beside its binary.
#include <filesystem>
#include <string>

#include "tests/support/TempFolder.h"

namespace qel::test {

class cGameCopy {
 public:
  explicit cGameCopy(const cTempFolder& root) : m_Folder(root / "game") {
    namespace fs = std::filesystem;
    fs::create_directories(m_Folder);
    std::error_code error;
    fs::create_hard_link(BRIMWALD_EXE, Executable(), error);
    if (error) fs::copy_file(BRIMWALD_EXE, Executable());
    LinkEntries(BRIMWALD_DATA, m_Folder / "data");
  }

  std::string Executable() const { return (m_Folder / "brimwald").string(); }
  std::string Data(const std::string& sRelative) const { return (m_Folder / "data" / sRelative).string(); }

  // The data file gets these bytes; the bundled file stays as it is.
  void Put(const std::string& sRelative, const std::string& sBytes) {
    const std::filesystem::path file = Unfold(sRelative);
    std::filesystem::remove(file);
    WriteWholeFile(file.string(), sBytes);
  }
  // The data file is not there.
  void Remove(const std::string& sRelative) { std::filesystem::remove(Unfold(sRelative)); }

 private:
  // A folder whose entries are links to those of the source folder.
  static void LinkEntries(const std::filesystem::path& source, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(source))
      std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                      folder / entry.path().filename());
  }
  // The folders on the way to the file become folders of their own whose entries are links.
  std::filesystem::path Unfold(const std::string& sRelative) {
    namespace fs = std::filesystem;
    fs::path source = BRIMWALD_DATA;
    fs::path here = m_Folder / "data";
    const fs::path relative(sRelative);
    for (const fs::path& part : relative.parent_path()) {
      source /= part;
      here /= part;
      if (fs::is_symlink(here)) {
        fs::remove(here);
        LinkEntries(source, here);
      }
    }
    return here / relative.filename();
  }

  std::filesystem::path m_Folder;
};

}  // namespace qel::test
