// Temporary files left behind by saves that a kill cut short.
#include <filesystem>
#include <system_error>

#include "engine/resources/FileSystem.h"

namespace qel {

namespace {
constexpr int kSweepDepth = 2;  // subfolder levels looked into: {AppPath}/profile/<player id>
}  // namespace

void cFileSystem::RemoveLeftoverTemporaries(const std::string& sFolder) {
  namespace fs = std::filesystem;
  if (sFolder.empty()) return;
  std::error_code error;
  fs::recursive_directory_iterator entry(sFolder, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    const fs::file_status status = entry->symlink_status(error);
    if (error) break;
    if (fs::is_directory(status)) {
      if (entry.depth() >= kSweepDepth) entry.disable_recursion_pending();
    } else if (fs::is_regular_file(status) && IsTemporaryName(entry->path().filename().string())) {
      fs::remove(entry->path(), error);
      error.clear();
    }
  }
}

}  // namespace qel
