#include "game/shell/DamagedFile.h"

#include <string>

#include "engine/resources/FileSystem.h"
#include "engine/util/Log.h"

namespace {

constexpr const char* kSender = "cMiddle";
constexpr int kMaxDamagedCopies = 100;  // names tried beside a damaged file before giving up

}  // namespace

bool MakeWayForSave(const qel::cPath& path, bool& bDamagedInPlace) {
  if (!bDamagedInPlace || !qel::cFileSystem::FileExists(path)) {
    bDamagedInPlace = false;
    return true;
  }
  for (int i = 1; i <= kMaxDamagedCopies; ++i) {
    const qel::cPath aside(path.GetFull() + ".damaged" + (i > 1 ? std::to_string(i) : std::string()));
    if (qel::cFileSystem::FileExists(aside)) continue;
    if (!qel::cFileSystem::RenameFile(path, aside)) break;
    qel::LogWarning(kSender, "Unreadable file %s kept as %s", path.GetFull(), aside.GetFull());
    bDamagedInPlace = false;
    return true;
  }
  qel::LogError(kSender, "Unreadable file %s cannot be moved aside: not saved over", path.GetFull());
  return false;
}
