// soundgen: the game's sound effects and the levels' ambient loops, synthesised and written as Ogg
// Vorbis to <data folder>/sound/<name>.ogg. Fixed seeds and stream serials make every run write the same
// bytes. Exit codes: 0 written, 1 a file could not be encoded or written, 2 wrong arguments.
#include <string>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/OggFileTool.h"

namespace {

constexpr int kSerialBase = 0x51e0;  // Ogg stream serial of the first effect; the next ones count up

}  // namespace

int main(int argc, char** argv) {
  int iExit = 0;
  const std::string sFolder = soundgen::MakeOutputFolder(argc, argv, "sound", &iExit);
  if (sFolder.empty()) return iExit;
  int iSerial = kSerialBase;
  for (const soundgen::tEffect& effect : soundgen::GetEffects())
    if (!soundgen::WriteOggFile(effect.m_pMake(), soundgen::kEffectRate, 1, iSerial++,
                                soundgen::kDefaultQuality, sFolder + "/" + effect.m_pName + ".ogg"))
      return 1;
  return 0;
}
