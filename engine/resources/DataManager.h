#pragma once
// The data manager's file side: whole files into buffers and texts, CRC files, compression.
// (Contract: the streams developer fills this class; the operations below stay.)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/Path.h"

namespace qel {

// Result codes of the data reader.
enum tReadResult : int {
  kReadDone = 0,
  kReadCannotOpen = 2,
  kReadEmpty = 3,     // empty, too short or wrong signature
  kReadNoOutput = 4,  // no output given, or decoding failed
  kReadCrcMismatch = 6,
};

class cDataManager {
 public:
  // Reads a whole text file; UTF-16LE (FF FE) is converted to UTF-8 and a UTF-8 byte-order mark skipped.
  static int ReadText(std::string* pOut, const cPath& path);

  // --- Sound-buffer loaders (records: engine/sound/SoundRecords.h; bodies: engine/sound/SoundBuffers.cpp).
  // Each reads the whole file and hands it to the mixer: a sample with at most its record's maximum
  // playbacks (taken into 1..20), a tracker music, or an Ogg stream that keeps the file's bytes in its
  // record. Codes kReadDone, kReadCannotOpen, kReadEmpty, kReadNoOutput (also: the mixer refused the data).
  static int ReadSoundBuffer(struct cSampleRecord* pRecord, const cPath& path);
  static int ReadMusicBuffer(struct cMusicRecord* pRecord, const cPath& path);
  static int ReadStreamBuffer(struct cStreamRecord* pRecord, const cPath& path);
};

}  // namespace qel
