#pragma once
// A path with a leading macro ({ExePath}, {StaticPath}, {AppPath}, {UserPath}, {MyDocuments}),
// expanded and split into archive, folder, name and extension.
// (Contract: the file-system developer fills this class; the operations below stay.)
#include <string>

namespace qel {

class cPath {
 public:
  cPath() = default;
  cPath(const std::string& sPath);
  cPath(const char* pPath);

  const std::string& GetFull() const { return m_sFull; }
  const std::string& GetArchive() const { return m_sArchive; }
  const std::string& GetFolder() const { return m_sFolder; }
  const std::string& GetName() const { return m_sName; }
  const std::string& GetExtension() const { return m_sExtension; }

 private:
  std::string m_sFull;
  std::string m_sArchive;
  std::string m_sFolder;
  std::string m_sName;
  std::string m_sExtension;
};

}  // namespace qel
