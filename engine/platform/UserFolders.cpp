/*
 * Finds the user's folders in two steps: ReadFolderEnvironment collects the raw values from the
 * process, and ResolveUserFolders turns them into folders, reading only user-dirs.dirs besides its
 * argument. A relative path counts as missing, so the next source is tried, and a folder without
 * any source stays empty.
 */
#include "engine/platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/resources/DataManager.h"

namespace qel {

namespace {

constexpr const char* kDocumentsKey = "XDG_DOCUMENTS_DIR=";  // entry of user-dirs.dirs
constexpr const char* kDefaultDocuments = "/Documents";       // below the home when user-dirs.dirs names none
constexpr size_t kPasswdBufferSize = 16384;                  // bytes for getpwuid_r's strings

bool IsAbsolute(const std::string& sPath) { return !sPath.empty() && sPath[0] == '/'; }

// Stops at one character so that the root stays "/"; "/srv/data//" gives "/srv/data".
std::string WithoutTrailingSlash(std::string sPath) {
  while (sPath.size() > 1 && sPath.back() == '/') sPath.pop_back();
  return sPath;
}

std::string AbsoluteOrEmpty(const std::string& sPath) {
  return IsAbsolute(sPath) ? WithoutTrailingSlash(sPath) : std::string();
}

// The value of XDG_DOCUMENTS_DIR in a user-dirs.dirs text: "$HOME/..." or an absolute path, in
// double quotes with backslash escapes. Empty when absent or of another form.
std::string DocumentsFromUserDirs(const std::string& sText, const std::string& sHome) {
  std::istringstream lines(sText);
  std::string sLine;
  // Overwritten by each matching line, so the last entry counts, even when its form is not
  // accepted and the result is empty.
  std::string sFound;
  while (std::getline(lines, sLine)) {
    const size_t iStart = sLine.find_first_not_of(" \t");
    if (iStart == std::string::npos ||
        sLine.compare(iStart, std::string(kDocumentsKey).size(), kDocumentsKey) != 0)
      continue;
    std::string sValue;
    bool bQuoted = false;
    for (size_t i = iStart + std::string(kDocumentsKey).size(); i < sLine.size(); ++i) {
      const char c = sLine[i];
      if (c == '"') {
        if (bQuoted) break;
        bQuoted = true;
      } else if (c == '\\' && i + 1 < sLine.size()) {
        // Takes the escaped character as it is, so an escaped quote does not end the value.
        sValue += sLine[++i];
      } else {
        sValue += c;
      }
    }
    if (sValue == "$HOME") {
      sFound = sHome;
    } else if (sValue.rfind("$HOME/", 0) == 0) {
      // "$HOME" is five characters, so substr(5) keeps the slash: "$HOME/Docs" with the home
      // "/home/u" gives "/home/u/Docs". Without a home the result is empty, not "/Docs" under the
      // root.
      sFound = sHome.empty() ? std::string() : sHome + sValue.substr(5);
    } else {
      sFound = AbsoluteOrEmpty(sValue);
    }
  }
  return WithoutTrailingSlash(sFound);
}

std::string Variable(const char* pName) {
  const char* pValue = std::getenv(pName);
  return pValue ? pValue : "";
}

}  // namespace

tUserFolders ResolveUserFolders(const tFolderEnvironment& env) {
  tUserFolders folders;
  const std::string sExe = AbsoluteOrEmpty(env.m_sExeFile);
  // The cut keeps the last slash, so "/game" gives "/" and not an empty folder; "/opt/game/run"
  // gives "/opt/game".
  folders.m_sExeFolder = sExe.empty() ? AbsoluteOrEmpty(env.m_sWorkingFolder)
                                      : WithoutTrailingSlash(sExe.substr(0, sExe.rfind('/') + 1));
  folders.m_sHome = AbsoluteOrEmpty(env.m_sHome);
  if (folders.m_sHome.empty()) folders.m_sHome = AbsoluteOrEmpty(env.m_sAccountHome);

  folders.m_sDataHome = AbsoluteOrEmpty(env.m_sDataHome);
  // With no home either, this stays empty, and InitPaths then refuses to start.
  if (folders.m_sDataHome.empty() && !folders.m_sHome.empty())
    folders.m_sDataHome = folders.m_sHome + "/.local/share";

  std::string sConfigHome = AbsoluteOrEmpty(env.m_sConfigHome);
  if (sConfigHome.empty() && !folders.m_sHome.empty()) sConfigHome = folders.m_sHome + "/.config";
  std::string sUserDirs;
  if (!sConfigHome.empty() &&
      cDataManager::ReadText(&sUserDirs, cPath(sConfigHome + "/user-dirs.dirs")) == kReadDone)
    folders.m_sDocuments = DocumentsFromUserDirs(sUserDirs, folders.m_sHome);
  // As xdg-user-dir finds it: the entry of user-dirs.dirs, else the Documents folder of the home.
  if (folders.m_sDocuments.empty() && !folders.m_sHome.empty())
    folders.m_sDocuments = folders.m_sHome + kDefaultDocuments;
  return folders;
}

tFolderEnvironment ReadFolderEnvironment() {
  tFolderEnvironment env;
  std::error_code error;
  // With an error_code, a failed read gives an empty path instead of an exception, and the working
  // folder is used in its place.
  env.m_sExeFile = std::filesystem::read_symlink("/proc/self/exe", error).string();
  env.m_sWorkingFolder = std::filesystem::current_path(error).string();
  env.m_sHome = Variable("HOME");
  env.m_sDataHome = Variable("XDG_DATA_HOME");
  env.m_sConfigHome = Variable("XDG_CONFIG_HOME");

  std::vector<char> buffer(kPasswdBufferSize);
  passwd entry{};
  passwd* pResult = nullptr;
  // A user without an entry also returns 0 but leaves pResult null, so both are checked. The
  // strings lie in buffer, so the home is copied before that goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &pResult) == 0 && pResult && pResult->pw_dir)
    env.m_sAccountHome = pResult->pw_dir;
  return env;
}

}  // namespace qel
