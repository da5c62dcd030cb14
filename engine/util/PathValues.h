#pragma once
// The five folder values behind the path macros, set once at start-up by InitPaths and only read
// afterwards. Each is stored without a trailing separator.
#include <string>

namespace qel {

extern std::string g_sExePath;      // {ExePath}
extern std::string g_sStaticPath;   // {StaticPath}
extern std::string g_sAppPath;      // {AppPath}
extern std::string g_sUserPath;     // {UserPath}
extern std::string g_sMyDocuments;  // {MyDocuments}

}  // namespace qel
