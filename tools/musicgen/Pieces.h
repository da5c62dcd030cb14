#pragma once
// The game's music, composed in one style: a light tune for the menu and the map, a livelier one for
// the levels, and the five soundtracks that the extras menu plays and offers for download.
#include <vector>

#include "tools/musicgen/Score.h"

namespace musicgen {

struct tPiece {
  const char* m_pName;    // the music's name, and its file's name without ".ogg"
  const char* m_pFolder;  // below the data folder
  double m_fBpm;
  int m_iBeats;                        // length of the loop
  std::vector<tNote> (*m_pCompose)();  // empty when its written parts do not fill the loop
};

// Every piece the tool writes, in a fixed order.
const std::vector<tPiece>& GetPieces();

}  // namespace musicgen
