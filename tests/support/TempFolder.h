#pragma once
// A fresh folder under the system's temporary folder, removed with its contents at the end of the test.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qel::test {

class cTempFolder {
 public:
  cTempFolder() {
    std::string sTemplate = (std::filesystem::temp_directory_path() / "qel_test_XXXXXX").string();
    // Without its own folder a test would write elsewhere: stop at once instead.
    if (!mkdtemp(sTemplate.data())) std::abort();
    m_sPath = sTemplate;
  }
  cTempFolder(const cTempFolder&) = delete;
  cTempFolder& operator=(const cTempFolder&) = delete;
  ~cTempFolder() {
    std::error_code error;
    std::filesystem::remove_all(m_sPath, error);
  }

  const std::string& GetPath() const { return m_sPath; }
  std::string operator/(const std::string& sName) const { return m_sPath + "/" + sName; }
  // Writes a file at a path below the folder, making the folders on the way; returns its full path.
  std::string Write(const std::string& sRelative, const std::string& sBytes) const;

 private:
  std::string m_sPath;
};

// Reads and writes whole files directly, as an independent check of the engine's file layer.
inline std::string ReadWholeFile(const std::string& sPath) {
  std::ifstream in(sPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& sPath, const std::string& sBytes) {
  std::ofstream(sPath, std::ios::binary) << sBytes;
}

inline std::string cTempFolder::Write(const std::string& sRelative, const std::string& sBytes) const {
  const std::string sPath = *this / sRelative;
  std::filesystem::create_directories(std::filesystem::path(sPath).parent_path());
  WriteWholeFile(sPath, sBytes);
  return sPath;
}

}  // namespace qel::test
