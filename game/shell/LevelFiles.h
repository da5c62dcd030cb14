#pragma once
// Every level file of the game held in memory: one buffer per level plus the map, extra map, menu
// and comics files of {StaticPath}/level/. The scenes load from and save into the buffers; the
// files change only through the editor's saves.
#include <string>
#include <vector>

#include "engine/resources/ByteStream.h"
#include "engine/util/Path.h"

inline constexpr const char* kLevelFolder = "{StaticPath}/level/";
inline constexpr int kFirstLevelNumber = 600;  // the level of file i is named 600 + i when it ships

// The file of level buffer i, "{StaticPath}/level/level%03i.lvl".
qel::cPath LevelFilePath(int iIndex);

class cLevelFiles {
 public:
  // Empty buffers, one per level; what was held before is dropped.
  void Create(int iLevelCount);
  // Reads every file into its buffer. A missing file leaves its buffer empty; a file that is there
  // but cannot be read is logged and kept from being written over.
  void Load();

  // Writes each level buffer to its file through a temporary file; an empty buffer writes none, and
  // the file of a place whose level moved away is removed once all others were written. False (and
  // logged) when one was not written.
  bool SaveLevels();
  bool SaveMap(bool bExtraMode);
  bool SaveMenu();
  bool SaveComics();

  // Editor reordering: each returns the buffer's new index, the same index when it cannot move.
  int MoveLevelUp(int iIndex);
  int MoveLevelDown(int iIndex);
  void ClearLevel(int iIndex);

  int GetLevelCount() const { return static_cast<int>(m_vLevels.size()); }
  // The level name at the head of buffer i; empty for an empty buffer or an index out of range.
  std::string GetLevelName(int iIndex);
  // Index of the buffer that holds the named level; -1 when no file brought it. A file that came
  // but whose head cannot be read is found by the number its name gives (600 + i), so that its
  // start is refused as damaged rather than the level taken for missing.
  int FindLevel(const std::string& sName);

  qel::cByteReader* GetLevel(int iIndex);  // null for an index out of range
  qel::cByteReader* GetMap(bool bExtraMode) { return bExtraMode ? &m_MapExtra.m_Buffer : &m_Map.m_Buffer; }
  qel::cByteReader* GetMenu() { return &m_Menu.m_Buffer; }
  qel::cByteReader* GetComics() { return &m_Comics.m_Buffer; }

 private:
  // A buffer and whether its file was found unreadable: such a file is never written over.
  struct tLevelFile {
    qel::cByteReader m_Buffer;
    bool m_bUnreadable = false;
  };

  static void Read(tLevelFile& file, const qel::cPath& path);
  static bool Write(const tLevelFile& file, const qel::cPath& path);

  std::vector<tLevelFile> m_vLevels;
  tLevelFile m_Map, m_MapExtra, m_Menu, m_Comics;
};
