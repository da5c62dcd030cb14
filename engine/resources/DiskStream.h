#pragma once
// Disk streams shared by cFile, the zip archives' file functions and the atomic save: every byte
// the engine reads from or writes to disk passes through here.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace qel {

// fopen for regular files only: a folder, a FIFO or a device is refused (errno EISDIR or EINVAL).
std::FILE* OpenDiskStream(const std::string& sPath, const char* pMode);

// fwrite under the test write limit; answers the bytes written.
std::size_t WriteDiskStream(std::FILE* pStream, const void* pData, std::size_t iBytes);

// Test seam: after this many more bytes every disk write fails, as on a full disk; −1 lifts it.
void SetDiskWriteLimit(std::int64_t iBytes);

}  // namespace qel
