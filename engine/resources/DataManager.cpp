#include "engine/resources/DataManager.h"

#include <fstream>
#include <sstream>

namespace qel {

// Provisional: plain disk read, until the file system and the byte streams land.
int cDataManager::ReadText(std::string* pOut, const cPath& path) {
  std::ifstream in(path.GetFull(), std::ios::binary);
  if (!in) return kReadCannotOpen;
  std::stringstream ss;
  ss << in.rdbuf();
  if (ss.str().empty()) return kReadEmpty;
  if (!pOut) return kReadNoOutput;
  *pOut = ss.str();
  return kReadDone;
}

}  // namespace qel
