/*
 * Checks the buffer, stream and text files of cDataManager and the checksum that can guard them.
 * With the CRC switched on, a file is four checksum bytes followed by the data; ReadBuffer
 * compares the two and hands over the data alone. The same flag has to be given for writing and
 * reading, since nothing in the file says which form it has. Reads and writes share one set of
 * result codes, so a successful write also gives kReadDone. The last tests cover interrupted saves
 * and paths that lead into a zip archive.
 */
#include <gtest/gtest.h>

#include "engine/resources/ByteStream.h"
#include "engine/resources/Crc32.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "tests/support/ZipFixture.h"
#include "tests/unit/resources/ResourceTestKit.h"

namespace qel {
namespace {

using test::Bytes;

struct tCrcCase {
  std::string m_sData;
  uint32_t m_uCrc;
};

class Crc32Values : public testing::TestWithParam<tCrcCase> {};

TEST_P(Crc32Values, MatchesTheCheckValue) {
  const std::vector<uint8_t> vData = Bytes(GetParam().m_sData);
  EXPECT_EQ(Crc32(vData.data(), vData.size()), GetParam().m_uCrc);
}

// These are not the values of the common CRC-32, which gives 0xCBF43926 for "123456789", so zlib's
// crc32 can't stand in for this function. Both no data and a single zero byte give 0, so the
// checksum can't tell those two apart.
INSTANTIATE_TEST_SUITE_P(Texts, Crc32Values,
                         testing::Values(tCrcCase{"123456789", 0x89A1897Fu}, tCrcCase{"", 0u},
                                         tCrcCase{"abc", 0x2C17398Cu}, tCrcCase{std::string(1, '\0'), 0u},
                                         tCrcCase{"a", 0xA864DB20u}));

TEST(CrcFile, DataAbcStartsWithItsCrc) {
  test::cScratchFolder folder;
  ASSERT_EQ(cDataManager::WriteBuffer(Bytes("abc"), folder.Path("abc.dat"), true), kReadDone);
  // The CRC of "abc" is 0x2C17398C, stored with its low byte first as 8C 39 17 2C.
  EXPECT_EQ(folder.Read("abc.dat"), (std::vector<uint8_t>{0x8C, 0x39, 0x17, 0x2C, 'a', 'b', 'c'}));
}

TEST(CrcFile, WrittenDataReadsBack) {
  test::cScratchFolder folder;
  cByteWriter writer;
  writer.WriteUInt32(3);
  writer.WriteString("plr000");
  ASSERT_EQ(cDataManager::WriteBuffer(writer.GetData(), folder.Path("info.dat"), true), kReadDone);
  std::vector<uint8_t> vRead;
  EXPECT_EQ(cDataManager::ReadBuffer(&vRead, folder.Path("info.dat"), true), kReadDone);
  EXPECT_EQ(vRead, writer.GetData());
}

TEST(CrcFile, EveryFlippedByteIsAMismatchWithNoData) {
  test::cScratchFolder folder;
  ASSERT_EQ(cDataManager::WriteBuffer(Bytes("profile"), folder.Path("p.dat"), true), kReadDone);
  const std::vector<uint8_t> vFile = folder.Read("p.dat");
  // The first four rounds damage the stored checksum and the others the data, and both must be
  // noticed.
  for (size_t i = 0; i < vFile.size(); ++i) {
    std::vector<uint8_t> vBroken = vFile;
    vBroken[i] ^= 0x01;
    folder.Write("p.dat", vBroken);
    // Filled beforehand to show that a failed read empties the vector, so a caller can't take old
    // content for the file's.
    std::vector<uint8_t> vRead = Bytes("left over");
    EXPECT_EQ(cDataManager::ReadBuffer(&vRead, folder.Path("p.dat"), true), kReadCrcMismatch) << "byte " << i;
    EXPECT_TRUE(vRead.empty()) << "byte " << i;
  }
}

struct tReadCase {
  const char* m_pName;
  std::vector<uint8_t> m_vFile;  // empty: no file at all
  // Decides whether the file is created. An empty m_vFile alone can't, because it also describes a
  // file that exists with no bytes in it.
  bool m_bExists;
  bool m_bWithCrc;
  int m_iResult;
  std::vector<uint8_t> m_vData;

