// soundgen: the game's short sound effects, synthesised and written as Ogg Vorbis to
// <data folder>/sound/<name>.ogg. Fixed seeds and stream serials make every run write the same bytes.
// Exit codes: 0 written, 1 a file could not be encoded or written, 2 wrong arguments.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/Path.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/OggVorbisEncoder.h"

namespace {

constexpr int kSerialBase = 0x51e0;  // Ogg stream serial of the first effect; the next ones count up

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
    return 2;
  }
  const std::string sFolder = std::string(argv[1]) + "/sound";
  if (!qel::cFileSystem::CreateFolders(sFolder) && !qel::cFileSystem::FolderExists(qel::cPath(sFolder))) {
    std::fprintf(stderr, "soundgen: cannot create %s\n", sFolder.c_str());
    return 1;
  }
  int iSerial = kSerialBase;
  for (const soundgen::tEffect& effect : soundgen::GetEffects()) {
    const std::string sPath = sFolder + "/" + effect.m_pName + ".ogg";
    const std::vector<uint8_t> vOgg =
        soundgen::EncodeOggVorbis(effect.m_pMake(), soundgen::kEffectRate, 1, iSerial++);
    if (vOgg.empty() || qel::cDataManager::WriteBuffer(vOgg, qel::cPath(sPath), false) != qel::kReadDone) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", sPath.c_str());
      return 1;
    }
  }
  return 0;
}
