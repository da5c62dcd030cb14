// musicgen: the game's music, composed, played by a small synthesised band into seamless stereo loops
// and written as Ogg Vorbis to <data folder>/music/<name>.ogg, the soundtracks to
// <data folder>/texture/extra/music/<name>.ogg. Nothing random and fixed stream serials
// make every run write the same bytes.
// Exit codes: 0 written, 1 a piece could not be composed, encoded or written, 2 wrong arguments.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/musicgen/Band.h"
#include "tools/musicgen/Pieces.h"
#include "tools/soundgen/OggFileTool.h"

namespace {

constexpr int kSerialBase = 0x3a50;  // Ogg stream serial of the first piece; the next ones count up
constexpr double kPeak = 0.8;        // loudest sample, full scale 1: room for the encoder's overshoot
constexpr float kQuality = 0.3f;     // a little above the effects': music is listened to for long

}  // namespace

int main(int argc, char** argv) {
  int iSerial = kSerialBase;
  for (const musicgen::tPiece& piece : musicgen::GetPieces()) {
    int iExit = 0;
    const std::string sFolder = soundgen::MakeOutputFolder(argc, argv, piece.m_pFolder, &iExit);
    if (sFolder.empty()) return iExit;
    const std::vector<musicgen::tNote> vNotes = piece.m_pCompose();
    if (vNotes.empty()) {
      std::fprintf(stderr, "musicgen: the parts of %s do not fill its loop\n", piece.m_pName);
      return 1;
    }
    if (!soundgen::WriteOggFile(musicgen::Perform(vNotes, piece.m_fBpm, piece.m_iBeats, kPeak),
                                musicgen::kMusicRate, 2, iSerial++, kQuality,
                                sFolder + "/" + piece.m_pName + ".ogg"))
      return 1;
  }
  return 0;
}
