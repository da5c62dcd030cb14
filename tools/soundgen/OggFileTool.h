#pragma once
// What the tools that write Ogg Vorbis data share: their one argument, the data folder, and the
// files they write into a folder of it.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Path.h"
#include "tools/soundgen/OggVorbisEncoder.h"

namespace soundgen {

// <data folder>/<sub>, made when missing, from the command line "<tool> <data folder>". Empty after
// telling why on standard error, with *pExit the tool's exit code: 2 wrong arguments, 1 no folder.
inline std::string MakeOutputFolder(int argc, char** argv, const char* pSub, int* pExit) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
    *pExit = 2;
    return {};
  }
  const std::string sFolder = std::string(argv[1]) + "/" + pSub;
  if (!qel::cFileSystem::CreateFolders(sFolder) && !qel::cFileSystem::FolderExists(qel::cPath(sFolder))) {
    std::fprintf(stderr, "%s: cannot create %s\n", argv[0], sFolder.c_str());
    *pExit = 1;
    return {};
  }
  return sFolder;
}

// Encodes the clip and writes it to the path; false after telling why on standard error.
inline bool WriteOggFile(const std::vector<float>& vInterleaved, int iRate, int iChannels, int iSerial,
                         float fQuality, const std::string& sPath) {
  const std::vector<uint8_t> vOgg = EncodeOggVorbis(vInterleaved, iRate, iChannels, iSerial, fQuality);
  if (!vOgg.empty() && qel::cDataManager::WriteBuffer(vOgg, qel::cPath(sPath), false) == qel::kReadDone)
    return true;
  std::fprintf(stderr, "cannot write %s\n", sPath.c_str());
  return false;
}

}  // namespace soundgen
