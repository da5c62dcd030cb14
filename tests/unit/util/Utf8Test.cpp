#include <gtest/gtest.h>

#include "engine/util/Utf8.h"

namespace qel {
namespace {

const std::string kMixed = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";  // a, a-umlaut, euro sign, an emoji
const std::string kInvalid =
    "a\xFF"
    "b\xC3";                                      // a stray byte and a cut sequence
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8, CountsCodePoints) {
  EXPECT_EQ(Utf8Length(""), 0u);
  EXPECT_EQ(Utf8Length(kMixed), 4u);
  EXPECT_EQ(Utf8Length(kInvalid), 4u);
}

TEST(Utf8, ConvertsToUtf16AndBack) {
  const std::vector<std::uint16_t> vUnits = Utf8ToUtf16(kMixed);
  EXPECT_EQ(vUnits, (std::vector<std::uint16_t>{'a', 0xE4, 0x20AC, 0xD83D, 0xDE00, 0}));
  EXPECT_EQ(Utf16ToUtf8(vUnits), kMixed);
  EXPECT_EQ(Utf16ToUtf8(vUnits.data()), kMixed);
  EXPECT_EQ(Utf8ToUtf16(""), std::vector<std::uint16_t>{0});
}

TEST(Utf8, ReplacesInvalidInput) {
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(kInvalid)), "a" + kReplacement + "b" + kReplacement);
  const std::vector<std::uint16_t> vLoneSurrogates = {'x', 0xD800, 'y', 0xDC00, 0};
  EXPECT_EQ(Utf16ToUtf8(vLoneSurrogates), "x" + kReplacement + "y" + kReplacement);
  EXPECT_EQ(Utf16ToUtf8(static_cast<const std::uint16_t*>(nullptr)), "");
  // Conversion stops at the first 0 unit.
  EXPECT_EQ(Utf16ToUtf8(std::vector<std::uint16_t>{'a', 0, 'b'}), "a");
}

TEST(Utf8, ErasesARangeOfCodePoints) {
  EXPECT_EQ(Utf8EraseRange(kMixed, 1, 2), "a\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf8EraseRange(kMixed, 0, 0), kMixed);
  EXPECT_EQ(Utf8EraseRange(kMixed, 3, 100), "a\xC3\xA4\xE2\x82\xAC");
  EXPECT_EQ(Utf8EraseRange(kMixed, 9, 1), kMixed);
  EXPECT_EQ(Utf8EraseRange(kMixed, 2, static_cast<std::size_t>(-1)), "a\xC3\xA4");
  EXPECT_EQ(Utf8EraseRange(kInvalid, 1, 1), "ab" + kReplacement);
}

TEST(Utf8, AppendsAndCounts) {
  std::string sLine = "x";
  EXPECT_EQ(AppendUtf8(sLine, kMixed.c_str()), 4u);
  EXPECT_EQ(sLine, "x" + kMixed);
  EXPECT_EQ(AppendUtf8(sLine, nullptr), 0u);
  EXPECT_EQ(AppendUtf8(sLine, "\xFF"), 1u);
  EXPECT_EQ(sLine, "x" + kMixed + kReplacement);
}

// Decodes step by step, counting invalid input the way the conversions do.
TEST(Utf8, StepsThroughCodePoints) {
  const struct {
    std::string sText;
    std::vector<std::uint32_t> vCodes;
  } kCases[] = {
      {kMixed, {'a', 0xE4, 0x20AC, 0x1F600}},
      {kInvalid, {'a', 0xFFFD, 'b', 0xFFFD}},
      {"\xE2\x82x", {0xFFFD, 'x'}},          // a cut sequence is one replacement
      {"\xE2\x82", {0xFFFD}},                // ... also at the end, never reading beyond it
      {"\xC0\xAFz", {0xFFFD, 'z'}},          // an overlong form with its trail byte
      {"\x80\x80y", {0xFFFD, 0xFFFD, 'y'}},  // stray trail bytes, one replacement each
      {"", {}},
  };
  for (const auto& c : kCases) {
    std::vector<std::uint32_t> vCodes;
    const char* pEnd = c.sText.data() + c.sText.size();
    for (const char* p = c.sText.data(); p < pEnd;) vCodes.push_back(NextCodePoint(p, pEnd));
    EXPECT_EQ(vCodes, c.vCodes) << c.sText;
    EXPECT_EQ(vCodes.size(), Utf8Length(c.sText)) << c.sText;
  }
}

}  // namespace
}  // namespace qel
