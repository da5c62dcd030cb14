#include "game/screens/extras/ExtrasDownload.h"

#include <cstdint>

#include "engine/gui/Locale.h"
#include "engine/render/Font.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Path.h"
#include "engine/util/PathValues.h"
#include "game/screens/extras/ExtrasFiles.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/shell/MessageBoxStyle.h"

namespace {

constexpr const char* kSender = "cExtraContentWF";
constexpr const char* kLineFont = "ArialRegular18";  // the message box's text font
constexpr float kLineWidth = 450.0f;                 // units of a text line of the message box

struct tDownloadFiles {
  const char* m_pFolder;  // below the documents folder
  const char* m_pSource;  // below the data folder, formatted with the number
  const char* m_pCopy;    // the copy's name, formatted with the number
};

tDownloadFiles FilesOf(tDownloadKind eKind) {
  static const std::string sArtSource = std::string(kExtrasArtFolder) + "/Brimwald_Art_%i.jpg";
  static const std::string sMusicSource =
      std::string(kExtrasMusicFolder) + "/soundtrack%i" + kSoundtrackExtension;
  static const std::string sMusicCopy = std::string("Brimwald_soundtrack%i") + kSoundtrackExtension;
  if (eKind == tDownloadKind::kArt)
    return {"/Brimwald_Downloads/ART", sArtSource.c_str(), "Brimwald_Art_%i.jpg"};
  return {"/Brimwald_Downloads/Music", sMusicSource.c_str(), sMusicCopy.c_str()};
}

// The names joined by ", ", or the first and the last with the count when they do not fit the line.
std::string NameLine(const std::string& sKey, const std::vector<std::string>& vNames) {
  std::string sLine = qel::GetLocaleString(sKey);
  for (size_t i = 0; i < vNames.size(); ++i) sLine += (i ? ", " : " ") + vNames[i];
  const qel::cFont* pFont = qel::cFont::Find(kLineFont);
  if (vNames.size() > 2 && pFont && qel::cFont::GetTextRect(pFont, sLine, true).m_fWidth > kLineWidth)
    sLine = qel::Format("%s %s ... %s (%i)", qel::GetLocaleString(sKey), vNames.front(), vNames.back(),
                        static_cast<int>(vNames.size()));
  return sLine;
}

bool FitsLine(const std::string& sLine) {
  const qel::cFont* pFont = qel::cFont::Find(kLineFont);
  return !pFont || qel::cFont::GetTextRect(pFont, sLine, true).m_fWidth <= kLineWidth;
}

// The folder with " / " between its names; one too long for the line starts at the home as "~", and
// one still too long loses its first names.
std::string FolderLine(const std::string& sFolder) {
  const auto shown = [](const std::string& sPath) { return ReplaceAll(ReplaceAll(sPath, "\\", " / "), "/", " / "); };
  std::string sLine = shown(sFolder);
  const std::string& sHome = qel::g_sUserPath;
  if (!FitsLine(sLine) && !sHome.empty() && sFolder.rfind(sHome + "/", 0) == 0)
    sLine = std::string("~").append(shown(sFolder.substr(sHome.size())));
  while (!FitsLine(sLine)) {
    // The first name after the lead goes; the last one always stays.
    const size_t iFirst = sLine.find(" / ", 1);
    const size_t iNext = iFirst == std::string::npos ? std::string::npos : sLine.find(" / ", iFirst + 3);
    if (iNext == std::string::npos) break;
    sLine = "..." + sLine.substr(iNext);
  }
  return sLine;
}

}  // namespace

tDownloadReport DownloadExtras(tDownloadKind eKind, const std::vector<int>& vNumbers) {
  const tDownloadFiles files = FilesOf(eKind);
  tDownloadReport report;
  report.m_sFolder = qel::cPath(std::string("{MyDocuments}") + files.m_pFolder).GetFull();
  const qel::cPath folder(report.m_sFolder);
  if (!qel::cFileSystem::FileExists(folder) && !qel::cFileSystem::CreateFolders(report.m_sFolder))
    qel::LogWarning(kSender, "Folder %s cannot be made", report.m_sFolder);
  for (const int iNumber : vNumbers) {
    const std::string sName = qel::Format(files.m_pCopy, iNumber);
    const qel::cPath source(std::string("{StaticPath}") + qel::Format(files.m_pSource, iNumber));
    std::vector<uint8_t> vBytes;
    bool bWritten = false;
    if (qel::cDataManager::ReadBuffer(&vBytes, source, false) != qel::kReadDone)
      qel::LogWarning(kSender, "File %s cannot be read", source.GetFull());
    else
      bWritten = qel::cFileSystem::WriteFileAtomic(qel::cPath(report.m_sFolder + "/" + sName), vBytes.data(),
                                                   vBytes.size());
    (bWritten ? report.m_vWritten : report.m_vFailed).push_back(sName);
  }
  return report;
}

std::string DownloadMessage(const tDownloadReport& report) {
  std::string sMessage = qel::GetLocaleString("ExtraFileSavedMsg");
  sMessage.append("\n").append(FolderLine(report.m_sFolder));
  if (!report.m_vWritten.empty())
    sMessage.append("\n").append(NameLine("ExtraFilesWritten", report.m_vWritten));
  if (!report.m_vFailed.empty()) sMessage.append("\n").append(NameLine("ExtraFilesFailed", report.m_vFailed));
  return sMessage;
}

int DownloadMessageStyle(const tDownloadReport& report) {
  return (report.m_vFailed.empty() ? kBoxIconInfo : kBoxIconWarning) | kBoxButtonOk;
}