  friend void PrintTo(const tReadCase& testCase, std::ostream* pOut) { *pOut << testCase.m_pName; }
};

class ReadBufferResults : public testing::TestWithParam<tReadCase> {};

TEST_P(ReadBufferResults, GivesTheCode) {
  test::cScratchFolder folder;
  if (GetParam().m_bExists) folder.Write("f.dat", GetParam().m_vFile);
  std::vector<uint8_t> vRead;
  EXPECT_EQ(cDataManager::ReadBuffer(&vRead, folder.Path("f.dat"), GetParam().m_bWithCrc),
            GetParam().m_iResult);
  EXPECT_EQ(vRead, GetParam().m_vData);
}

// Four bytes are the border case. With a CRC they are all checksum and leave no data, hence
// kReadEmpty; without one they are four bytes of data. A fifth zero byte makes a valid file, since
// the CRC of one zero byte is 0 and matches the four zeros in front.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadBufferResults,
    testing::Values(tReadCase{"Missing", {}, false, true, kReadCannotOpen, {}},
                    tReadCase{"MissingPlain", {}, false, false, kReadCannotOpen, {}},
                    tReadCase{"Empty", {}, true, true, kReadEmpty, {}},
                    tReadCase{"EmptyPlain", {}, true, false, kReadEmpty, {}},
                    tReadCase{"FourBytes", {0, 0, 0, 0}, true, true, kReadEmpty, {}},
                    tReadCase{"FourBytesPlain", {0, 0, 0, 0}, true, false, kReadDone, {0, 0, 0, 0}},
                    tReadCase{"OneZeroByte", {0, 0, 0, 0, 0}, true, true, kReadDone, {0}},
                    tReadCase{
                        "Abc", {0x8C, 0x39, 0x17, 0x2C, 'a', 'b', 'c'}, true, true, kReadDone, Bytes("abc")}),
    test::tCaseName());

TEST(CrcFile, ReadStreamFillsTheReaderFromTheStart) {
  test::cScratchFolder folder;
  cByteWriter writer;
  writer.WriteInt32(301);
  writer.WriteString("001");
  ASSERT_EQ(cDataManager::WriteBuffer(writer.GetData(), folder.Path("level.lvl"), false), kReadDone);
  cByteReader reader(Bytes("old data"));
  // The reader starts with other data and a position in its middle, so the checks below show that
  // ReadStream replaces the content and also rewinds.
  reader.SetPos(5);
  EXPECT_EQ(cDataManager::ReadStream(&reader, folder.Path("level.lvl"), false), kReadDone);
  EXPECT_EQ(reader.GetPos(), 0u);
  EXPECT_EQ(reader.ReadInt32(), 301);
  EXPECT_EQ(reader.ReadString(), "001");
  EXPECT_EQ(cDataManager::ReadStream(nullptr, folder.Path("level.lvl"), false), kReadNoOutput);
}

TEST(CrcFile, EmptyVectorWritesAnEmptyFile) {
  test::cScratchFolder folder;
  // Without a CRC nothing is put in front, so no data means a file of no bytes, and writing it
  // counts as success.
  EXPECT_EQ(cDataManager::WriteBuffer({}, folder.Path("e.lvl"), false), kReadDone);
  EXPECT_TRUE(folder.Read("e.lvl").empty());
}

TEST(CrcFile, UnopenableFileGivesTwo) {
  test::cScratchFolder folder;
  // The parent folders don't exist and WriteBuffer doesn't create them.
  EXPECT_EQ(cDataManager::WriteBuffer(Bytes("x"), folder.Path("no/such/folder/f.dat"), true),
            kReadCannotOpen);
}

TEST(CrcFile, SaveKilledPartWayLeavesTheOldFileWhole) {
  test::cScratchFolder folder;
  test::cLogCapture log;
  ASSERT_EQ(cDataManager::WriteBuffer(Bytes("old profile"), folder.Path("p.dat"), true), kReadDone);
  // Ten bytes leave room for the checksum and a little data, so the first save breaks off inside
  // its content. WriteText is held to the same limit and must spare the old file too.
  cFileSystem::SetWriteLimitForTests(10);
  EXPECT_EQ(cDataManager::WriteBuffer(std::vector<uint8_t>(100000, 7), folder.Path("p.dat"), true),
            kReadCannotOpen);
  EXPECT_EQ(cDataManager::WriteText(std::string(5000, 's'), folder.Path("p.dat")), kReadCannotOpen);
  // This test has no fixture to lift the limit. The checks since it was set are EXPECT ones, which
  // carry on after a failure, so this line is still reached.
  cFileSystem::SetWriteLimitForTests(-1);
  std::vector<uint8_t> vRead;
  EXPECT_EQ(cDataManager::ReadBuffer(&vRead, folder.Path("p.dat"), true), kReadDone);
  EXPECT_EQ(vRead, Bytes("old profile"));
}

TEST(CrcFile, ReadFromAnArchiveNeverWrittenIntoIt) {
  test::cScratchFolder folder;
  // The content is split into two literals because a, b and c are hex digits: written in one
  // piece, the escape \x2C would swallow them. The bytes are the CRC of "abc" followed by the
  // text, as WriteBuffer would store them.
  ASSERT_TRUE(test::WriteZip(folder.Path("pack.zip"), {{"level/info.dat",
                                                        "\x8C\x39\x17\x2C"
                                                        "abc"}}));
  std::vector<uint8_t> vRead;
  // The archive is named in the path as if it were a folder, and the CRC check works on the entry
  // as on a plain file.
  EXPECT_EQ(cDataManager::ReadBuffer(&vRead, folder.Path("pack.zip/level/info.dat"), true), kReadDone);
  EXPECT_EQ(vRead, Bytes("abc"));
  test::cLogCapture log;
  // Archives are read only: even an entry that exists can't be replaced, and the refusal has the
  // same code as a file that can't be opened.
  EXPECT_EQ(cDataManager::WriteBuffer(Bytes("x"), folder.Path("pack.zip/level/info.dat"), true),
            kReadCannotOpen);
  EXPECT_EQ(cDataManager::ReadBuffer(&vRead, folder.Path("pack.zip/level/missing.dat"), true),
            kReadCannotOpen);
}

}  // namespace
}  // namespace qel
