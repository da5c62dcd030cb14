/*
 * Pins the exact text Format produces, mostly through one table of format, arguments and expected
 * output. FormatArgs turns each row into a real call by padding its arguments to seven. The later
 * tests call Format directly for spare conversions, length limits and very large or tiny reals.
 * The last one holds FormatString to the same results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/util/Format.h"

namespace qel {
namespace {

struct tFormatCase {
  const char* pFormat;
  std::vector<cFormatArg> vArgs;
  std::string sExpected;
};

std::string FormatArgs(const char* pFormat, const std::vector<cFormatArg>& vArgs) {
  std::vector<cFormatArg> v = vArgs;
  // Default arguments fill the gap and print as nothing, so a row with one argument still makes a
  // full seven-argument call; a row with more than seven would lose the rest.
  v.resize(7);
  return Format(pFormat, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}

cFormatArg D(double d) { return cFormatArg::Double(d); }
cFormatArg C(char c) { return cFormatArg::Char(c); }

TEST(Format, WritesEachConversionByTheArgumentsKind) {
  const double kInf = std::numeric_limits<double>::infinity();
  // Several rows differ from standard printf: a precision on an integer acts as a width (%.3d of 5
  // gives two blanks and 5), %.0f keeps six decimals, and 0.05 under %e is 0.500000e-001. Width
  // counts characters, not bytes, so three two-byte letters under %5s get two blanks. An unknown
  // letter uses up no argument, which is why %y%d prints %y5.
  const tFormatCase kCases[] = {
      // ints
      {"%02i:%02i", {5, 7}, "05:07"},
      {"%03i", {7}, "007"},
      {"%i:%02i", {3, 4}, "3:04"},
      {"%x", {-1}, "ffffffff"},
      {"%08X", {-1}, "FFFFFFFF"},
      {"0x%08X", {-2005530516}, "0x8876086C"},
      {"%u", {-1}, "4294967295"},
      {"%d", {INT_MIN}, "-2147483648"},
      {"%05d", {-42}, "-0042"},
      {"%-5d|", {-42}, "-42  |"},
      {"%-05d|", {-42}, "-42  |"},
      {"%5d", {-42}, "  -42"},
      {"%#08x", {255}, "0x0000ff"},
      {"%#8x", {255}, "    0xff"},
      {"%#X", {255}, "0XFF"},
      {"%#o", {0}, "00"},
      {"%o", {8}, "10"},
      {"%#d", {12}, "12"},
      {"%.3d", {5}, "  5"},
      {"%+d", {5}, "5"},
      {"%10d", {1}, "         1"},
      {"%3d", {12345}, "12345"},
      // reals: cut, not rounded
      {"%.2f", {D(1.005)}, "1.00"},
      {"%.2f", {D(2.999)}, "2.99"},
      {"%8.1f", {D(-2.25)}, "    -2.2"},
      {"%-8.1f|", {D(-2.25)}, "-2.2    |"},
      {"%08.1f", {D(-2.25)}, "-00002.2"},
      {"%f", {D(0.0)}, "0.000000"},
      {"%.3f", {D(-0.0)}, "0.000"},
      {"%.10f", {D(0.5)}, "0.5000000000"},
      {"%.0f", {D(1.5)}, "1.500000"},
      {"%e", {D(12345.678)}, "1.234568e+004"},
      {"%E", {D(12345.678)}, "1.234568E+004"},
      {"%e", {D(0.05)}, "0.500000e-001"},
      {"%e", {D(0.0)}, "0.000000e+000"},
      {"%.2e", {D(-1.0)}, "-1.00e+000"},
      {"%f", {D(std::nan(""))}, "NaN"},
      {"%f", {D(kInf)}, "+INF"},
      {"%6f", {D(-kInf)}, "  -INF"},
      {"%g", {D(1.5)}, "1.500000"},
      // texts and chars
      {"%-40s|", {"abc"}, "abc                                     |"},
      {"%5s", {"\xC3\xA4\xC3\xB6\xC3\xBC"}, "  \xC3\xA4\xC3\xB6\xC3\xBC"},
      {"%.1s", {"abc"}, "abc"},
      {"%c", {C('x')}, "x"},
      {"%3c", {C('x')}, "  x"},
      {"%-3c|", {C('x')}, "x  |"},
      {"%05c", {C('x')}, "    x"},
      // the kind decides, not the letter
      {"%d", {"abc"}, "abc"},
      {"%s", {5}, "5"},
      {"%x", {"t"}, "t"},
      {"%d", {D(1.5)}, "1.500000"},
      {"%s", {C('q')}, "q"},
      // percent signs, unknown letters, missing arguments
      {"100%%", {}, "100%"},
      {"%5%", {}, "%"},
      {"%y%d", {5}, "%y5"},
      {"%5y", {}, "%5y"},
      {"%ld", {5}, "%ld"},
      {"%d %d", {5}, "5 "},
      {"%s", {cFormatArg()}, ""},
      {"abc%5", {1}, "abc"},
      {"%s", {static_cast<const char*>(nullptr)}, ""},
  };
  for (const tFormatCase& c : kCases) EXPECT_EQ(FormatArgs(c.pFormat, c.vArgs), c.sExpected) << c.pFormat;
}

TEST(Format, TakesTenSlotsOfWhichThreeAreAlwaysEmpty) {
  EXPECT_EQ(Format("%d%d%d%d%d%d%d%d%d%d%d", 1, 2, 3, 4, 5, 6, 7), "1234567");
  // An empty argument still uses up its conversion, so 3 reaches the third one.
  EXPECT_EQ(Format("%d|%s|%d", 1, g_EmptyFormatArg, 3), "1||3");
}

TEST(Format, KeepsConversionsAndNumbersWithinTheirLimits) {
  // A conversion text longer than 31 characters is copied as written.
  const std::string sLong = "%" + std::string(31, '1') + "d";
  // 31 digits and the letter make 32 characters after the percent sign, one over the limit.
  EXPECT_EQ(Format(sLong.c_str(), 5), sLong);
  // A 31-character conversion is still one; its width is capped at 1024.
  const std::string sWide = "%" + std::string(30, '1') + "d";
  // Thirty ones exceed 64 bits, so the cap must also hold for a width no integer can take.
  EXPECT_EQ(Format(sWide.c_str(), 5).size(), 1024u);
  EXPECT_EQ(Format("%99999999d", 5).size(), 1024u);
  // At most 30 characters after the sign, and a whole part past 64 bits takes the "e" form.
  EXPECT_EQ(Format("%.50f", cFormatArg::Double(1.0)), "1." + std::string(28, '0'));
  EXPECT_EQ(Format("%f", cFormatArg::Double(-1e30)), "-1.000000e+030");
  // substr(8) skips a mantissa of the form 0.dddddd, whose digits stay unchecked; the leading 0 is
  // why the exponent is -323 and not -324.
  EXPECT_EQ(Format("%e", cFormatArg::Double(5e-324)).substr(8), "e-323");
}

TEST(Format, FormatStringMatchesFormat) {
  const std::string sName = "menu";
  EXPECT_EQ(FormatString("Window with name '%s' not found!", sName), "Window with name 'menu' not found!");
  EXPECT_EQ(FormatString(std::string("%s=%d"), "a", 3), Format("%s=%d", "a", 3));
}

}  // namespace
}  // namespace qel
