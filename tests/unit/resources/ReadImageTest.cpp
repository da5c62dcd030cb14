/*
 * Checks cDataManager::ReadImage, which picks a reader by file extension and returns colour pixels
 * in texture order, with blue first and opaque RGB widened to four bytes. Tests write files into a
 * scratch folder, or into a zip, and read them back by path. A JPEG has no alpha channel, so
 * ReadImage also looks for a grey picture with the same base name and the extension .alpha. A mask
 * of equal size supplies the alpha; one of another size, or one that cannot be read, leaves the
 * picture loaded without it.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "tests/support/ZipFixture.h"
#include "tests/unit/resources/ImageFixtures.h"
#include "tests/unit/resources/ResourceTestKit.h"

namespace qel {
namespace {

// The unnamed namespace keeps this helper private to its file, so it does not clash with the
// Level0 in PngCodecTest.cpp.
std::vector<uint8_t> Level0(const cImage& image) {
  return {image.GetLevel(0), image.GetLevel(0) + image.GetLevelSize(0)};
}

struct tExtensionCase {
  const char* m_pName;
  const char* m_pFile;
  int m_iResult;
  friend void PrintTo(const tExtensionCase& testCase, std::ostream* pOut) { *pOut << testCase.m_pName; }
};

class ReadImageExtensions : public testing::TestWithParam<tExtensionCase> {};

TEST_P(ReadImageExtensions, MissingFileGivesTheCode) {
  test::cScratchFolder folder;
  cImage image;
  // No file is written, so the code shows how far the call got: kReadCannotOpen means the
  // extension was accepted and opening was tried, kReadEmpty means the name was turned down first.
  EXPECT_EQ(cDataManager::ReadImage(&image, folder.Path(GetParam().m_pFile)), GetParam().m_iResult);
}

// Only the three known extensions, written in lower case, open the file at all.
INSTANTIATE_TEST_SUITE_P(Files, ReadImageExtensions,
                         testing::Values(tExtensionCase{"Png", "x.png", kReadCannotOpen},
                                         tExtensionCase{"Jpg", "x.jpg", kReadCannotOpen},
                                         tExtensionCase{"Pvr", "x.pvr", kReadCannotOpen},
                                         tExtensionCase{"Bmp", "texture.bmp", kReadEmpty},
                                         tExtensionCase{"Jpeg", "x.jpeg", kReadEmpty},
                                         tExtensionCase{"UpperCase", "x.PNG", kReadEmpty},
                                         tExtensionCase{"Alpha", "x.alpha", kReadEmpty},
                                         tExtensionCase{"None", "x", kReadEmpty}),
                         test::tCaseName());

TEST(ReadImage, BmpGivesThreeWithoutReadingTheFile) {
  test::cScratchFolder folder;
  // A valid PNG under a .bmp name: were it read, it would load.
  folder.Write(
      "texture.bmp",
      test::MakePng({.m_iWidth = 1, .m_iHeight = 1, .m_iColourType = PNG_COLOR_TYPE_GRAY, .m_vPixels = {5}}));
  cImage image;
  EXPECT_EQ(cDataManager::ReadImage(&image, folder.Path("texture.bmp")), kReadEmpty);
  EXPECT_EQ(image.GetLevelCount(), 0);
  // A null image is reported ahead of the unknown extension, which by itself gives kReadEmpty.
  EXPECT_EQ(cDataManager::ReadImage(nullptr, folder.Path("texture.bmp")), kReadNoOutput);
}

struct tTextureOrderCase {
  const char* m_pName;
  test::tPngSpec m_Spec;
  int m_iFormat;
  std::vector<uint8_t> m_vPixels;
  friend void PrintTo(const tTextureOrderCase& testCase, std::ostream* pOut) { *pOut << testCase.m_pName; }
};

class ReadImageTextureOrder : public testing::TestWithParam<tTextureOrderCase> {};

TEST_P(ReadImageTextureOrder, GivesBlueGreenRedAlpha) {
  test::cScratchFolder folder;
  folder.Write("p.png", test::MakePng(GetParam().m_Spec));
  cImage image;
  ASSERT_EQ(cDataManager::ReadImage(&image, folder.Path("p.png")), kReadDone);
  EXPECT_EQ(image.GetFormatId(), GetParam().m_iFormat);
  EXPECT_EQ(Level0(image), GetParam().m_vPixels);
}

// An RGB pixel 1, 2, 3 becomes 3, 2, 1, 255, and R8G8B8X8 records that the fourth byte carries no
// alpha. When 1, 2, 3 is the file's transparent colour, that pixel gets alpha 0 and the format is
// R8G8B8A8. Grey with alpha has no red and blue to swap and stays at two bytes a pixel.
INSTANTIATE_TEST_SUITE_P(Pngs, ReadImageTextureOrder,
                         testing::Values(tTextureOrderCase{"OpaqueGetsFullAlpha",
                                                           {.m_iWidth = 2,
                                                            .m_iHeight = 1,
                                                            .m_iColourType = PNG_COLOR_TYPE_RGB,
                                                            .m_vPixels = {1, 2, 3, 4, 5, 6}},
                                                           kFormatR8G8B8X8,
                                                           {3, 2, 1, 255, 6, 5, 4, 255}},
                                         tTextureOrderCase{"TransparentColourKeepsItsAlpha",
                                                           {.m_iWidth = 2,
                                                            .m_iHeight = 1,
                                                            .m_iColourType = PNG_COLOR_TYPE_RGB,
                                                            .m_vPixels = {1, 2, 3, 4, 5, 6},
                                                            .m_vTrns = {0, 1, 0, 2, 0, 3}},
                                                           kFormatR8G8B8A8,
                                                           {3, 2, 1, 0, 6, 5, 4, 255}},
                                         tTextureOrderCase{"Rgba",
                                                           {.m_iWidth = 1,
                                                            .m_iHeight = 1,
                                                            .m_iColourType = PNG_COLOR_TYPE_RGB_ALPHA,
                                                            .m_vPixels = {1, 2, 3, 4}},
                                                           kFormatR8G8B8A8,
                                                           {3, 2, 1, 4}},
                                         tTextureOrderCase{"GreyUnchanged",
                                                           {.m_iWidth = 2,
                                                            .m_iHeight = 1,
                                                            .m_iColourType = PNG_COLOR_TYPE_GRAY_ALPHA,
                                                            .m_vPixels = {1, 2, 3, 4}},
                                                           kFormatL8A8,
                                                           {1, 2, 3, 4}}),
                         test::tCaseName());

TEST(ReadImage, CompressedPicturePassesUnchanged) {
  test::cScratchFolder folder;
  folder.Write("c.pvr", test::MakePvr(8, 8, 0x19, 0, 32));
  cImage image;
  ASSERT_EQ(cDataManager::ReadImage(&image, folder.Path("c.pvr")), kReadDone);
  EXPECT_EQ(image.GetFormatId(), kFormatPVRTC4_RGB);
  // Byte 31 is the last of the 32 data bytes. The check relies on test::MakePvr storing the value
  // 31 there.
  EXPECT_EQ(image.GetLevel(0)[31], 31);
}

// A JPEG of one flat colour, and grey masks of flat halves: left 0, right 200.
constexpr int kSide = 16;  // pixels of the test pictures' sides

std::vector<uint8_t> FlatJpeg() {
  std::vector<uint8_t> vPixels;
  // Red 200 and blue 50 lie far apart, so a wrong channel order cannot pass within the tolerance
  // of 3 used below.
  for (int i = 0; i < kSide * kSide; ++i) vPixels.insert(vPixels.end(), {200, 100, 50});
  return test::MakeJpeg(kSide, kSide, 3, vPixels);
}

std::vector<uint8_t> HalvesMask(int iWidth) {
  std::vector<uint8_t> vPixels(static_cast<size_t>(iWidth * kSide));
  // i % iWidth is the pixel's column. For a width of 16, columns 0 to 7 are 0 and 8 to 15 are 200;
  // the step falls on the edge of an 8-pixel JPEG block, so the halves stay flat after
  // compression.
  for (size_t i = 0; i < vPixels.size(); ++i)
    vPixels[i] = (static_cast<int>(i) % iWidth) < iWidth / 2 ? 0 : 200;
  return test::MakeJpeg(iWidth, kSide, 1, vPixels);
}

TEST(ReadImage, JpegTakesTheAlphaOfASameSizeMask) {
  test::cScratchFolder folder;
  folder.Write("pic.jpg", FlatJpeg());
  folder.Write("pic.alpha", HalvesMask(kSide));
  cImage image;
  ASSERT_EQ(cDataManager::ReadImage(&image, folder.Path("pic.jpg")), kReadDone);
  ASSERT_EQ(image.GetFormatId(), kFormatR8G8B8A8);
  const uint8_t* pPixel = image.GetLevel(0);
  EXPECT_NEAR(pPixel[0], 50, 3);  // blue first
  EXPECT_NEAR(pPixel[2], 200, 3);
  EXPECT_NEAR(pPixel[3], 0, 3);
  // (16 - 1) * 4 + 3 = 63 is the alpha byte of the last pixel in the first row, which lies in the
  // right half of the mask.
  EXPECT_NEAR(pPixel[(kSide - 1) * 4 + 3], 200, 3);
}

TEST(ReadImage, MaskOfAnotherSizeIsRefused) {
  test::cScratchFolder folder;
  folder.Write("pic.jpg", FlatJpeg());
  // The mask is 32 x 16 against a picture of 16 x 16, so a difference in width alone is enough.
  folder.Write("pic.alpha", HalvesMask(kSide * 2));
  test::cLogCapture log;
  cImage image;
  // The mismatch costs the alpha and leaves a log line, but the call still succeeds.
  ASSERT_EQ(cDataManager::ReadImage(&image, folder.Path("pic.jpg")), kReadDone);
  EXPECT_EQ(image.GetFormatId(), kFormatR8G8B8X8);
  EXPECT_EQ(image.GetLevel(0)[3], 255);
  EXPECT_NE(log.Take().find("Data Manager: "), std::string::npos);
}

TEST(ReadImage, UnreadableMaskIsIgnored) {
  test::cScratchFolder folder;
  folder.Write("pic.jpg", FlatJpeg());
  folder.Write("pic.alpha", test::Bytes("not a picture"));
  cImage image;
  ASSERT_EQ(cDataManager::ReadImage(&image, folder.Path("pic.jpg")), kReadDone);
  // The format without alpha shows that nothing was taken from the mask.
  EXPECT_EQ(image.GetFormatId(), kFormatR8G8B8X8);
}

TEST(ReadImage, ReaderFailuresPassThrough) {
  test::cScratchFolder folder;
  folder.Write("bad.png", test::Bytes("not a png"));
  folder.Write("bad.jpg", test::Bytes("not a jpeg"));
  // Sixty bytes are more than the 52-byte header, so the file is refused for its contents and not
  // for its length.
  folder.Write("bad.pvr", std::vector<uint8_t>(60, 0));
  cImage image;
  // Text that is no picture gives kReadEmpty as a PNG but kReadNoOutput as a JPEG, so callers
  // cannot expect one code for bad data.
  EXPECT_EQ(cDataManager::ReadImage(&image, folder.Path("bad.png")), kReadEmpty);
  EXPECT_EQ(cDataManager::ReadImage(&image, folder.Path("bad.jpg")), kReadNoOutput);
  EXPECT_EQ(cDataManager::ReadImage(&image, folder.Path("bad.pvr")), kReadEmpty);
}

TEST(ReadImage, PictureAndMaskInsideAnArchive) {
  test::cScratchFolder folder;
  const std::vector<uint8_t> vPicture = FlatJpeg(), vMask = HalvesMask(kSide);
  // The range constructor copies the picture bytes whole; a string built from a plain pointer
  // would stop at the first zero byte.
  ASSERT_TRUE(test::WriteZip(folder.Path("pack.zip"),
                             {{"texture/pic.jpg", std::string(vPicture.begin(), vPicture.end())},
                              {"texture/pic.alpha", std::string(vMask.begin(), vMask.end())}}));
  cImage image;
  // The archive's file name stands in the path like a folder, and the mask is found beside the
  // picture inside the same archive.
  ASSERT_EQ(cDataManager::ReadImage(&image, folder.Path("pack.zip/texture/pic.jpg")), kReadDone);
  EXPECT_EQ(image.GetFormatId(), kFormatR8G8B8A8);
  EXPECT_NEAR(image.GetLevel(0)[(kSide - 1) * 4 + 3], 200, 3);
}

}  // namespace
}  // namespace qel
