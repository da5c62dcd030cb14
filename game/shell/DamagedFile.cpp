/*
 * Keeps unreadable files from being overwritten by renaming them before a save, and separately
 * remembers a reset notice through a marker file whose mere existence is the state.
 */
#include "game/shell/DamagedFile.h"

#include <string>

#include "engine/resources/FileSystem.h"
#include "engine/util/Log.h"

namespace {

constexpr const char* kSender = "cMiddle";
constexpr int kMaxDamagedCopies = 100;  // names tried beside a damaged file before giving up
// After the file's name: its reset is still to be told.
constexpr const char* kUnseenMark = ".damaged.unseen";

qel::cPath MarkerOf(const qel::cPath& path) { return qel::cPath(path.GetFull() + kUnseenMark); }

}  // namespace

// If "p.damaged" and "p.damaged2" exist, file "p" becomes "p.damaged3". When there is no file,
// nothing needs keeping and the flag is just cleared.
bool MakeWayForSave(const qel::cPath& path, bool& bDamagedInPlace) {
  if (!bDamagedInPlace || !qel::cFileSystem::FileExists(path)) {
    bDamagedInPlace = false;
    return true;
  }
  for (int i = 1; i <= kMaxDamagedCopies; ++i) {
    const qel::cPath aside(path.GetFull() + ".damaged" + (i > 1 ? std::to_string(i) : std::string()));
    if (qel::cFileSystem::FileExists(aside)) continue;
    // A failed rename ends the search instead of trying further names. The flag stays set, so the
    // next save tries again.
    if (!qel::cFileSystem::RenameFile(path, aside)) break;
    qel::LogWarning(kSender, "Unreadable file %s kept as %s", path.GetFull(), aside.GetFull());
    bDamagedInPlace = false;
    return true;
  }
  qel::LogError(kSender, "Unreadable file %s cannot be moved aside: not saved over", path.GetFull());
  return false;
}

bool IsResetNoticeDue(const qel::cPath& path) {
  return !path.IsEmpty() && qel::cFileSystem::FileExists(MarkerOf(path));
}

void SetResetNoticeDue(const qel::cPath& path, bool bDue) {
  if (path.IsEmpty()) return;
  const qel::cPath marker = MarkerOf(path);
  if (!bDue) {
    qel::cFileSystem::RemoveFile(marker);
    return;
  }
  // Written with no content, since IsResetNoticeDue only asks whether the file exists.
  if (!qel::cFileSystem::WriteFileAtomic(marker, "", 0))
    qel::LogError(kSender, "The notice that %s was reset cannot be kept for the next start", path.GetFull());
}
