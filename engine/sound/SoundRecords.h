#pragma once
// What the data manager's sound loaders fill: the mixer's handle of the loaded data, and what the
// loader needs besides.
#include "engine/sound/AudioTypes.h"

namespace qel {

struct cSampleRecord {
  tAudioHandle m_hSample = 0;
  int m_iMaxPlaybacks = 0;  // 0 is taken as 1, above 19 as 20
};

struct cMusicRecord {
  tAudioHandle m_hMusic = 0;
};

struct cStreamRecord {
  tAudioHandle m_hStream = 0;
  tAudioBytes m_pMemory;  // the file's bytes, which the stream decodes while it plays
};

}  // namespace qel
