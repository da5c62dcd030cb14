/*
 * Drives cDataManager's whole-file text calls against real files. The parameterised test writes
 * raw bytes to a scratch folder, reads them back through ReadText and compares the result code and
 * the UTF-8 text. The other tests cover the error codes and a round trip from WriteText to
 * ReadText. Each test builds its own folder, so none depends on a file left by another.
 */
#include <gtest/gtest.h>

#include "engine/resources/DataManager.h"
#include "tests/unit/resources/ResourceTestKit.h"

namespace qel {
namespace {

using test::Bytes;

struct tTextCase {
  const char* m_pName;
  std::vector<uint8_t> m_vFile;
  int m_iResult;
  std::string m_sText;

  friend void PrintTo(const tTextCase& testCase, std::ostream* pOut) { *pOut << testCase.m_pName; }
};

class ReadTextFiles : public testing::TestWithParam<tTextCase> {};

TEST_P(ReadTextFiles, GivesTheText) {
  test::cScratchFolder folder;
  folder.Write("t.txt", GetParam().m_vFile);
  // Starts non-empty so that a read that appends, or leaves the output alone, fails even where the
  // expected text is empty.
  std::string sText = "left over";
  EXPECT_EQ(cDataManager::ReadText(&sText, folder.Path("t.txt")), GetParam().m_iResult);
  // The Empty case checks the code alone and promises nothing about what the output string then
  // holds.
  if (GetParam().m_iResult == kReadDone) {
    EXPECT_EQ(sText, GetParam().m_sText);
  }
}

// UTF-16 input is low byte first: 3D D8 00 DE is the pair D83D DE00, one character that takes four
// UTF-8 bytes. Half a pair becomes the replacement character EF BF BD. MarkLookalike splits its
// literal because the hex escape would otherwise swallow the 'a'.
INSTANTIATE_TEST_SUITE_P(
    ByteOrderMarks, ReadTextFiles,
    testing::Values(tTextCase{"NoMark", Bytes("plain\ntext"), kReadDone, "plain\ntext"},
                    tTextCase{"Utf8Mark", {0xEF, 0xBB, 0xBF, 'h', 0xC3, 0xA9}, kReadDone, "h\xC3\xA9"},
                    tTextCase{"Utf8MarkOnly", {0xEF, 0xBB, 0xBF}, kReadDone, ""},
                    tTextCase{"Utf16",
                              {0xFF, 0xFE, 'h', 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE},
                              kReadDone,
                              "h\xC3\xA9\xF0\x9F\x98\x80"},
                    tTextCase{"Utf16OddByteDropped", {0xFF, 0xFE, 'o', 0, 'k', 0, 'x'}, kReadDone, "ok"},
                    tTextCase{"Utf16StopsAtZeroUnit", {0xFF, 0xFE, 'a', 0, 0, 0, 'b', 0}, kReadDone, "a"},
                    tTextCase{"Utf16MarkOnly", {0xFF, 0xFE}, kReadDone, ""},
                    tTextCase{
                        "Utf16LoneSurrogate", {0xFF, 0xFE, 'a', 0, 0x3D, 0xD8}, kReadDone, "a\xEF\xBF\xBD"},
                    tTextCase{"StopsAtZeroByte", {'a', 'b', 0, 'c'}, kReadDone, "ab"},
                    tTextCase{"OneByte", {'x'}, kReadDone, "x"},
                    tTextCase{"TwoBytes", {'x', 'y'}, kReadDone, "xy"},
                    tTextCase{"MarkLookalike",
                              {0xEF, 0xBB, 'a'},
                              kReadDone,
                              "\xEF\xBB"
                              "a"},
                    tTextCase{"Empty", {}, kReadEmpty, ""}),
    test::tCaseName());

TEST(TextFile, MissingFileAndMissingOutput) {
  test::cScratchFolder folder;
  std::string sText;
  EXPECT_EQ(cDataManager::ReadText(&sText, folder.Path("missing.txt")), kReadCannotOpen);
  // The file exists here, so the missing output is the sole cause of the error.
  folder.Write("t.txt", Bytes("x"));
  EXPECT_EQ(cDataManager::ReadText(nullptr, folder.Path("t.txt")), kReadNoOutput);
}

TEST(TextFile, WrittenTextHasNoMarkAndReadsBack) {
  test::cScratchFolder folder;
  const std::string sSettings = "runWindowed = true\nlocale = \"fr\"\n";
  ASSERT_EQ(cDataManager::WriteText(sSettings, folder.Path("settings.lua")), kReadDone);
  // Compares raw bytes, because ReadText strips a mark and would hide one that WriteText had
  // added.
  EXPECT_EQ(folder.Read("settings.lua"), Bytes(sSettings));
  std::string sRead;
  EXPECT_EQ(cDataManager::ReadText(&sRead, folder.Path("settings.lua")), kReadDone);
  EXPECT_EQ(sRead, sSettings);
  // WriteText does not create missing parent folders, and it reports failure with the same code as
  // a read.
  EXPECT_EQ(cDataManager::WriteText("x", folder.Path("no/folder/s.lua")), kReadCannotOpen);
}

}  // namespace
}  // namespace qel
