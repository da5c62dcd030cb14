// The colour state of coloured text: codes, "^^" and the codes that restore a state on a new line.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/TextColour.h"

namespace qel {
namespace {

constexpr std::uint32_t kStart = 0xFF102030;  // the caller's colour

// Applies every code of a text made only of codes; the current colour after them.
std::uint32_t ColourAfter(const char* pCodes) {
  cTextColour colour;
  const char* pEnd = pCodes + std::strlen(pCodes);
  for (const char* p = pCodes; p < pEnd;) {
    if (*p++ == '^') colour.Apply(p, pEnd);
  }
  return colour.GetCurrent(kStart);
}

TEST(TextColour, CodesAndReturns) {
  const struct {
    const char* pCodes;
    std::uint32_t uColour;
  } kCases[] = {
      {"", kStart},
      {"^^", kStart},
      {"^FF0000FF", 0xFFFF0000},
      {"^FF0000FF^^", kStart},
      // Nested: "^^" after two codes returns to the first of them, not to the start colour.
      {"^FF0000FF^00FF00FF^^", 0xFFFF0000},
      {"^FF0000FF^00FF00FF^^^^", 0xFF00FF00},  // a second "^^" goes back to where the first came from
      {"^4^2^^", 0xFFFF0000},
      {"^4^2^^^1", 0xFF0000FF},
      {"^9", kStart},  // no code
      {"^4^", 0xFFFF0000},
  };
  for (const auto& c : kCases) EXPECT_EQ(ColourAfter(c.pCodes), c.uColour) << c.pCodes;
}

TEST(TextColour, ApplyMovesPastTheCodeOnly) {
  cTextColour colour;
  const char* pText = "42";
  const char* p = pText;
  EXPECT_TRUE(colour.Apply(p, pText + 2));
  EXPECT_EQ(p, pText + 1);  // "^4" followed by "2": the 2 is text
  const char* pNone = "x";
  p = pNone;
  EXPECT_FALSE(colour.Apply(p, pNone + 1));
  EXPECT_EQ(p, pNone);
}

// The codes written for a state bring a fresh state to it: both its current colour and the one that
// a following "^^" returns to.
TEST(TextColour, WrittenCodesRestoreTheState) {
  const char* kStates[] = {"", "^4", "^4^2", "^4^^", "^4^2^^", "^FF000080^^^^", "^4^4"};
  for (const char* pCodes : kStates) {
    cTextColour colour;
    const char* pEnd = pCodes + std::strlen(pCodes);
    for (const char* p = pCodes; p < pEnd;) {
      if (*p++ == '^') colour.Apply(p, pEnd);
    }
    std::string sWritten;
    colour.AppendCodes(sWritten);
    EXPECT_EQ(ColourAfter(sWritten.c_str()), ColourAfter(pCodes)) << pCodes << " as " << sWritten;
    EXPECT_EQ(ColourAfter((sWritten + "^^").c_str()), ColourAfter((std::string(pCodes) + "^^").c_str()))
        << pCodes << " as " << sWritten;
  }
  cTextColour fresh;
  std::string sNone;
  fresh.AppendCodes(sNone);
  EXPECT_EQ(sNone, "");
  cTextColour red;
  const char* pRed = "4";
  red.Apply(pRed, pRed + 1);
  std::string sRed;
  red.AppendCodes(sRed);
  EXPECT_EQ(sRed, "^FF0000FF");  // eight digits, never a one-digit code that a digit after could extend
}

}  // namespace
}  // namespace qel
