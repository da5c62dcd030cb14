#pragma once
// A path with a leading macro ({StaticPath}, {AppPath}, {ExePath}, {UserPath}, {MyDocuments}),
// expanded and split into archive, folder, name and extension. Separators are "/" (a "\" written
// in a path is read as "/"). A path that runs through a zip archive names an entry inside it: the
// archive part reaches up to and including the first ".zip" and the character after it is the
// separator, so "a.zipper/b" is the entry "er/b" of the archive "a.zip". Both rules apply only below
// the folder a macro stands for (written as the macro or already expanded): that folder comes from
// the system and is taken as it stands, "\" and ".zip" in its names included.
#include <string>

namespace qel {

inline constexpr char kPathSeparator = '/';

class cPath {
 public:
  cPath() = default;
  cPath(const std::string& sPath);
  cPath(const char* pPath);
  cPath(const std::string& sArchive, const std::string& sFolder, const std::string& sName,
        const std::string& sExtension);

  void Set(const char* pPath);
  // Keeps this path's archive and folder and takes the name and extension of sFileName.
  void SetFileName(const std::string& sFileName);
  void Assign(const cPath& other) { *this = other; }

  // The whole expanded path, rebuilt from the four parts: what every file operation takes.
  const std::string& GetFull() const { return m_sFull; }
  const std::string& GetArchive() const { return m_sArchive; }
  // Inside the archive, or on disk without one; no trailing separator (except the root "/").
  const std::string& GetFolder() const { return m_sFolder; }
  const std::string& GetName() const { return m_sName; }
  const std::string& GetExtension() const { return m_sExtension; }

  bool IsEmpty() const { return m_sFull.empty(); }
  bool IsInArchive() const { return !m_sArchive.empty(); }
  // The entry's path inside the archive: the same folder, name and extension, no archive.
  cPath GetInnerPath() const { return cPath("", m_sFolder, m_sName, m_sExtension); }

 private:
  void Parse(const std::string& sText);
  void Compose();

  std::string m_sFull;
  std::string m_sArchive;
  std::string m_sFolder;
  std::string m_sName;
  std::string m_sExtension;
};

}  // namespace qel
