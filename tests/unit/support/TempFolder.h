#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace qel::test {

class cTempFolder {
 public:
  cTempFolder() {
    std::string sTemplate = (std::filesystem::temp_directory_path() / "qel-test-XXXXXX").string();
    m_sPath = mkdtemp(sTemplate.data()) ? sTemplate : std::string();
  }
  ~cTempFolder() {
    std::error_code error;
    if (!m_sPath.empty()) std::filesystem::remove_all(m_sPath, error);
  }
  cTempFolder(const cTempFolder&) = delete;
  cTempFolder& operator=(const cTempFolder&) = delete;

  const std::string& Path() const { return m_sPath; }

  // Writes a file under the folder, making its folders; returns its full path.
  std::string Write(const std::string& sRelative, const std::string& sContent) const {
    const std::filesystem::path path = std::filesystem::path(m_sPath) / sRelative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << sContent;
    return path.string();
  }

 private:
  std::string m_sPath;
};

}  // namespace qel::test
