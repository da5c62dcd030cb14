/*
 * Gives the path macros' folder strings their storage, empty until start-up.
 */
#include "engine/util/PathValues.h"

namespace qel {

std::string g_sExePath;
std::string g_sStaticPath;
std::string g_sAppPath;
std::string g_sUserPath;
std::string g_sMyDocuments;

}  // namespace qel
