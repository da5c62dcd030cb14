/*
 * Turns a whole sample file held in memory into stereo float frames at the caller's rate.
 * DecodeSample tries the bytes as a wave file first and as an Ogg stream second, wraps the source
 * that opens in a rate conversion and reads it out into pOut. The wave path walks the chunks up to
 * "data" and gives a source that keeps only a pointer into the file, so the bytes have to outlive
 * that source; the caller's pBytes holds them for the whole call.
 */
#include "engine/sound/SampleDecoder.h"

#include <cstring>
#include <memory>

#include "engine/sound/OggStream.h"
#include "engine/sound/Resampler.h"

namespace qel {

namespace {

constexpr std::uint16_t kWaveFormatPcm = 1;
constexpr std::uint16_t kWaveFormatFloat = 3;
constexpr std::uint16_t kWaveFormatExtensible = 0xFFFE;
constexpr std::size_t kRiffHeaderSize = 12;     // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeaderSize = 8;     // id, size
constexpr std::size_t kFmtSize = 16;            // the common part of the format chunk
constexpr std::size_t kFmtExtensibleSize = 26;  // up to the sub-format tag of the extensible format
constexpr int kMaxWaveChannels = 16;            // channels a wave file may declare
constexpr std::uint32_t kMaxWaveRate = 384000;  // frames per second a wave file may declare

// Bytes are joined lowest first, whatever the machine's own byte order, and p needs no alignment:
// 0x44 0xAC gives 0xAC44, which is 44100.
std::uint16_t Read16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Read32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct cWaveFormat {
  bool m_bFloat = false;
  int m_iChannels = 0;
  int m_iRate = 0;
  int m_iBits = 0;
  int m_iBlockAlign = 0;
};

// The frames of a parsed wave file, read in place from the file's bytes.
class cWaveSource : public cAudioSource {
 public:
  // The division drops a partial frame at the end: 10 bytes in blocks of 4 give 2 frames. The
  // block size must not be 0, which ParseFormat has made sure of.
  cWaveSource(const cWaveFormat& format, const std::uint8_t* pData, std::size_t uSize)
      : m_Format(format),
        m_pData(pData),
        m_iFrames(static_cast<std::int64_t>(uSize / format.m_iBlockAlign)) {}

  int GetRate() const override { return m_Format.m_iRate; }
  bool Rewind() override {
    m_iFrame = 0;
    return true;
  }
  std::int64_t GetLengthFrames() const override { return m_iFrames; }

  // Gives fewer frames than asked only when the file runs out, then 0 until Rewind; the position
  // carries over between calls.
  int Read(float* pFrames, int iFrames) override {
    int iDone = 0;
    for (; iDone < iFrames && m_iFrame < m_iFrames; ++iDone, ++m_iFrame) {
      const std::uint8_t* pFrame = m_pData + m_iFrame * m_Format.m_iBlockAlign;
      const int iBytes = m_Format.m_iBits / 8;
      // Mono plays on both sides; beyond stereo only the first two channels are heard.
      pFrames[iDone * 2] = Value(pFrame);
      pFrames[iDone * 2 + 1] = Value(m_Format.m_iChannels > 1 ? pFrame + iBytes : pFrame);
    }
    return iDone;
  }

 private:
  float Value(const std::uint8_t* p) const {
    switch (m_Format.m_iBits) {
      // 8-bit samples are unsigned around 128: 0 becomes -1.0, 128 becomes 0.0 and 255 about
      // 0.992.
      case 8:
        return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
      case 16:
        return static_cast<float>(static_cast<std::int16_t>(Read16(p))) / 32768.0f;
      case 24: {
        // The three bytes fill the top of a 32-bit word, so the sample's sign lands in the word's
        // sign bit: 00 00 80 becomes 0x80000000, which is -1.0.
        const std::uint32_t uBits = (static_cast<std::uint32_t>(p[0]) << 8) |
                                    (static_cast<std::uint32_t>(p[1]) << 16) |
                                    (static_cast<std::uint32_t>(p[2]) << 24);
        return static_cast<float>(static_cast<std::int32_t>(uBits)) / 2147483648.0f;
      }
      // Only 32 bits get here, since ParseFormat accepts no sizes but 8, 16, 24 and 32.
      default:
        if (m_Format.m_bFloat) {
          const std::uint32_t uBits = Read32(p);
          float f;
          std::memcpy(&f, &uBits, sizeof f);
          return f == f ? f : 0.0f;  // a NaN plays as silence
        }
        return static_cast<float>(static_cast<std::int32_t>(Read32(p))) / 2147483648.0f;
    }
  }

