#include "game/shell/LevelFiles.h"

#include <charconv>
#include <utility>

#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"

namespace {

constexpr const char* kSender = "cMiddle";

qel::cPath LevelFolderFile(const char* pName) { return qel::cPath(std::string(kLevelFolder) + pName); }

}  // namespace

qel::cPath LevelFilePath(int iIndex) {
  return qel::cPath(qel::FormatString("%slevel%03i.lvl", kLevelFolder, iIndex));
}

void cLevelFiles::Create(int iLevelCount) {
  m_vLevels.clear();
  m_vLevels.resize(iLevelCount > 0 ? static_cast<size_t>(iLevelCount) : 0);
  m_Map = tLevelFile();
  m_MapExtra = tLevelFile();
  m_Menu = tLevelFile();
  m_Comics = tLevelFile();
}

void cLevelFiles::Read(tLevelFile& file, const qel::cPath& path) {
  file = tLevelFile();
  if (!qel::cFileSystem::FileExists(path)) return;  // an absent file is an empty level
  const int iResult = qel::cDataManager::ReadBuffer(&file.m_Buffer.GetData(), path, false);
  if (iResult == qel::kReadDone || iResult == qel::kReadEmpty) return;
  // The file is there but did not read: its bytes must survive every later save.
  file.m_Buffer.Clear();
  file.m_bUnreadable = true;
  qel::LogError(kSender, "Level file %s cannot be read (%i)", path.GetFull(), iResult);
}

bool cLevelFiles::Write(const tLevelFile& file, const qel::cPath& path) {
  if (file.m_bUnreadable) {
    qel::LogWarning(kSender, "Level file %s was not read and is not written over", path.GetFull());
    return false;
  }
  // An empty buffer is no level: its file, if any, stays as it is.
  if (file.m_Buffer.GetData().empty()) return true;
  if (qel::cDataManager::WriteBuffer(file.m_Buffer.GetData(), path, false) == qel::kReadDone) return true;
  qel::LogError(kSender, "Level file %s cannot be written", path.GetFull());
  return false;
}

void cLevelFiles::Load() {
  Read(m_Map, LevelFolderFile("map.lvl"));
  Read(m_MapExtra, LevelFolderFile("mapExtra.lvl"));
  for (int i = 0; i < GetLevelCount(); ++i) Read(m_vLevels[static_cast<size_t>(i)], LevelFilePath(i));
  Read(m_Menu, LevelFolderFile("menu.lvl"));
  m_Comics = tLevelFile();
  if (qel::cFileSystem::FileExists(LevelFolderFile("comics.lvl")))
    Read(m_Comics, LevelFolderFile("comics.lvl"));
}

// An empty buffer writes no file: its place holds no level. When a level was moved away from a
// place, the file left there is removed, but only once every level was written, so that a failed
// save never leaves a level without its file.
bool cLevelFiles::SaveLevels() {
  bool bAll = true;
  for (int i = 0; i < GetLevelCount(); ++i) {
    const tLevelFile& file = m_vLevels[static_cast<size_t>(i)];
    if (!file.m_Buffer.GetData().empty() || file.m_bUnreadable) bAll = Write(file, LevelFilePath(i)) && bAll;
  }
  if (!bAll) {
    qel::LogWarning(kSender, "Level files of empty places are kept while the save is not whole");
    return false;
  }
  for (int i = 0; i < GetLevelCount(); ++i) {
    const qel::cPath path = LevelFilePath(i);
    if (!m_vLevels[static_cast<size_t>(i)].m_Buffer.GetData().empty() || !qel::cFileSystem::FileExists(path))
      continue;
    if (!qel::cFileSystem::RemoveFile(path)) {
      qel::LogError(kSender, "Level file %s of an empty place cannot be removed", path.GetFull());
      bAll = false;
    }
  }
  return bAll;
}

bool cLevelFiles::SaveMap(bool bExtraMode) {
  return bExtraMode ? Write(m_MapExtra, LevelFolderFile("mapExtra.lvl"))
                    : Write(m_Map, LevelFolderFile("map.lvl"));
}

bool cLevelFiles::SaveMenu() { return Write(m_Menu, LevelFolderFile("menu.lvl")); }

bool cLevelFiles::SaveComics() { return Write(m_Comics, LevelFolderFile("comics.lvl")); }

int cLevelFiles::MoveLevelUp(int iIndex) {
  if (iIndex <= 0 || iIndex >= GetLevelCount()) return iIndex;
  return MoveLevelDown(iIndex - 1) == iIndex ? iIndex - 1 : iIndex;
}

int cLevelFiles::MoveLevelDown(int iIndex) {
  if (iIndex < 0 || iIndex >= GetLevelCount() - 1) return iIndex;
  tLevelFile& first = m_vLevels[static_cast<size_t>(iIndex)];
  tLevelFile& second = m_vLevels[static_cast<size_t>(iIndex) + 1];
  // A file that was not read stays where it is, so that no save moves other bytes over it.
  if (first.m_bUnreadable || second.m_bUnreadable) {
    qel::LogWarning(kSender, "Level %i or %i was not read and cannot be moved", iIndex, iIndex + 1);
    return iIndex;
  }
  std::swap(first.m_Buffer, second.m_Buffer);
  return iIndex + 1;
}

void cLevelFiles::ClearLevel(int iIndex) {
  if (qel::cByteReader* pLevel = GetLevel(iIndex)) pLevel->Clear();
}

std::string cLevelFiles::GetLevelName(int iIndex) {
  qel::cByteReader* pLevel = GetLevel(iIndex);
  if (!pLevel) return std::string();
  pLevel->SetPos(0);
  pLevel->ReadUInt32();  // the stream's version
  std::string sName = pLevel->ReadString();
  pLevel->SetPos(0);
  return sName;
}

int cLevelFiles::FindLevel(const std::string& sName) {
  if (sName.empty()) return -1;  // an empty buffer's empty name is no level
  for (int i = 0; i < GetLevelCount(); ++i)
    if (GetLevelName(i) == sName) return i;
  int iNumber = 0;
  const char* pEnd = sName.data() + sName.size();
  const auto [pAt, error] = std::from_chars(sName.data(), pEnd, iNumber);
  if (error != std::errc() || pAt != pEnd) return -1;
  const int iIndex = iNumber - kFirstLevelNumber;
  const qel::cByteReader* pLevel = GetLevel(iIndex);
  return pLevel && !pLevel->GetData().empty() ? iIndex : -1;
}

qel::cByteReader* cLevelFiles::GetLevel(int iIndex) {
  if (iIndex < 0 || iIndex >= GetLevelCount()) return nullptr;
  return &m_vLevels[static_cast<size_t>(iIndex)].m_Buffer;
}
