/*
 * Builds small JPEG and PVR files in memory with the test fixtures, decodes them and checks the
 * returned code, format, size and bytes. JPEG is lossy, so pictures go from Blocks through
 * test::MakeJpeg into DecodeJpeg, and ExpectNear compares the result with the same Blocks data
 * within a tolerance. PVR data must come through byte for byte. Single tests cover cut, damaged,
 * four-component and oversized JPEG input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodecs.h"
#include "tests/unit/resources/ImageFixtures.h"
#include "tests/unit/resources/ResourceTestKit.h"

namespace qel {
namespace {

// A picture of flat 16 x 16 blocks (whole colour units), which JPEG keeps within a step or two.
std::vector<uint8_t> Blocks(int iWidth, int iHeight, int iComponents) {
  std::vector<uint8_t> vPixels(static_cast<size_t>(iWidth * iHeight * iComponents));
  for (int y = 0; y < iHeight; ++y) {
    for (int x = 0; x < iWidth; ++x) {
      for (int c = 0; c < iComponents; ++c) {
        // The sum of block column, block row and channel picks 40, 100 or 160, so neighbouring
        // blocks and channels differ. For x = 16, y = 0, c = 1 it is (1 + 0 + 1) % 3 = 2, giving
        // 160.
        vPixels[static_cast<size_t>((y * iWidth + x) * iComponents + c)] =
            static_cast<uint8_t>(40 + 60 * ((x / 16 + y / 16 + c) % 3));
      }
    }
  }
  return vPixels;
}

void ExpectNear(const cImage& image, const std::vector<uint8_t>& vExpected, int iTolerance) {
  // The sizes must match before the loop, because it indexes the image by the length of vExpected.
  // A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(image.GetLevelSize(0), vExpected.size());
  for (size_t i = 0; i < vExpected.size(); ++i) {
    ASSERT_LE(std::abs(image.GetLevel(0)[i] - vExpected[i]), iTolerance) << "byte " << i;
  }
}

struct tJpegCase {
  const char* m_pName;
  int m_iComponents;
  bool m_bProgressive;
  int m_iFormat;
  // GoogleTest finds this friend through its argument and prints the case name instead of dumping
  // the struct's bytes.
  friend void PrintTo(const tJpegCase& testCase, std::ostream* pOut) { *pOut << testCase.m_pName; }
};

class JpegDecoding : public testing::TestWithParam<tJpegCase> {};

TEST_P(JpegDecoding, GivesThePixels) {
  const std::vector<uint8_t> vPixels = Blocks(48, 32, GetParam().m_iComponents);
  const std::vector<uint8_t> vFile =
      test::MakeJpeg(48, 32, GetParam().m_iComponents, vPixels, 100, GetParam().m_bProgressive);
  cImage image;
  ASSERT_EQ(DecodeJpeg(vFile.data(), vFile.size(), &image, "t.jpg"), kReadDone);
  EXPECT_EQ(image.GetFormatId(), GetParam().m_iFormat);
  EXPECT_EQ(image.GetWidth(), 48);
  EXPECT_EQ(image.GetHeight(), 32);
  EXPECT_EQ(image.GetLevelCount(), 1);
  ExpectNear(image, vPixels, 3);
}

TEST_P(JpegDecoding, TextureOrderIsTheSwappedAndExpandedFileOrder) {
  const std::vector<uint8_t> vPixels = Blocks(48, 32, GetParam().m_iComponents);
  const std::vector<uint8_t> vFile =
      test::MakeJpeg(48, 32, GetParam().m_iComponents, vPixels, 90, GetParam().m_bProgressive);
  cImage expected;
  ASSERT_EQ(DecodeJpeg(vFile.data(), vFile.size(), &expected, "t.jpg"), kReadDone);
  expected.SwapRedBlue();
  expected.ExpandRGBToRGBX();
  cImage image;
  // Both decodes start from the same file, so the JPEG loss is equal in both and the bytes must
  // match exactly, with no tolerance.
  ASSERT_EQ(DecodeJpeg(vFile.data(), vFile.size(), &image, "t.jpg", kChannelsForTextures), kReadDone);
  EXPECT_EQ(image.GetFormatId(), expected.GetFormatId());
  ASSERT_EQ(image.GetLevelSize(0), expected.GetLevelSize(0));
  EXPECT_TRUE(std::equal(image.GetLevel(0), image.GetLevel(0) + image.GetLevelSize(0), expected.GetLevel(0)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegDecoding,
                         testing::Values(tJpegCase{"Colour", 3, false, kFormatR8G8B8},
                                         tJpegCase{"Grey", 1, false, kFormatL8},
                                         tJpegCase{"ProgressiveColour", 3, true, kFormatR8G8B8}),
                         test::tCaseName());

TEST(JpegDecoding, TruncatedFileEndsItsPicture) {
  const std::vector<uint8_t> vFile = test::MakeJpeg(64, 64, 3, Blocks(64, 64, 3));
  // Cut halfway through the scan data, after the start-of-scan code FF DA.
  const uint8_t kStartOfScan[] = {0xFF, 0xDA};
  // When the marker is absent, std::search gives end(), iScan equals the file size and the
  // assertion below stops the test. With a marker at 600 in a 1000-byte file the decoder would get
  // (600 + 1000) / 2 = 800 bytes.
  const size_t iScan = static_cast<size_t>(
      std::search(vFile.begin(), vFile.end(), std::begin(kStartOfScan), std::end(kStartOfScan)) -
      vFile.begin());
  ASSERT_LT(iScan + 20, vFile.size());
  test::cLogCapture log;
  cImage image;
  // A cut in the scan is no failure: the picture keeps its full size, 64 * 64 * 3 = 12288 bytes,
  // and the loss is reported in the log.
  EXPECT_EQ(DecodeJpeg(vFile.data(), (iScan + vFile.size()) / 2, &image, "cut.jpg"), kReadDone);
  EXPECT_EQ(image.GetFormatId(), kFormatR8G8B8);
  EXPECT_EQ(image.GetLevelSize(0), 64u * 64 * 3);
  EXPECT_NE(log.Take().find("Data Manager: "), std::string::npos);
}

TEST(JpegDecoding, BrokenDataFailsWithALogLine) {
  const std::vector<uint8_t> vFile = test::MakeJpeg(16, 16, 3, Blocks(16, 16, 3));
  const std::vector<std::vector<uint8_t>> vBroken = {
      {},                                                        // empty
      test::Bytes("not a jpeg file"),                            // no start-of-image code
      std::vector<uint8_t>(vFile.begin(), vFile.begin() + 100),  // cut inside the headers
  };
  for (const std::vector<uint8_t>& vData : vBroken) {
    test::cLogCapture log;
    // The image starts with one level, so a count of zero afterwards shows that a failed decode
    // empties its output.
    cImage image(kFormatL8, 2, 2, 1);
    EXPECT_EQ(DecodeJpeg(vData.data(), vData.size(), &image, "bad.jpg"), kReadNoOutput);
    EXPECT_EQ(image.GetLevelCount(), 0);
    EXPECT_NE(log.Take().find("Data Manager: Internal error in JPEG file: bad.jpg\n"), std::string::npos);
  }
}

TEST(JpegDecoding, CmykIsRefused) {
  const std::vector<uint8_t> vFile = test::MakeJpeg(8, 8, 4, Blocks(8, 8, 4));
  cImage image;
  EXPECT_EQ(DecodeJpeg(vFile.data(), vFile.size(), &image, "cmyk.jpg"), kReadNoOutput);
  EXPECT_EQ(image.GetLevelCount(), 0);
}

TEST(JpegDecoding, OversizedPictureIsRefused) {
  std::vector<uint8_t> vFile = test::MakeJpeg(8, 8, 1, Blocks(8, 8, 1));
  // Rewrite the frame header's width (two bytes after the precision and height).
  for (size_t i = 0; i + 8 < vFile.size(); ++i) {
    if (vFile[i] == 0xFF && vFile[i + 1] == 0xC0) {
      vFile[i + 7] = 0x7F;
      vFile[i + 8] = 0xFF;
      break;
    }
  }
  cImage image;
  EXPECT_EQ(DecodeJpeg(vFile.data(), vFile.size(), &image, "wide.jpg"), kReadNoOutput);
  EXPECT_EQ(DecodeJpeg(vFile.data(), vFile.size(), nullptr, "wide.jpg"), kReadNoOutput);
}

struct tPvrCase {
  const char* m_pName;
  std::vector<uint8_t> m_vFile;
  int m_iResult;
  // Read only when m_iResult is kReadDone, so the failing cases put 0 here.
  int m_iFormat;
  friend void PrintTo(const tPvrCase& testCase, std::ostream* pOut) { *pOut << testCase.m_pName; }
};

class PvrDecoding : public testing::TestWithParam<tPvrCase> {};

TEST_P(PvrDecoding, GivesTheCodeAndFormat) {
  const std::vector<uint8_t>& vFile = GetParam().m_vFile;
  cImage image;
  ASSERT_EQ(DecodePvr(vFile.data(), vFile.size(), &image, "t.pvr"), GetParam().m_iResult);
  if (GetParam().m_iResult != kReadDone) {
    EXPECT_EQ(image.GetLevelCount(), 0);
    return;
  }
  EXPECT_EQ(image.GetFormatId(), GetParam().m_iFormat);
  ASSERT_EQ(image.GetLevelCount(), 1);
  const size_t iSize = image.GetLevelSize(0);
  EXPECT_EQ(iSize, GetImageByteSize(image.GetWidth(), image.GetHeight(), GetParam().m_iFormat));
  // The picture data starts after a 52-byte header, which is why the ShortHeader case is 51 bytes
  // long.
  EXPECT_TRUE(std::equal(image.GetLevel(0), image.GetLevel(0) + iSize, vFile.begin() + 52));
}

// A file that is not recognised (short header, wrong tag, other type) gives kReadEmpty; a
// recognised one with unusable sizes or too little data gives kReadNoOutput. The 4 x 2 picture
// counts as 8 x 8, so at 4 bits a pixel it needs 64 / 2 = 32 bytes; for an 8 x 8 picture 31 bytes
// fail and 40 pass. A fourth argument of 0xFF or 1 selects the RGBA format, 0 the RGB one.
INSTANTIATE_TEST_SUITE_P(
    Headers, PvrDecoding,
    testing::Values(
        tPvrCase{"Pvrtc4Rgb", test::MakePvr(16, 8, 0x19, 0, 128), kReadDone, kFormatPVRTC4_RGB},
        tPvrCase{"Pvrtc4Rgba", test::MakePvr(16, 8, 0x19, 0xFF, 128), kReadDone, kFormatPVRTC4_RGBA},
        tPvrCase{"Pvrtc2Rgb", test::MakePvr(16, 8, 0x18, 0, 64), kReadDone, kFormatPVRTC2_RGB},
        tPvrCase{"Pvrtc2Rgba", test::MakePvr(16, 8, 0x18, 1, 64), kReadDone, kFormatPVRTC2_RGBA},
        tPvrCase{"SmallPicturePadsToEight", test::MakePvr(4, 2, 0x19, 0, 32), kReadDone, kFormatPVRTC4_RGB},
        tPvrCase{"ExtraBytesIgnored", test::MakePvr(8, 8, 0x19, 0, 40), kReadDone, kFormatPVRTC4_RGB},
        tPvrCase{"OtherType", test::MakePvr(8, 8, 0x10, 0, 32), kReadEmpty, 0},
        tPvrCase{"WrongTag", test::MakePvr(8, 8, 0x19, 0, 32, "PVR?"), kReadEmpty, 0},
        tPvrCase{"ShortHeader", std::vector<uint8_t>(51, 0), kReadEmpty, 0},
        tPvrCase{"DataCut", test::MakePvr(8, 8, 0x19, 0, 31), kReadNoOutput, 0},
        tPvrCase{"ZeroWidth", test::MakePvr(0, 8, 0x19, 0, 32), kReadNoOutput, 0},
        tPvrCase{"HugeHeight", test::MakePvr(8, -1, 0x19, 0, 32), kReadNoOutput, 0}),
    test::tCaseName());

TEST(PvrDecoding, NoImageGivesFour) {
  const std::vector<uint8_t> vFile = test::MakePvr(8, 8, 0x19, 0, 32);
  // The file itself is valid, so the null image alone causes the code.
  EXPECT_EQ(DecodePvr(vFile.data(), vFile.size(), nullptr, "t.pvr"), kReadNoOutput);
}

}  // namespace
}  // namespace qel