  cWaveFormat m_Format;
  const std::uint8_t* m_pData;
  std::int64_t m_iFrames;
  std::int64_t m_iFrame = 0;
};

bool ParseFormat(const std::uint8_t* p, std::size_t uSize, cWaveFormat* pOut) {
  if (uSize < kFmtSize) return false;
  std::uint16_t uTag = Read16(p);
  // The extensible format keeps its real tag in the first two bytes of the sub-format. A chunk too
  // short for it keeps the extensible tag and is refused below.
  if (uTag == kWaveFormatExtensible && uSize >= kFmtExtensibleSize) uTag = Read16(p + 24);
  const std::uint32_t uRate = Read32(p + 4);
  pOut->m_iChannels = Read16(p + 2);
  pOut->m_iBlockAlign = Read16(p + 12);
  pOut->m_iBits = Read16(p + 14);
  pOut->m_bFloat = uTag == kWaveFormatFloat;
  const bool bKnownBits = pOut->m_bFloat ? pOut->m_iBits == 32
                                         : pOut->m_iBits == 8 || pOut->m_iBits == 16 || pOut->m_iBits == 24 ||
                                               pOut->m_iBits == 32;
  if ((uTag != kWaveFormatPcm && !pOut->m_bFloat) || !bKnownBits) return false;
  if (pOut->m_iChannels < 1 || pOut->m_iChannels > kMaxWaveChannels || uRate == 0 || uRate > kMaxWaveRate)
    return false;
  pOut->m_iRate = static_cast<int>(uRate);
  // Samples must be packed without padding, as Read steps by the block and finds the right channel
  // at m_iBits / 8: 16-bit stereo needs a block of exactly 4. With at least one channel this also
  // rules out a block of 0.
  return pOut->m_iBlockAlign == pOut->m_iChannels * pOut->m_iBits / 8;
}

// The wave file's frames as a source reading in place, or null when it is no wave file.
std::unique_ptr<cAudioSource> OpenWave(const std::uint8_t* pData, std::size_t uSize) {
  if (uSize < kRiffHeaderSize || std::memcmp(pData, "RIFF", 4) != 0 || std::memcmp(pData + 8, "WAVE", 4) != 0)
    return nullptr;
  cWaveFormat format;
  bool bFormat = false;
  std::size_t uPos = kRiffHeaderSize;
  // uPos is never beyond uSize here, so the unsigned subtraction cannot wrap around.
  while (uSize - uPos >= kChunkHeaderSize) {
    const std::uint8_t* pChunk = pData + uPos;
    const std::size_t uLeft = uSize - uPos - kChunkHeaderSize;
    std::size_t uChunkSize = Read32(pChunk + 4);
    if (std::memcmp(pChunk, "data", 4) == 0) {
      // The frames cannot be cut up without a format, so "fmt " has to come before "data".
      if (!bFormat) return nullptr;
      if (uChunkSize > uLeft) uChunkSize = uLeft;  // a cut file keeps the frames it has
      return std::make_unique<cWaveSource>(format, pChunk + kChunkHeaderSize, uChunkSize);
    }
    if (uChunkSize > uLeft) return nullptr;
    if (std::memcmp(pChunk, "fmt ", 4) == 0) {
      if (!ParseFormat(pChunk + kChunkHeaderSize, uChunkSize, &format)) return nullptr;
      bFormat = true;
    }
    uPos += kChunkHeaderSize + uChunkSize + (uChunkSize & 1);  // chunks are padded to an even size
    // An odd chunk that ends with the file steps one byte past it for its padding: 5 bytes with 5
    // left count as 6. Without this check the loop's subtraction would wrap to a huge size.
    if (uPos > uSize) return nullptr;
  }
  return nullptr;
}

}  // namespace

bool DecodeSample(const tAudioBytes& pBytes, int iRate, cPcmData* pOut) {
  if (!pBytes || !pOut || iRate <= 0) return false;
  std::unique_ptr<cAudioSource> pSource = OpenWave(pBytes->data(), pBytes->size());
  if (!pSource) pSource = cOggStream::Open(pBytes);
  if (!pSource) return false;
  pSource = AtRate(std::move(pSource), iRate);
  // The product is taken in 64 bits, so a high rate cannot overflow it; at 48000 the limit is
  // 28800000 frames.
  return ReadAll(*pSource, static_cast<std::int64_t>(kMaxSampleSeconds) * iRate, pOut);
}

}  // namespace qel
