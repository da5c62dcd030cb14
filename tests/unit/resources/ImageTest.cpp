/*
 * Checks the pixel format table, the sizes and number of mip levels, and the operations that
 * change pixels in place. The pictures are one or two pixels in size and mostly hold rising byte
 * values, so a byte that moves or is lost shows at once. ImageOf fills level 0, the operation
 * runs, and Level0 reads the bytes back for comparison. Where an operation changes the layout, the
 * format id is checked as well, and some refusals are checked for leaving the picture as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/Image.h"
#include "tests/unit/resources/ResourceTestKit.h"

namespace qel {
namespace {

// The format is a plain int so that rows can carry ids outside the table, such as 15 and -1.
struct tByteSizeCase {
  const char* m_pName;
  int m_iWidth;
  int m_iHeight;
  int m_iFormat;
  size_t m_iBytes;
  // GoogleTest finds this by argument type and prints the name of a failing case instead of its
  // raw bytes.
  friend void PrintTo(const tByteSizeCase& testCase, std::ostream* pOut) { *pOut << testCase.m_pName; }
};

class ImageByteSizes : public testing::TestWithParam<tByteSizeCase> {};

TEST_P(ImageByteSizes, FollowTheFormatTable) {
  EXPECT_EQ(GetImageByteSize(GetParam().m_iWidth, GetParam().m_iHeight, GetParam().m_iFormat),
            GetParam().m_iBytes);
}

// Plain formats have no row padding: 3 x 5 pixels of 3 bytes give 45. DXT counts whole 4 x 4
// blocks: 16 x 8 is 8 blocks of 8 bytes, 64 in all, and 1 x 1 in DXT5 still takes one block of 16.
// PVRTC at 32 x 16 is 512 pixels of 2 or 4 bits, so 128 or 256 bytes, while 4 x 4 takes as much as
// 8 x 8 would: 16 or 32.
INSTANTIATE_TEST_SUITE_P(Formats, ImageByteSizes,
                         testing::Values(tByteSizeCase{"Unknown", 4, 4, kFormatUnknown, 0},
                                         tByteSizeCase{"OutsideTheTable", 4, 4, 15, 0},
                                         tByteSizeCase{"Negative", 4, 4, -1, 0},
                                         tByteSizeCase{"L8", 3, 5, kFormatL8, 15},
                                         tByteSizeCase{"L8A8", 3, 5, kFormatL8A8, 30},
                                         tByteSizeCase{"R5G6B5", 3, 5, kFormatR5G6B5, 30},
                                         tByteSizeCase{"R8G8B8", 3, 5, kFormatR8G8B8, 45},
                                         tByteSizeCase{"R4G4B4A4", 3, 5, kFormatR4G4B4A4, 30},
                                         tByteSizeCase{"R8G8B8X8", 3, 5, kFormatR8G8B8X8, 60},
                                         tByteSizeCase{"R8G8B8A8", 3, 5, kFormatR8G8B8A8, 60},
                                         tByteSizeCase{"Dxt1Small", 2, 2, kFormatDXT1, 8},
                                         tByteSizeCase{"Dxt1", 16, 8, kFormatDXT1, 64},
                                         tByteSizeCase{"Dxt3", 8, 8, kFormatDXT3, 64},
                                         tByteSizeCase{"Dxt5Small", 1, 1, kFormatDXT5, 16},
                                         tByteSizeCase{"Pvrtc2Small", 4, 4, kFormatPVRTC2_RGB, 16},
                                         tByteSizeCase{"Pvrtc2", 32, 16, kFormatPVRTC2_RGBA, 128},
                                         tByteSizeCase{"Pvrtc4Small", 4, 4, kFormatPVRTC4_RGB, 32},
                                         tByteSizeCase{"Pvrtc4", 32, 16, kFormatPVRTC4_RGBA, 256}),
                         test::tCaseName());

TEST(Image, FormatTableNamesAndFlags) {
  // The position in this list is the format id, so the order has to match the ids.
  const char* kNames[kPixelFormatCount] = {
      "?",    "L8",   "L8A8", "R5G6B5",     "R8G8B8",      "R4G4B4A4",   "R8G8B8X8",   "R8G8B8A8",
      "DXT1", "DXT3", "DXT5", "PVRTC2_RGB", "PVRTC2_RGBA", "PVRTC4_RGB", "PVRTC4_RGBA"};
  for (int i = 0; i < kPixelFormatCount; ++i) {
    EXPECT_EQ(GetPixelFormatInfo(i).m_iId, i);
    EXPECT_STREQ(GetPixelFormatInfo(i).m_pName, kNames[i]);
  }
  // An id outside the table gives the entry for unknown formats, so the result can be used without
  // a check.
  EXPECT_EQ(GetPixelFormatInfo(99).m_iId, kFormatUnknown);
  EXPECT_TRUE(GetPixelFormatInfo(kFormatDXT5).m_bCompressed);
  EXPECT_TRUE(GetPixelFormatInfo(kFormatL8A8).m_bAlpha);
  // The fourth byte of this format is filler, so four bytes per pixel do not imply alpha.
  EXPECT_FALSE(GetPixelFormatInfo(kFormatR8G8B8X8).m_bAlpha);
  EXPECT_EQ(GetPixelFormatInfo(kFormatPVRTC4_RGB).m_iChannels, 3);
}

TEST(Image, MipLevelCounts) {
  // The longer side decides: 256 halves eight times to reach 1, which makes 9 levels. Halves are
  // rounded down, so 3 goes straight to 1 and has 2.
  EXPECT_EQ(GetMipLevelCount(256, 64), 9);
  EXPECT_EQ(GetMipLevelCount(64, 256), 9);
  EXPECT_EQ(GetMipLevelCount(1, 1), 1);
  EXPECT_EQ(GetMipLevelCount(3, 1), 2);
  EXPECT_EQ(GetMipLevelCount(1024, 1024), 11);
}

TEST(Image, CreateCutsTheLevelCountToTheChain) {
  // Asks for 20 levels where the chain ends after 9.
  cImage image(kFormatR8G8B8A8, 256, 64, 20);
  ASSERT_EQ(image.GetLevelCount(), 9);
  EXPECT_EQ(image.GetLevelSize(0), 256u * 64 * 4);
  // Each side is halved twice: 256 to 64 and 64 to 16.
  EXPECT_EQ(image.GetLevelSize(2), 64u * 16 * 4);
  // The height is already 1 at level 6 and must stay there, not fall to 0, while the width goes on
  // to level 8.
  EXPECT_EQ(image.GetLevelWidth(8), 1);
  EXPECT_EQ(image.GetLevelHeight(8), 1);
  EXPECT_EQ(image.GetLevelSize(8), 4u);
  // Levels outside the range give size 0 and a null pointer, below zero as well as past the end.
  EXPECT_EQ(image.GetLevelSize(9), 0u);
  EXPECT_EQ(image.GetLevel(9), nullptr);
  EXPECT_EQ(image.GetLevel(-1), nullptr);
}

TEST(Image, CreateEdgeSizes) {
  cImage image;
  // An image without data still has width 1, so emptiness has to be read from the level count.
  EXPECT_EQ(image.GetWidth(), 1);
  EXPECT_EQ(image.GetLevelCount(), 0);
  // A request for no levels is raised to one. A side of 0, in contrast, succeeds below with no
  // level at all, so a true result does not promise pixels.
  EXPECT_TRUE(image.Create(kFormatL8, 5, 5, 0));
  EXPECT_EQ(image.GetLevelCount(), 1);
  EXPECT_TRUE(image.Create(kFormatL8, 0, 5, 1));
  EXPECT_EQ(image.GetLevelCount(), 0);
  EXPECT_FALSE(image.Create(kFormatR8G8B8A8, kMaxImageSide + 1, 2, 1));
  EXPECT_EQ(image.GetLevelCount(), 0);
  // The same object can be created again after a refusal.
  EXPECT_TRUE(image.Create(kFormatDXT1, 2, 2, 1));
  EXPECT_EQ(image.GetLevelSize(0), 8u);
}

// vPixels must have exactly the size of level 0, since all of it is copied there.
cImage ImageOf(int iFormat, int iWidth, int iHeight, const std::vector<uint8_t>& vPixels) {
  cImage image(iFormat, iWidth, iHeight, 1);
  EXPECT_EQ(image.GetLevelSize(0), vPixels.size());
  std::copy(vPixels.begin(), vPixels.end(), image.GetLevel(0));
  return image;
}

// Copies level 0 into a vector so that a failed comparison prints the bytes. The image must have
// that level.
std::vector<uint8_t> Level0(const cImage& image) {
  return {image.GetLevel(0), image.GetLevel(0) + image.GetLevelSize(0)};
}

TEST(Image, CloneCopiesEveryLevel) {
  // A side of 4 allows exactly three levels: 4, 2 and 1. Each is filled with its number plus one,
  // so a mixed-up level would show.
  cImage image(kFormatL8, 4, 4, 3);
  for (int i = 0; i < 3; ++i)
    std::fill_n(image.GetLevel(i), image.GetLevelSize(i), static_cast<uint8_t>(i + 1));
  cImage copy = image.Clone();
  // Changing the original after cloning shows that the copy has its own memory, as its first byte
  // must still be 1.
  image.GetLevel(0)[0] = 99;
  ASSERT_EQ(copy.GetLevelCount(), 3);
  EXPECT_EQ(copy.GetFormatId(), kFormatL8);
  EXPECT_EQ(copy.GetLevel(0)[0], 1);
  EXPECT_EQ(copy.GetLevel(2)[0], 3);
}

TEST(Image, SwapRedBlueOnColourFormatsOnly) {
  cImage rgb = ImageOf(kFormatR8G8B8, 2, 1, {1, 2, 3, 4, 5, 6});
  rgb.SwapRedBlue();
  EXPECT_EQ(Level0(rgb), (std::vector<uint8_t>{3, 2, 1, 6, 5, 4}));
  // Four bytes per pixel: the first and third change places and the alpha stays where it is.
  cImage rgba = ImageOf(kFormatR8G8B8A8, 1, 1, {1, 2, 3, 4});
  rgba.SwapRedBlue();
  EXPECT_EQ(Level0(rgba), (std::vector<uint8_t>{3, 2, 1, 4}));
  // Grey with alpha has no red or blue, so the bytes must stay untouched.
  cImage grey = ImageOf(kFormatL8A8, 2, 1, {1, 2, 3, 4});
  grey.SwapRedBlue();
  EXPECT_EQ(Level0(grey), (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(Image, ExpandRgbToRgbx) {
  cImage rgb = ImageOf(kFormatR8G8B8, 2, 1, {1, 2, 3, 4, 5, 6});
  // Level 0 grows from 6 to 8 bytes, so a pointer taken from GetLevel before this call should not
  // be used after it.
  rgb.ExpandRGBToRGBX();
  EXPECT_EQ(rgb.GetFormatId(), kFormatR8G8B8X8);
  EXPECT_EQ(Level0(rgb), (std::vector<uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
  // A picture that already has four bytes per pixel is left alone, and its alpha of 4 does not
  // become 255.
  cImage rgba = ImageOf(kFormatR8G8B8A8, 1, 1, {1, 2, 3, 4});
  rgba.ExpandRGBToRGBX();
  EXPECT_EQ(rgba.GetFormatId(), kFormatR8G8B8A8);
}

TEST(Image, MergeAlphaTakesTheMaskFirstByte) {
  const cImage greyMask = ImageOf(kFormatL8, 2, 1, {10, 20});
  cImage rgb = ImageOf(kFormatR8G8B8, 2, 1, {1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(rgb.MergeAlpha(greyMask));
  EXPECT_EQ(rgb.GetFormatId(), kFormatR8G8B8A8);
  EXPECT_EQ(Level0(rgb), (std::vector<uint8_t>{1, 2, 3, 10, 4, 5, 6, 20}));

  // This mask has three bytes per pixel, of which the first is used. The zeros behind it would
  // appear as alpha if the mask were read one byte at a time.
  const cImage colourMask = ImageOf(kFormatR8G8B8, 2, 1, {30, 0, 0, 40, 0, 0});
  // The filler bytes of 255 are replaced by the mask, and the format changes to the one with
  // alpha.
  cImage rgbx = ImageOf(kFormatR8G8B8X8, 2, 1, {1, 2, 3, 255, 4, 5, 6, 255});
  EXPECT_TRUE(rgbx.MergeAlpha(colourMask));
  EXPECT_EQ(rgbx.GetFormatId(), kFormatR8G8B8A8);
  EXPECT_EQ(Level0(rgbx), (std::vector<uint8_t>{1, 2, 3, 30, 4, 5, 6, 40}));
}

TEST(Image, MergeAlphaRefusesOtherSizesAndFormats) {
  // The mask is 1 x 2 and the picture 2 x 1. Both have two pixels, so width and height must be
  // compared, not the number of pixels.
  const cImage mask = ImageOf(kFormatL8, 1, 2, {10, 20});
  cImage rgb = ImageOf(kFormatR8G8B8, 2, 1, {1, 2, 3, 4, 5, 6});
  EXPECT_FALSE(rgb.MergeAlpha(mask));
  EXPECT_EQ(rgb.GetFormatId(), kFormatR8G8B8);
  EXPECT_EQ(Level0(rgb), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));

  // Here the sizes agree, so the refusal comes from the format of the target.
  cImage grey = ImageOf(kFormatL8, 1, 2, {1, 2});
  EXPECT_FALSE(grey.MergeAlpha(mask));
  // Again the sizes agree, but a compressed mask has no single byte for each pixel to take.
  cImage compressedMask(kFormatDXT1, 2, 1, 1);
  EXPECT_FALSE(rgb.MergeAlpha(compressedMask));
  EXPECT_FALSE(rgb.MergeAlpha(cImage()));
}

}  // namespace
}  // namespace qel
