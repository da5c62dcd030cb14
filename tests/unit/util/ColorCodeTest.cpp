#include <gtest/gtest.h>

#include <cstring>

#include "engine/util/ColorCode.h"

namespace qel {
namespace {

constexpr std::uint32_t kStart = 0x12345678;  // start colour handed to the parser

struct tColorCase {
  const char* pText;  // the text just after a "^"
  bool bRecognised;
  std::uint32_t uColour;
  int iConsumed;  // bytes the position moves on
};

TEST(ParseColor, RecognisesFullFixedAndClosingCodes) {
  const tColorCase kCases[] = {
      {"^rest", true, kStart, 1},
      {"FF000080", true, 0x80FF0000, 8},
      {"FF5555FFtail", true, 0xFFFF5555, 8},
      {"ff5555ff", true, 0xFFFF5555, 8},
      {"3x", true, 0xFF00FFFF, 1},
      {"0", true, 0xFF000000, 1},
      {"4", true, 0xFFFF0000, 1},
      {"42", true, 0xFFFF0000, 1},
      {"6", true, 0xFFFFFF00, 1},
      {"7", true, 0xFFFFFFFF, 1},
      {"1234567", true, 0xFF0000FF, 1},
      {"9x", false, 0, 0},
      {"A", false, 0, 0},
      {"8123456", false, 0, 0},
      {"x", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const tColorCase& c : kCases) {
    const char* pPos = c.pText;
    std::uint32_t uColour = 0;
    EXPECT_EQ(ParseColor(&uColour, pPos, c.pText + std::strlen(c.pText), kStart), c.bRecognised) << c.pText;
    EXPECT_EQ(pPos - c.pText, c.iConsumed) << c.pText;
    EXPECT_EQ(uColour, c.uColour) << c.pText;  // left alone when not recognised
  }
}

TEST(ParseColor, StopsAtTheEndOfTheText) {
  // Eight digits in memory, but the text ends after four: a fixed colour of the first digit.
  const char* pText = "1234FFFF";
  const char* pPos = pText;
  EXPECT_TRUE(ParseColor(nullptr, pPos, pText + 4, kStart));
  EXPECT_EQ(pPos, pText + 1);
}

TEST(StripColorCodes, LeavesPlainText) {
  EXPECT_EQ(StripColorCodes("^7cGame^6: ^4failed"), "cGame: failed");
  EXPECT_EQ(StripColorCodes("^FF0000FFred^^ back"), "red back");
  EXPECT_EQ(StripColorCodes("a^x^"), "a^x^");
}

}  // namespace
}  // namespace qel
