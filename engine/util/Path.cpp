#include "engine/util/Path.h"

#include "engine/util/PathValues.h"

namespace qel {

// Provisional: expands the leading macro only, until the file system lands.
cPath::cPath(const std::string& sPath) {
  static const std::pair<const char*, const std::string*> kMacros[] = {
      {"{ExePath}", &g_sExePath}, {"{StaticPath}", &g_sStaticPath}, {"{AppPath}", &g_sAppPath},
      {"{UserPath}", &g_sUserPath}, {"{MyDocuments}", &g_sMyDocuments}};
  m_sFull = sPath;
  for (const auto& [pMacro, pValue] : kMacros) {
    if (sPath.rfind(pMacro, 0) == 0) m_sFull = *pValue + sPath.substr(std::string(pMacro).size());
  }
}

cPath::cPath(const char* pPath) : cPath(std::string(pPath ? pPath : "")) {}

}  // namespace qel
