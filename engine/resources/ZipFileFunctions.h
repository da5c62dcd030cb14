#pragma once
// The file functions that minizip reads archives with (and writes them with, for tools and tests):
// they open and access the archive through the engine's own disk streams.
#include <ioapi.h>

namespace qel {

void FillZipFileFunctions(zlib_filefunc64_def* pFunctions);

}  // namespace qel
