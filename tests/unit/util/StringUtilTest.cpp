/*
 * Pins the results of the number parsers and the two splitting functions, above all for empty,
 * malformed and overlong input. No parser case expects an error: unreadable text simply yields 0.
 */
#include <gtest/gtest.h>

#include "engine/util/StringUtil.h"

namespace qel {
namespace {

TEST(StrToInt, ReadsASignedDecimalAfterBlanks) {
  // Digits are read up to the first other character. The value wraps at 32 bits: 4294967297 is 2
  // to the 32nd plus 1 and gives 1.
  const std::pair<const char*, int> kCases[] = {
      {"  -12abc", -12}, {"+7", 7},  {"\t42", 42}, {"", 0},   {"   ", 0},
      {"abc", 0},        {"--3", 0}, {"007", 7},   {"-0", 0}, {"2147483647", 2147483647},
      {"4294967297", 1},
  };
  for (const auto& [pText, iExpected] : kCases) EXPECT_EQ(StrToInt(pText), iExpected) << pText;
  EXPECT_EQ(StrToInt(nullptr), 0);
}

TEST(StrToFloat, ReadsADecimalInSinglePrecision) {
  // Unlike StrToInt, a leading plus is not accepted, so +2 gives 0.
  const std::pair<const char*, float> kCases[] = {
      {" -1.5", -1.5f}, {"+2", 0.0f}, {"\n\t 3.25x", 3.25f}, {"", 0.0f},    {" \n", 0.0f},
      {"-0.5", -0.5f},  {"7.", 7.0f}, {".5", 0.5f},          {"12", 12.0f},
  };
  for (const auto& [pText, fExpected] : kCases) EXPECT_FLOAT_EQ(StrToFloat(pText), fExpected) << pText;
}

TEST(SplitStringOnce, CutsAtTheFirstDelimiter) {
  using tPair = std::pair<std::string, std::string>;
  EXPECT_EQ(SplitStringOnce("title=abc", "="), tPair("title", "abc"));
  EXPECT_EQ(SplitStringOnce("exit", "="), tPair("exit", ""));
  EXPECT_EQ(SplitStringOnce("a=b=c", "="), tPair("a", "b=c"));
  EXPECT_EQ(SplitStringOnce("=x", "="), tPair("", "x"));
  // An empty delimiter never cuts; the whole text becomes the first part.
  EXPECT_EQ(SplitStringOnce("abc", ""), tPair("abc", ""));
}

TEST(SplitString, DropsEmptyPieces) {
  using tPieces = std::vector<std::string>;
  EXPECT_EQ(SplitString("a;;b;", ";"), tPieces({"a", "b"}));
  EXPECT_EQ(SplitString(";;", ";"), tPieces());
  EXPECT_EQ(SplitString("", ";"), tPieces());
  EXPECT_EQ(SplitString("one\ntwo\n\nthree", "\n"), tPieces({"one", "two", "three"}));
  // Matching runs from the left: after b the first two dashes are the delimiter, and the third
  // stays with c.
  EXPECT_EQ(SplitString("a--b---c", "--"), tPieces({"a", "b", "-c"}));
  EXPECT_EQ(SplitString("abc", ""), tPieces({"abc"}));
}

}  // namespace
}  // namespace qel
