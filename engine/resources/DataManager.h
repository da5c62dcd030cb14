#pragma once
// The data manager's file side: whole files into buffers and texts, CRC files, compression, images.
// (Contract: the streams developer fills this class; the operations below stay.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/Path.h"

namespace qel {

class cByteReader;
class cImage;

// Result codes of the data reader.
enum tReadResult : int {
  kReadDone = 0,
  kReadCannotOpen = 2,
  kReadEmpty = 3,     // empty, too short or wrong signature
  kReadNoOutput = 4,  // no output given, or decoding failed
  kReadCrcMismatch = 6,
};

// Result codes of cDataManager::WritePNG beside kReadDone.
enum tWritePngResult : int {
  kWritePngBadImage = 3,  // no pixel data, or a format PNG cannot hold
  kWritePngEncoderFailed = 4,
  kWritePngCannotOpen = 5,
};

class cDataManager {
 public:
  // Whole files. With CRC the file is a CRC file (Crc32.h): only its checked data is handed out,
  // and a mismatch leaves the vector empty. 0, 2 (cannot open or read), 3 (empty or too short), 6.
  static int ReadBuffer(std::vector<uint8_t>* pOut, const cPath& path, bool bWithCrc);
  // Reads into the reader's bytes with its position at 0; 4 when no reader is given.
  static int ReadStream(cByteReader* pReader, const cPath& path, bool bWithCrc);
  // 0, or 2 when the file cannot be opened or a write fails.
  static int WriteBuffer(const std::vector<uint8_t>& vData, const cPath& path, bool bWithCrc);

  // A zlib stream (level 9) of the data. The result code, when asked for, is 0 or zlib's error
  // code; on an error the vector is empty.
  static std::vector<uint8_t> Compress(const uint8_t* pData, size_t iLength, int* pResult = nullptr);
  // The inflated bytes of a zlib stream. The result code is 0 only when the stream ended; zlib's
  // error code for a corrupt stream, Z_BUF_ERROR for one cut short; on an error the vector is empty.
  static std::vector<uint8_t> Uncompress(const uint8_t* pData, size_t iLength, int* pResult);

  // Reads a whole text file; UTF-16LE (FF FE) is converted to UTF-8 and a UTF-8 byte-order mark skipped.
  static int ReadText(std::string* pOut, const cPath& path);
  // Writes the text's bytes (no byte-order mark, no terminator); 0 or 2.
  static int WriteText(const std::string& sText, const cPath& path);

  // A picture by its extension ("png", "jpg", "pvr"; others give 3 without opening the file), with
  // the transparency of a same-size "alpha" picture beside it, converted to the texture byte order
  // (blue, green, red, alpha). 0; 2 cannot open; 3 wrong extension, bad signature or unsupported
  // PVR; 4 decoding failed or no image given.
  static int ReadImage(cImage* pImage, const cPath& path);
  // The single readers, in the file's own channel order (red first); same codes.
  static int ReadPNG(cImage* pImage, const cPath& path);
  static int ReadJPEG(cImage* pImage, const cPath& path);
  static int ReadPVR(cImage* pImage, const cPath& path);
  // Writes an L8, L8A8, R8G8B8 or R8G8B8A8 image stored bottom-up as a top-down PNG; the pixels go
  // in as they are. 0 or a tWritePngResult.
  static int WritePNG(const cImage& image, const cPath& path);

  // --- Sound-buffer loaders (records: engine/sound/SoundRecords.h; bodies: engine/sound/SoundBuffers.cpp).
  // Each reads the whole file and hands it to the mixer: a sample with at most its record's maximum
  // playbacks (taken into 1..20), a tracker music, or an Ogg stream that keeps the file's bytes in its
  // record. Codes kReadDone, kReadCannotOpen, kReadEmpty, kReadNoOutput (also: the mixer refused the data).
  static int ReadSoundBuffer(struct cSampleRecord* pRecord, const cPath& path);
  static int ReadMusicBuffer(struct cMusicRecord* pRecord, const cPath& path);
  static int ReadStreamBuffer(struct cStreamRecord* pRecord, const cPath& path);
};

}  // namespace qel
