#pragma once
// Files and folders as a whole: listing a folder, testing whether files and folders exist,
// creating and removing folders, and replacing a file atomically. A listing keeps its state in the
// object, so build one on the stack for one task; the other operations need no object.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/Path.h"

namespace qel {

class cFileSystem {
 public:
  // Lists a folder written with a trailing "/" ("{StaticPath}/texture/splash/"): on disk its files
  // and subfolders, inside an archive the files directly in it, each as a full path and in
  // byte-wise order of the names. FindNext answers an empty path after the last one.
  cPath FindFirst(const cPath& folder);
  cPath FindNext();

  // True for a file or a folder (inside the path's archive, or on disk).
  static bool FileExists(const cPath& path);
  // Inside an archive only a folder written with a trailing "/" that holds a file directly.
  static bool FolderExists(const cPath& path);
  // Creates every missing folder of the path (macros allowed); true when its last folder was
  // created by this call, false when it existed already or cannot be made.
  static bool CreateFolders(const std::string& sPath);
  // Removes a folder and everything in it; true when it is gone. Symbolic links inside are
  // removed, never followed, and a link given as the folder is refused, as are an empty path,
  // the root, "." and "..". An entry that cannot be removed ends the removal with false.
  static bool RemoveFolder(const cPath& folder);
  // What the program writes keeps the user's default permissions: no access is granted to other
  // users. Always true.
  static bool GrantEveryone(const std::string& sPath);

  // Renames a disk file or folder (a symbolic link is renamed itself, never followed); never
  // replaces anything: false when the target exists or the rename fails.
  static bool RenameFile(const cPath& from, const cPath& to);

  // Removes a disk file (a symbolic link itself, never what it points to); false for a folder, a
  // path inside an archive or a file that is not there.
  static bool RemoveFile(const cPath& path);

  // Replaces a file with these bytes: they go to a temporary file beside it, every write, the
  // sync to the disk and the close are checked, and only then is it renamed over the old file.
  // False (and logged) when any step fails; the old file is then left as it was.
  static bool WriteFileAtomic(const cPath& path, const void* pData, std::size_t iSize);
  // The system error (errno) that made the last WriteFileAtomic fail; 0 after one that succeeded,
  // or when the failure had no system error.
  static int GetLastSaveError();
  // True for a name of the temporary files WriteFileAtomic makes ("<file>.tmp<pid>-<n>"): such a
  // file outlives its save only when the program was killed during it.
  static bool IsTemporaryName(const std::string& sName);
  // Removes the leftover temporary files in the folder and in its subfolders down to two levels
  // (symbolic links are never followed); only while no other copy of the program uses the folder.
  static void RemoveLeftoverTemporaries(const std::string& sFolder);
  // True when a file can be created, written, synced and removed in the folder.
  static bool CanWriteIn(const std::string& sFolder);
  // Test seam: every disk write fails once this many more bytes were written, as on a full disk;
  // −1 lifts the limit.
  static void SetWriteLimitForTests(std::int64_t iBytes);

 private:
  struct cFindState {
    std::string m_sPrefix;              // the folder's path up to the names, ending in "/"
    std::vector<std::string> m_vNames;  // the names found, taken at FindFirst
    std::size_t m_iNext = 0;
  };
  cFindState m_FindState;
};

}  // namespace qel
