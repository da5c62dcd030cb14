#include "engine/util/Path.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/util/PathValues.h"

namespace qel {

namespace {

constexpr std::string_view kArchiveMark = ".zip";  // ends the archive part of a path (case-sensitive)

using tMacro = std::pair<std::string_view, const std::string*>;
const tMacro kMacros[] = {{"{StaticPath}", &g_sStaticPath},
                          {"{AppPath}", &g_sAppPath},
                          {"{ExePath}", &g_sExePath},
                          {"{UserPath}", &g_sUserPath},
                          {"{MyDocuments}", &g_sMyDocuments}};

// Replaces a macro at the very start of the text by its folder; the first match in this order wins.
std::string ExpandMacro(const std::string& sText) {
  if (sText.empty() || sText[0] != '{') return sText;
  for (const auto& [macro, pValue] : kMacros) {
    if (sText.compare(0, macro.size(), macro) == 0) return *pValue + sText.substr(macro.size());
  }
  return sText;
}

// The length of the macro folder the expanded text begins with (the longest, followed by a
// separator or the end), 0 for none. That folder comes from the system as it stands: a "\" or a
// ".zip" in it is part of a folder name, never a separator or an archive.
size_t RootLength(const std::string& sText) {
  size_t iRoot = 0;
  for (const auto& macro : kMacros) {
    const std::string& sFolder = *macro.second;
    if (sFolder.size() <= iRoot || sText.compare(0, sFolder.size(), sFolder) != 0) continue;
    if (sText.size() == sFolder.size() || sText[sFolder.size()] == kPathSeparator) iRoot = sFolder.size();
  }
  return iRoot;
}

}  // namespace

cPath::cPath(const std::string& sPath) {
  Parse(sPath);
  Compose();
}

cPath::cPath(const char* pPath) { Set(pPath); }

cPath::cPath(const std::string& sArchive, const std::string& sFolder, const std::string& sName,
             const std::string& sExtension)
    : m_sArchive(sArchive), m_sFolder(sFolder), m_sName(sName), m_sExtension(sExtension) {
  Compose();
}

void cPath::Set(const char* pPath) {
  Parse(pPath ? pPath : "");
  Compose();
}

void cPath::SetFileName(const std::string& sFileName) {
  const cPath file(sFileName);
  m_sName = file.m_sName;
  m_sExtension = file.m_sExtension;
  Compose();
}

void cPath::Parse(const std::string& sText) {
  std::string sRest = ExpandMacro(sText);
  const size_t iRoot = RootLength(sRest);
  std::replace(sRest.begin() + static_cast<std::ptrdiff_t>(iRoot), sRest.end(), '\\', kPathSeparator);

  m_sArchive.clear();
  const size_t iMark = sRest.find(kArchiveMark, iRoot);
  if (iMark != std::string::npos) {
    const size_t iEnd = iMark + kArchiveMark.size();
    m_sArchive = sRest.substr(0, iEnd);
    // The character after ".zip" is taken as the separator, whatever it is.
    sRest = iEnd < sRest.size() ? sRest.substr(iEnd + 1) : std::string();
  }

  std::string sFileName = sRest;
  m_sFolder.clear();
  const size_t iSlash = sRest.rfind(kPathSeparator);
  if (iSlash != std::string::npos) {
    // A folder directly under the root keeps its "/", so that "/a" stays absolute.
    m_sFolder = iSlash == 0 && m_sArchive.empty() ? std::string(1, kPathSeparator) : sRest.substr(0, iSlash);
    sFileName = sRest.substr(iSlash + 1);
  }

  // "." and ".." name folders, not a name with an extension: splitting them would change the path.
  const bool bDotFolder = sFileName == "." || sFileName == "..";
  const size_t iDot = bDotFolder ? std::string::npos : sFileName.rfind('.');
  m_sName = sFileName.substr(0, iDot);
  m_sExtension = iDot == std::string::npos ? std::string() : sFileName.substr(iDot + 1);
}

void cPath::Compose() {
  std::string sText = m_sExtension.empty() ? std::string() : "." + m_sExtension;
  sText = m_sName + sText;
  if (!m_sFolder.empty()) {
    const bool bHasSeparator = m_sFolder.back() == kPathSeparator;
    sText = m_sFolder + (bHasSeparator ? "" : std::string(1, kPathSeparator)) + sText;
  }
  if (!m_sArchive.empty()) sText = sText.empty() ? m_sArchive : m_sArchive + kPathSeparator + sText;
  m_sFull = std::move(sText);
}

}  // namespace qel
