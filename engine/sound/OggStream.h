#pragma once
// An Ogg Vorbis file decoded from memory while it plays.
#include <cstdint>
#include <memory>

#include "engine/sound/AudioSource.h"
#include "engine/sound/AudioTypes.h"

namespace qel {

class cOggStream : public cAudioSource {
 public:
  // Null when the bytes are no Ogg Vorbis file; the stream keeps the bytes alive while it exists.
  static std::unique_ptr<cOggStream> Open(tAudioBytes pBytes);
  ~cOggStream() override;

  int GetRate() const override { return m_iRate; }
  int Read(float* pFrames, int iFrames) override;
  bool Rewind() override;
  std::int64_t GetLengthFrames() const override { return m_iLengthFrames; }

 private:
  struct cDecoder;  // the decoder state, kept out of this header

  cOggStream() = default;

  tAudioBytes m_pBytes;
  std::size_t m_uReadPos = 0;  // the decoder's read position in m_pBytes
  std::unique_ptr<cDecoder> m_pDecoder;
  int m_iRate = 0;
  std::int64_t m_iLengthFrames = 0;

  friend struct cOggCallbacks;
};

}  // namespace qel
