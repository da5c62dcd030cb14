#pragma once
// The names of the files of a folder, for comparing what a tool writes with what is committed.
#include <filesystem>
#include <set>
#include <string>

namespace qel::test {

inline std::set<std::string> FileNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace qel::test
