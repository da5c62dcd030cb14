#pragma once
// The check that guards folder removal, apart so that it can be tested without removing anything.
#include <string>

#include "engine/util/Path.h"

namespace qel {

// Splits a folder to be removed into its parent and its name; false (nothing may be removed) for a
// path inside an archive, an empty path, the root, and any path with a "." or ".." part.
bool SplitRemovableFolder(const cPath& folder, std::string& sParent, std::string& sName);

}  // namespace qel
