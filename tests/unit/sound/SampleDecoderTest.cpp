// Sample files decoded whole: the wave formats, cut and malformed files, Ogg, and rate conversion.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "SoundTestSupport.h"
#include "engine/sound/SampleDecoder.h"

namespace {

using namespace sound_test;

// A wave file of the given format tag, bits and channels with the raw data bytes given.
std::vector<std::uint8_t> Wave(unsigned uTag, int iBits, int iChannels,
                               const std::vector<std::uint8_t>& vData, int iRate = kOutputRate) {
  std::vector<std::uint8_t> v;
  v.insert(v.end(), {'R', 'I', 'F', 'F'});
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header make 36, plus the data. The data itself begins at byte 44.
  Put32(v, static_cast<std::uint32_t>(36 + vData.size()));
  v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(v, 16);
  Put16(v, uTag);
  Put16(v, static_cast<unsigned>(iChannels));
  Put32(v, static_cast<std::uint32_t>(iRate));
  Put32(v, static_cast<std::uint32_t>(iRate * iChannels * iBits / 8));
  // Bytes per frame, by integer division: 16-bit stereo gives 4, while the 12-bit mono case gives
  // 1 and the case without channels 0.
  Put16(v, static_cast<unsigned>(iChannels * iBits / 8));
  Put16(v, static_cast<unsigned>(iBits));
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  Put32(v, static_cast<std::uint32_t>(vData.size()));
  v.insert(v.end(), vData.begin(), vData.end());
  return v;
}

bool Decode(const std::vector<std::uint8_t>& v, cPcmData* pOut, int iRate = kOutputRate) {
  // DecodeSample takes shared, constant bytes, so the vector is copied into a new shared buffer
  // and the caller's stays free to change.
  return DecodeSample(std::make_shared<const std::vector<std::uint8_t>>(v), iRate, pOut);
}

TEST(SampleDecoderTest, WaveFormatsGiveTheirValues) {
  // Each row holds one frame, stored low byte first. 8-bit data is unsigned around 128, so 0xC0
  // gives (192 - 128) / 128 = 0.5; 16-bit 0x4000 gives 16384 / 32768 = 0.5; 24-bit 0xC00000 is
  // negative and gives -0.5. Tag 3 marks floats, taken as they are.
  struct {
    const char* pWhat;
    unsigned uTag;
    int iBits;
    int iChannels;
    std::vector<std::uint8_t> vData;
    float fLeft, fRight;  // the first frame
  } const kCases[] = {
      {"8-bit mono", 1, 8, 1, {0xC0}, 0.5f, 0.5f},
      {"16-bit stereo", 1, 16, 2, {0x00, 0x40, 0x00, 0xC0}, 0.5f, -0.5f},
      {"24-bit mono", 1, 24, 1, {0x00, 0x00, 0xC0}, -0.5f, -0.5f},
      {"32-bit mono", 1, 32, 1, {0x00, 0x00, 0x00, 0x40}, 0.5f, 0.5f},
      {"float stereo", 3, 32, 2, {0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0xBE}, 0.5f, -0.25f},
      {"16-bit, three channels", 1, 16, 3, {0x00, 0x20, 0x00, 0xE0, 0xFF, 0x7F}, 0.25f, -0.25f},
  };
  for (const auto& c : kCases) {
    cPcmData pcm;
    ASSERT_TRUE(Decode(Wave(c.uTag, c.iBits, c.iChannels, c.vData), &pcm)) << c.pWhat;
    // Asserted and not just expected, since the lines below index the samples.
    ASSERT_EQ(pcm.GetFrameCount(), 1) << c.pWhat;
    EXPECT_FLOAT_EQ(pcm.m_vSamples[0], c.fLeft) << c.pWhat;
    // The output has two channels whatever the input: mono is copied to both sides, and of three
    // channels the third (0x7FFF here) is dropped.
    EXPECT_FLOAT_EQ(pcm.m_vSamples[1], c.fRight) << c.pWhat;
  }
}

TEST(SampleDecoderTest, MalformedWavesAreRefused) {
  const std::vector<std::uint8_t> vFrame = {0x00, 0x40};
  // Unlike the table above this one isn't const, because the last row gets a broken format chunk
  // appended before the loop runs.
  struct {
    const char* pWhat;
    std::vector<std::uint8_t> vFile;
  } kCases[] = {
      {"compressed format", Wave(2, 16, 1, vFrame)},
      {"12-bit", Wave(1, 12, 1, vFrame)},
      {"no channels", Wave(1, 16, 0, vFrame)},
      {"rate 0", Wave(1, 16, 1, vFrame, 0)},
      {"only a header", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
  };
  // A format chunk claiming more bytes than the file holds.
  kCases[4].vFile.insert(kCases[4].vFile.end(), {'f', 'm', 't', ' ', 0xFF, 0xFF, 0xFF, 0x7F, 1, 0});
  for (const auto& c : kCases) {
    cPcmData pcm;
    EXPECT_FALSE(Decode(c.vFile, &pcm)) << c.pWhat;
  }
}

TEST(SampleDecoderTest, CutWaveKeepsTheFramesItHas) {
  std::vector<std::uint8_t> v = Wave(1, 16, 1, std::vector<std::uint8_t>(200, 0x10));
  // The file has 44 header bytes and 200 data bytes. Cutting 101 leaves 99 data bytes, or 49
  // frames of two bytes and one odd byte, while the header still claims 200.
  v.resize(v.size() - 101);  // 49 whole frames and half of one left
  cPcmData pcm;
  ASSERT_TRUE(Decode(v, &pcm));
  EXPECT_EQ(pcm.GetFrameCount(), 49);
}

TEST(SampleDecoderTest, ChunksBeforeTheDataAreSkipped) {
  std::vector<std::uint8_t> v = Wave(1, 16, 1, {0x00, 0x40});
  const std::vector<std::uint8_t> vList = {'L', 'I', 'S', 'T', 3,   0,
                                           0,   0,   'a', 'b', 'c', 0};  // odd size, padded
  // Byte 36 is where the format chunk ends (12 + 24), so the new chunk lands between it and the
  // data. Its size says 3, but a pad byte follows to keep chunks on even offsets; a reader that
  // skips only 3 bytes would look for the data chunk one byte too early.
  v.insert(v.begin() + 36, vList.begin(), vList.end());
  cPcmData pcm;
  ASSERT_TRUE(Decode(v, &pcm));
  ASSERT_EQ(pcm.GetFrameCount(), 1);
  EXPECT_FLOAT_EQ(pcm.m_vSamples[0], 0.5f);
}

TEST(SampleDecoderTest, RateIsConvertedToTheOutputRate) {
  cPcmData pcm;
  // 22050 frames of two bytes at 22050 Hz are one second, so the result should hold about
  // kOutputRate frames. The tolerance of 4 leaves room for the converter's ends.
  ASSERT_TRUE(Decode(Wave(1, 16, 1, std::vector<std::uint8_t>(22050 * 2, 0x20), 22050), &pcm));
  EXPECT_EQ(pcm.m_iRate, kOutputRate);
  EXPECT_NEAR(static_cast<double>(pcm.GetFrameCount()), kOutputRate, 4);
}

TEST(SampleDecoderTest, OggSampleDecodesWhole) {
  const tAudioBytes pBytes = ReadFixture("tone_22050_mono.ogg");
  cPcmData pcm;
  ASSERT_TRUE(DecodeSample(pBytes, kOutputRate, &pcm));
  EXPECT_NEAR(static_cast<double>(pcm.GetFrameCount()), kOutputRate, 4);  // one second
  float fPeak = 0.0f;
  for (float f : pcm.m_vSamples) fPeak = std::max(fPeak, std::abs(f));
  // Ogg Vorbis is lossy, so the half-scale tone comes back only approximately.
  EXPECT_NEAR(fPeak, 0.5f, 0.05f);
}

TEST(SampleDecoderTest, CutOggIsRefusedOrShorter) {
  const tAudioBytes pBytes = ReadFixture("tone_44100_stereo.ogg");
  // The cuts leave 10 bytes, 100 bytes and half the file.
  for (size_t uKeep : {size_t(10), size_t(100), pBytes->size() / 2}) {
    cPcmData pcm;
    const auto pCut =
        std::make_shared<const std::vector<std::uint8_t>>(pBytes->begin(), pBytes->begin() + uKeep);
    // Both outcomes pass: a refusal, or a decode of less than half a second. What fails is a cut
    // file reported at its full length.
    if (DecodeSample(pCut, kOutputRate, &pcm)) {
      EXPECT_LT(pcm.GetFrameCount(), kOutputRate / 2) << uKeep;
    }
  }
}

}  // namespace
