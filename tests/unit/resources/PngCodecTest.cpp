/*
 * Feeds PNG files built by test::MakePng to DecodePng and checks the format and the exact bytes,
 * since PNG is lossless. Decoding turns the tested colour types and bit depths into 8-bit
 * channels, and the order for textures is checked against the default one. Failure tests tell an
 * unknown signature (kReadEmpty) from a broken or refused picture (kReadNoOutput). EncodePng
 * writes the last image row first, so a written picture reads back with its rows reversed. The
 * last tests go through cDataManager and files on disk.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodecs.h"
#include "tests/unit/resources/ImageFixtures.h"
#include "tests/unit/resources/ResourceTestKit.h"

namespace qel {
namespace {

using test::tPngSpec;

std::vector<uint8_t> Level0(const cImage& image) {
  // Two pointers cannot become uint8_t elements, so the braces pick the iterator-range constructor
  // and copy the level. The image must have a level 0; comparing vectors then checks length and
  // bytes in one step.
  return {image.GetLevel(0), image.GetLevel(0) + image.GetLevelSize(0)};
}

// m_Spec describes the file to build; m_iFormat and m_vPixels are what decoding it in the default
// order must give.
struct tPngCase {
  const char* m_pName;
  tPngSpec m_Spec;
  int m_iFormat;
  std::vector<uint8_t> m_vPixels;
  friend void PrintTo(const tPngCase& testCase, std::ostream* pOut) { *pOut << testCase.m_pName; }
};

class PngDecoding : public testing::TestWithParam<tPngCase> {};

TEST_P(PngDecoding, GivesEightBitPixels) {
  const std::vector<uint8_t> vFile = test::MakePng(GetParam().m_Spec);
  // An empty result from the fixture would make the decode below fail for a reason that has
  // nothing to do with the decoder.
  ASSERT_FALSE(vFile.empty());
  cImage image;
  ASSERT_EQ(DecodePng(vFile.data(), vFile.size(), &image, "t.png"), kReadDone);
  EXPECT_EQ(image.GetFormatId(), GetParam().m_iFormat);
  EXPECT_EQ(image.GetWidth(), GetParam().m_Spec.m_iWidth);
  EXPECT_EQ(image.GetHeight(), GetParam().m_Spec.m_iHeight);
  EXPECT_EQ(image.GetLevelCount(), 1);
  EXPECT_EQ(Level0(image), GetParam().m_vPixels);
}

// Decoding for textures gives the bytes of the file order after swapping red and blue and
// expanding to four bytes.
TEST_P(PngDecoding, TextureOrderIsTheSwappedAndExpandedFileOrder) {
  const std::vector<uint8_t> vFile = test::MakePng(GetParam().m_Spec);
  cImage expected;
  // The reference is the default decode, converted by cImage's own methods. GivesEightBitPixels
  // checks that default order against fixed bytes for the same cases, so together the two tests
  // pin the texture order too.
  ASSERT_EQ(DecodePng(vFile.data(), vFile.size(), &expected, "t.png"), kReadDone);
  expected.SwapRedBlue();
  expected.ExpandRGBToRGBX();
  cImage image;
  ASSERT_EQ(DecodePng(vFile.data(), vFile.size(), &image, "t.png", kChannelsForTextures), kReadDone);
  EXPECT_EQ(image.GetFormatId(), expected.GetFormatId());
  EXPECT_EQ(Level0(image), Level0(expected));
}

// Sixteen-bit samples keep their high byte: 0x12, 0x34 gives 0x12. Smaller grey depths stretch to
// 0..255: 0xA5 is bits 10100101, and 4-bit 15 and 1 become 15 * 17 = 255 and 17. Palette byte 0x24
// is 00 10 01 00, so three pixels take entries 0, 2 and 1, and two bits are padding. For grey and
// RGB, m_vTrns names one colour, two bytes a sample, that gets alpha 0 while others get 255. For a
// palette it holds one alpha byte per entry, and missing entries get 255. A gamma of 1/2.2 changes
// nothing.
INSTANTIATE_TEST_SUITE_P(ColourTypes, PngDecoding,
                         testing::Values(tPngCase{"Rgb",
                                                  {.m_iWidth = 2,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_RGB,
                                                   .m_iBitDepth = 8,
                                                   .m_vPixels = {1, 2, 3, 4, 5, 6}},
                                                  kFormatR8G8B8,
                                                  {1, 2, 3, 4, 5, 6}},
                                         tPngCase{"RgbWithTrns",
                                                  {.m_iWidth = 2,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_RGB,
                                                   .m_iBitDepth = 8,
                                                   .m_vPixels = {1, 2, 3, 4, 5, 6},
                                                   .m_vTrns = {0, 4, 0, 5, 0, 6}},
                                                  kFormatR8G8B8A8,
                                                  {1, 2, 3, 255, 4, 5, 6, 0}},
                                         tPngCase{"Rgba",
                                                  {.m_iWidth = 1,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_RGB_ALPHA,
                                                   .m_iBitDepth = 8,
                                                   .m_vPixels = {9, 8, 7, 6}},
                                                  kFormatR8G8B8A8,
                                                  {9, 8, 7, 6}},
                                         tPngCase{"Rgba16",
                                                  {.m_iWidth = 1,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_RGB_ALPHA,
                                                   .m_iBitDepth = 16,
                                                   .m_vPixels = {9, 1, 8, 1, 7, 1, 6, 1}},
                                                  kFormatR8G8B8A8,
                                                  {9, 8, 7, 6}},
                                         tPngCase{"Grey",
                                                  {.m_iWidth = 3,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_GRAY,
                                                   .m_iBitDepth = 8,
                                                   .m_vPixels = {0, 128, 255}},
                                                  kFormatL8,
                                                  {0, 128, 255}},
                                         tPngCase{"Grey16",
                                                  {.m_iWidth = 2,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_GRAY,
                                                   .m_iBitDepth = 16,
                                                   .m_vPixels = {0x12, 0x34, 0xAB, 0xCD}},
                                                  kFormatL8,
                                                  {0x12, 0xAB}},
                                         tPngCase{"Grey1",
                                                  {.m_iWidth = 8,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_GRAY,
                                                   .m_iBitDepth = 1,
                                                   .m_vPixels = {0xA5}},
                                                  kFormatL8,
                                                  {255, 0, 255, 0, 0, 255, 0, 255}},
                                         tPngCase{"Grey4",
                                                  {.m_iWidth = 2,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_GRAY,
                                                   .m_iBitDepth = 4,
                                                   .m_vPixels = {0xF1}},
                                                  kFormatL8,
                                                  {255, 17}},
                                         tPngCase{"GreyWithTrns",
                                                  {.m_iWidth = 2,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_GRAY,
                                                   .m_iBitDepth = 8,
                                                   .m_vPixels = {7, 9},
                                                   .m_vTrns = {0, 9}},
                                                  kFormatL8A8,
                                                  {7, 255, 9, 0}},
                                         tPngCase{"GreyAlpha",
                                                  {.m_iWidth = 1,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_GRAY_ALPHA,
                                                   .m_iBitDepth = 8,
                                                   .m_vPixels = {50, 60}},
                                                  kFormatL8A8,
                                                  {50, 60}},
                                         tPngCase{"Palette",
                                                  {.m_iWidth = 2,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_PALETTE,
                                                   .m_iBitDepth = 8,
                                                   .m_vPixels = {1, 0},
                                                   .m_vPalette = {10, 20, 30, 40, 50, 60}},
                                                  kFormatR8G8B8,
                                                  {40, 50, 60, 10, 20, 30}},
                                         tPngCase{"Palette2Bit",
                                                  {.m_iWidth = 3,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_PALETTE,
                                                   .m_iBitDepth = 2,
                                                   .m_vPixels = {0x24},
                                                   .m_vPalette = {10, 20, 30, 40, 50, 60, 70, 80, 90}},
                                                  kFormatR8G8B8,
                                                  {10, 20, 30, 70, 80, 90, 40, 50, 60}},
                                         tPngCase{"PaletteWithTrns",
                                                  {.m_iWidth = 2,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_PALETTE,
                                                   .m_iBitDepth = 8,
                                                   .m_vPixels = {0, 1},
                                                   .m_vPalette = {10, 20, 30, 40, 50, 60},
                                                   .m_vTrns = {0}},
                                                  kFormatR8G8B8A8,
                                                  {10, 20, 30, 0, 40, 50, 60, 255}},
                                         tPngCase{"Interlaced",
                                                  {.m_iWidth = 3,
                                                   .m_iHeight = 3,
                                                   .m_iColourType = PNG_COLOR_TYPE_GRAY,
                                                   .m_iBitDepth = 8,
                                                   .m_vPixels = {1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                   .m_bInterlaced = true},
                                                  kFormatL8,
                                                  {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                         tPngCase{"GammaOfTheScreen",
                                                  {.m_iWidth = 2,
                                                   .m_iHeight = 1,
                                                   .m_iColourType = PNG_COLOR_TYPE_GRAY,
                                                   .m_iBitDepth = 8,
                                                   .m_vPixels = {64, 200},
                                                   .m_bInterlaced = false,
                                                   .m_dGamma = 1.0 / 2.2},
                                                  kFormatL8,
                                                  {64, 200}}),
                         test::tCaseName());

TEST(PngDecoding, FileGammaIsCorrectedToTheScreen) {
  // A linear file (gamma 1.0) brightens its mid tones for a 2.2 screen.
  const std::vector<uint8_t> vFile = test::MakePng(tPngSpec{.m_iWidth = 1,
                                                            .m_iHeight = 1,
                                                            .m_iColourType = PNG_COLOR_TYPE_GRAY,
                                                            .m_iBitDepth = 8,
                                                            .m_vPixels = {64},
                                                            .m_bInterlaced = false,
                                                            .m_dGamma = 1.0});
  cImage image;
  ASSERT_EQ(DecodePng(vFile.data(), vFile.size(), &image, "g.png"), kReadDone);
  // 64 / 255 = 0.251, and 0.251 to the power 1 / 2.2 is about 0.533, which times 255 gives 136.
  // The margin of 2 leaves room for rounding in the correction.
  EXPECT_NEAR(image.GetLevel(0)[0], 136, 2);
}

TEST(PngDecoding, WrongSignatureGivesThreeAndALogLine) {
  test::cLogCapture log;
  const std::vector<uint8_t> vFile = test::Bytes("GIF89a not a png at all");
  cImage image;
  EXPECT_EQ(DecodePng(vFile.data(), vFile.size(), &image, "pic.png"), kReadEmpty);
  // Comparing the whole text also shows that nothing else was logged.
  EXPECT_EQ(log.Take(), "Data Manager: Invalid PNG format: Unknown signature in file pic.png\n");
  // With a null pointer and length 0, the signature check must fail on the length before any byte
  // is read.
  EXPECT_EQ(DecodePng(nullptr, 0, &image, "empty.png"), kReadEmpty);
  EXPECT_EQ(image.GetLevelCount(), 0);
}

TEST(PngDecoding, EveryTruncationFailsWithoutAnImage) {
  const std::vector<uint8_t> vFile = test::MakePng(tPngSpec{.m_iWidth = 4,
                                                            .m_iHeight = 4,
                                                            .m_iColourType = PNG_COLOR_TYPE_RGB,
                                                            .m_iBitDepth = 8,
                                                            .m_vPixels = std::vector<uint8_t>(48, 77)});
  // The signature takes the first 8 bytes, so from a cut of 8 on it is intact and the failure
  // comes from the chunks. The longest cut lacks just the last byte of the file: a picture whose
  // pixels are complete still fails when its end chunk is not.
  for (size_t iCut = 8; iCut < vFile.size(); ++iCut) {
    // A fresh image with one level in each pass shows that the failing call itself emptied it.
    cImage image(kFormatL8, 2, 2, 1);
    EXPECT_EQ(DecodePng(vFile.data(), iCut, &image, "cut.png"), kReadNoOutput) << "cut at " << iCut;
    EXPECT_EQ(image.GetLevelCount(), 0) << "cut at " << iCut;
  }
}

TEST(PngDecoding, DamagedChunkFails) {
  std::vector<uint8_t> vFile = test::MakePng(tPngSpec{.m_iWidth = 4,
                                                      .m_iHeight = 4,
                                                      .m_iColourType = PNG_COLOR_TYPE_GRAY,
                                                      .m_iBitDepth = 8,
                                                      .m_vPixels = std::vector<uint8_t>(16, 3)});
  // Offset 16 comes after 8 signature bytes, 4 length bytes and the 4-letter chunk type, so it is
  // the high byte of the width, and 4 turns into 0xFF000004.
  vFile[16] ^= 0xFF;  // inside the header chunk: its CRC no longer matches
  test::cLogCapture log;
  cImage image;
  EXPECT_EQ(DecodePng(vFile.data(), vFile.size(), &image, "bad.png"), kReadNoOutput);
  // Only the prefix is tested, so the test does not depend on the wording of the message after it.
  EXPECT_NE(log.Take().find("Data Manager: "), std::string::npos);
}

TEST(PngDecoding, OversizedPictureIsRefused) {
  // One pixel over the limit is the smallest width that must be refused, so a limit check that is
  // too loose by one would show here.
  const int iWide = kMaxImageSide + 1;
  // One-bit pixels keep the row small. Its length rounds up to whole bytes: a width of 9 would
  // need (9 + 7) / 8 = 2.
  const std::vector<uint8_t> vFile =
      test::MakePng(tPngSpec{.m_iWidth = iWide,
                             .m_iHeight = 1,
                             .m_iColourType = PNG_COLOR_TYPE_GRAY,
                             .m_iBitDepth = 1,
                             .m_vPixels = std::vector<uint8_t>((iWide + 7) / 8)});
  // A non-empty file shows that the writer accepted the width, so the refusal below belongs to the
  // decoder.
  ASSERT_FALSE(vFile.empty());
  cImage image;
  EXPECT_EQ(DecodePng(vFile.data(), vFile.size(), &image, "wide.png"), kReadNoOutput);
  EXPECT_EQ(DecodePng(vFile.data(), vFile.size(), nullptr, "wide.png"), kReadNoOutput);
}

struct tWriteCase {
  const char* m_pName;
  int m_iFormat;
  // Bytes per pixel as well as channels, since these formats use 8 bits a channel; the test gets
  // its row length from it.
  int m_iChannels;
  friend void PrintTo(const tWriteCase& testCase, std::ostream* pOut) { *pOut << testCase.m_pName; }
};

class PngEncoding : public testing::TestWithParam<tWriteCase> {};

TEST_P(PngEncoding, WritesRowsTopDownAndReadsBack) {
  const int iWidth = 3, iHeight = 2;
  cImage image(GetParam().m_iFormat, iWidth, iHeight, 1);
  // At most 24 bytes are filled, so the values run from 1 to 23 * 7 + 1 = 162 without wrapping and
  // no two are alike; a swapped row or channel therefore shows.
  for (size_t i = 0; i < image.GetLevelSize(0); ++i) image.GetLevel(0)[i] = static_cast<uint8_t>(i * 7 + 1);
  std::vector<uint8_t> vFile;
  ASSERT_EQ(EncodePng(image, &vFile), kReadDone);

  cImage back;
  ASSERT_EQ(DecodePng(vFile.data(), vFile.size(), &back, "shot.png"), kReadDone);
  EXPECT_EQ(back.GetFormatId(), GetParam().m_iFormat);
  // For R8G8B8 a row is 3 * 3 = 9 bytes, and the two rows together make up the level.
  const size_t iRow = static_cast<size_t>(iWidth * GetParam().m_iChannels);
  ASSERT_EQ(back.GetLevelSize(0), image.GetLevelSize(0));
  // The file's first row is the image's last.
  EXPECT_TRUE(std::equal(back.GetLevel(0), back.GetLevel(0) + iRow, image.GetLevel(0) + iRow));
  EXPECT_TRUE(std::equal(back.GetLevel(0) + iRow, back.GetLevel(0) + 2 * iRow, image.GetLevel(0)));

  std::vector<uint8_t> vAgain;
  // The clone supplies an image of the same format and size to write into. Copying the rows within
  // back itself would overwrite one of them before it was read.
  cImage flipped = back.Clone();
  std::copy(back.GetLevel(0), back.GetLevel(0) + iRow, flipped.GetLevel(0) + iRow);
  std::copy(back.GetLevel(0) + iRow, back.GetLevel(0) + 2 * iRow, flipped.GetLevel(0));
  // Swapping the rows of back restores the first image, so encoding it again must give the same
  // file byte for byte. This holds just as long as the encoder writes nothing that changes between
  // runs, such as a time.
  ASSERT_EQ(EncodePng(flipped, &vAgain), kReadDone);
  EXPECT_EQ(vAgain, vFile);
}

// The channel count must match the format, because the row checks use it to split the level.
INSTANTIATE_TEST_SUITE_P(Formats, PngEncoding,
                         testing::Values(tWriteCase{"L8", kFormatL8, 1}, tWriteCase{"L8A8", kFormatL8A8, 2},
                                         tWriteCase{"R8G8B8", kFormatR8G8B8, 3},
                                         tWriteCase{"R8G8B8A8", kFormatR8G8B8A8, 4}),
                         test::tCaseName());

TEST(PngEncoding, OtherFormatsAndEmptyImagesGiveThree) {
  // The vector starts with one byte, so finding it empty shows that a refused image clears old
  // output.
  std::vector<uint8_t> vFile = {1};
  // R8G8B8X8 has four bytes a pixel like R8G8B8A8, yet it is refused: PNG has no colour type with
  // an unused fourth byte.
  EXPECT_EQ(EncodePng(cImage(kFormatR8G8B8X8, 2, 2, 1), &vFile), kWritePngBadImage);
  EXPECT_TRUE(vFile.empty());
  EXPECT_EQ(EncodePng(cImage(kFormatR5G6B5, 2, 2, 1), &vFile), kWritePngBadImage);
  EXPECT_EQ(EncodePng(cImage(kFormatDXT1, 4, 4, 1), &vFile), kWritePngBadImage);
  // An image without levels and one with a side of 0 give the same code as a wrong format.
  EXPECT_EQ(EncodePng(cImage(), &vFile), kWritePngBadImage);
  EXPECT_EQ(EncodePng(cImage(kFormatR8G8B8A8, 0, 2, 1), &vFile), kWritePngBadImage);
}

TEST(PngFiles, ScreenshotWrittenAndReadBack) {
  test::cScratchFolder folder;
  cImage image(kFormatR8G8B8A8, 2, 2, 1);
  // A row is 2 * 4 = 8 bytes, so 1 to 8 are the first row and 9 to 16 the second.
  const std::vector<uint8_t> vPixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::copy(vPixels.begin(), vPixels.end(), image.GetLevel(0));
  ASSERT_EQ(cDataManager::WritePNG(image, folder.Path("shot.png")), kReadDone);
  cImage back;
  ASSERT_EQ(cDataManager::ReadPNG(&back, folder.Path("shot.png")), kReadDone);
  // The file holds the last row first and reading does not turn it back, so 9 to 16 now lead.
  EXPECT_EQ(Level0(back), (std::vector<uint8_t>{9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8}));
  // The writer does not create missing folders; it reports that the file cannot be opened.
  EXPECT_EQ(cDataManager::WritePNG(image, folder.Path("no/folder/shot.png")), kWritePngCannotOpen);
  EXPECT_EQ(cDataManager::WritePNG(cImage(), folder.Path("none.png")), kWritePngBadImage);
  // A refused image must leave no file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("none.png")));
}

TEST(PngFiles, MissingAndEmptyFiles) {
  test::cScratchFolder folder;
  cImage image;
  // A missing file and an existing empty one have different codes, so a caller can tell them
  // apart.
  EXPECT_EQ(cDataManager::ReadPNG(&image, folder.Path("missing.png")), kReadCannotOpen);
  folder.Write("empty.png", {});
  EXPECT_EQ(cDataManager::ReadPNG(&image, folder.Path("empty.png")), kReadEmpty);
  // The null image is reported even though the file is empty, so it takes precedence over
  // kReadEmpty.
  EXPECT_EQ(cDataManager::ReadPNG(nullptr, folder.Path("empty.png")), kReadNoOutput);
}

}  // namespace
}  // namespace qel
