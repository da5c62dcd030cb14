/*
 * Checks how cFile opens, reads, writes and closes disk files and zip entries, and how the archive
 * index shared between archives behaves. The fixture supplies one archive of deflated and stored
 * entries, and some tests write another and change its bytes to imitate damage. Problems show at
 * different moments: Open refuses what it cannot find or believe, while a wrong checksum or a
 * failed write makes Close fail. That is why the Read helper counts a file as read only after
 * Close has succeeded.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "engine/resources/File.h"
#include "engine/resources/FileSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZipFixture.h"

namespace qel {
namespace {

using test::ReadWholeFile;
using test::WriteWholeFile;

// The first byte lies above 127, so the comparison also covers bytes outside ASCII. The hex escape
// ends at the P, which is not a hex digit.
const std::string kPng = "\x89PNG fake picture bytes, long enough to be worth deflating deflating deflating";

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The true on ten.bin stores it without compression, so both ways of holding data are read.
    // One name uses a backslash and is later looked up with a slash.
    ASSERT_TRUE(test::WriteZip(Pack(), {{"texture/a.png", kPng},
                                        {"texture/splash/b.jpg", "jpeg"},
                                        {"ten.bin", "0123456789", true},
                                        {"empty/", ""},
                                        {"win\\style.txt", "backslashes"}}));
  }

  std::string Pack() const { return m_Folder / "pack.zip"; }
  // Gives the whole content, or a marker in angle brackets naming the step that failed, so one
  // comparison covers opening, size, reading and closing.
  std::string Read(const cPath& path) {
    cFile file;
    if (file.Open(path, "rb") != kOpenDone) return "<not opened>";
    std::string sData(static_cast<std::size_t>(file.GetSize()), '\0');
    if (file.Read(sData.data(), 1, sData.size()) != sData.size()) return "<short>";
    return file.Close() == kCloseDone ? sData : "<close failed>";
  }

  test::cTempFolder m_Folder;
  test::cLogCapture m_Log;
};

// Open results with the line each one logs ("" for none), for paths in and out of the archive.
TEST_F(FileTest, OpenAnswersAndLogsItsResultCodes) {
  WriteWholeFile(m_Folder / "disk.txt", "disk");
  std::filesystem::create_directories(m_Folder / "folder.zip/texture");  // a folder where an archive is named
  WriteWholeFile(m_Folder / "folder.zip/texture/a.png", "on disk");
  struct tCase {
    std::string sPath;
    const char* pMode;
    int iResult;
    std::string sLogged;
  };
  // The mode is refused for an archive entry that does exist, so the result does not hide a failed
  // lookup. A folder given as the file is "not found", and the empty path gives the same result
  // without a log line.
  const tCase kCases[] = {
      {Pack() + "/texture/a.png", "rb", kOpenDone, ""},
      {Pack() + "/texture/a.png", "wb", kOpenWrongMode,
       "File: Wrong open mode: " + Pack() + "/texture/a.png - wb\n"},
      {Pack() + "/texture/a.png", "ab", kOpenWrongMode,
       "File: Wrong open mode: " + Pack() + "/texture/a.png - ab\n"},
      {Pack() + "/texture/c.png", "rb", kOpenNotFound,
       "File: File in zip not found: " + Pack() + "/texture/c.png\n"},
      {m_Folder / "missing.zip/a.png", "rb", kOpenNoArchive,
       "File: Zip not found: " + m_Folder / "missing.zip/a.png\n"},
      // A path into an archive never falls back to the disk, nor a disk path into an archive.
      {m_Folder / "folder.zip/texture/a.png", "rb", kOpenNoArchive,
       "File: Zip not found: " + m_Folder / "folder.zip/texture/a.png\n"},
      {m_Folder / "texture/a.png", "rb", kOpenNotFound,
       "File: File " + m_Folder / "texture/a.png not found on disk\n"},
      {m_Folder / "disk.txt", "rb", kOpenDone, ""},
      {m_Folder / "missing.txt", "rb", kOpenNotFound,
       "File: File " + m_Folder / "missing.txt not found on disk\n"},
      {m_Folder.GetPath(), "rb", kOpenNotFound, "File: File " + m_Folder.GetPath() + " not found on disk\n"},
      {"", "rb", kOpenNotFound, ""},
  };
  for (const tCase& c : kCases) {
    // A new object for each row, because one left open would answer kOpenAlreadyOpen to the next.
    cFile file;
    EXPECT_EQ(file.Open(c.sPath, c.pMode), c.iResult) << c.sPath << " " << c.pMode;
    EXPECT_EQ(file.IsOpen(), c.iResult == kOpenDone) << c.sPath;
    EXPECT_EQ(m_Log.Take(), c.sLogged) << c.sPath;
  }
}

// A FIFO or a device in place of a file would block the open or never end the reads.
TEST_F(FileTest, OnlyRegularFilesAreOpened) {
  ASSERT_EQ(mkfifo((m_Folder / "fifo").c_str(), 0600), 0);
  // The link has a harmless name and leads to an endless device, so it is the type of the target
  // that must be judged.
  std::filesystem::create_symlink("/dev/zero", m_Folder / "device");
  std::filesystem::create_directory(m_Folder / "folder");
  for (const char* pName : {"fifo", "device", "folder"}) {
    // Opening a FIFO with "rb" waits for a writer, while on Linux "r+b" opens it at once. Trying
    // both shows that the refusal comes from the file type and not from a failed open.
    for (const char* pMode : {"rb", "r+b"}) {
      cFile file;
      EXPECT_EQ(file.Open(m_Folder / pName, pMode), kOpenNotFound) << pName << " " << pMode;
    }
  }
  EXPECT_EQ(Read(m_Folder / "fifo"), "<not opened>");
  // The counterpart: an ordinary file in the same folder still opens.
  WriteWholeFile(m_Folder / "plain", "bytes");
  EXPECT_EQ(Read(m_Folder / "plain"), "bytes");
}

TEST_F(FileTest, OpenTwiceAnswersFive) {
  cFile file;
  ASSERT_EQ(file.Open(Pack() + "/ten.bin", "rb"), kOpenDone);
  EXPECT_EQ(file.Open(Pack() + "/ten.bin", "rb"), kOpenAlreadyOpen);
  EXPECT_EQ(m_Log.Take(), "");
}

TEST_F(FileTest, ReadsEntriesOfTheArchive) {
  EXPECT_EQ(Read(Pack() + "/texture/a.png"), kPng);
  EXPECT_EQ(Read(Pack() + "/texture/splash/b.jpg"), "jpeg");
  EXPECT_EQ(Read(Pack() + "/ten.bin"), "0123456789");
  EXPECT_EQ(Read(Pack() + "/win/style.txt"), "backslashes");
  // The entry exists but stands for a folder, so it has no content to open.
  EXPECT_EQ(Read(Pack() + "/empty/"), "<not opened>");
}

TEST_F(FileTest, ReadsEntriesOfOneArchiveSideBySide) {
  cFile png, ten;
  ASSERT_EQ(png.Open(Pack() + "/texture/a.png", "rb"), kOpenDone);
  ASSERT_EQ(ten.Open(Pack() + "/ten.bin", "rb"), kOpenDone);
  std::string sPng(kPng.size(), '\0'), sTen(10, '\0');
  // The reads alternate, 5 bytes of one entry, 4 of the other, then the rest of each. If the two
  // files shared a position or a decompression state, the parts would be mixed up.
  EXPECT_EQ(png.Read(sPng.data(), 1, 5), 5u);
  EXPECT_EQ(ten.Read(sTen.data(), 1, 4), 4u);
  EXPECT_EQ(png.Read(sPng.data() + 5, 1, kPng.size() - 5), kPng.size() - 5);
  EXPECT_EQ(ten.Read(sTen.data() + 4, 1, 6), 6u);
  EXPECT_EQ(png.Close(), kCloseDone);
  EXPECT_EQ(ten.Close(), kCloseDone);
  EXPECT_EQ(sPng, kPng);
  EXPECT_EQ(sTen, "0123456789");
}

TEST_F(FileTest, ReadsWholeElementsOnly) {
  cFile file;
  ASSERT_EQ(file.Open(Pack() + "/ten.bin", "rb"), kOpenDone);
  EXPECT_EQ(file.GetSize(), 10);
  char aBuffer[12] = {};
  // Asks for 3 elements of 4 bytes, 12 in all, from an entry of 10. Two whole elements are
  // counted, yet the last 2 bytes also reach the buffer and are used up, so the next read gives 0.
  EXPECT_EQ(file.Read(aBuffer, 4, 3), 2u);
  EXPECT_EQ(std::string(aBuffer, 10), "0123456789");
  EXPECT_EQ(file.Read(aBuffer, 1, 1), 0u);
  EXPECT_EQ(file.Read(aBuffer, 0, 5), 0u);
}

TEST_F(FileTest, WritesAndReadsDiskFiles) {
  const cPath path = m_Folder / "data.bin";
  cFile file;
  ASSERT_EQ(file.Open(path, "wb"), kOpenDone);
  // The result counts elements, not bytes: 3 elements of 2 bytes make the 6 bytes that GetSize
  // gives, even before the file is closed.
  EXPECT_EQ(file.Write("abcdef", 2, 3), 3u);
  EXPECT_EQ(file.GetSize(), 6);
  EXPECT_EQ(file.Close(), kCloseDone);
  EXPECT_EQ(ReadWholeFile(path.GetFull()), "abcdef");

  // The same object can be opened again once it has been closed.
  ASSERT_EQ(file.Open(path, "rb"), kOpenDone);
  char aBuffer[4] = {};
  EXPECT_EQ(file.Read(aBuffer, 1, 2), 2u);
  EXPECT_EQ(file.GetSize(), 6);  // the read position stays
  EXPECT_EQ(file.Read(aBuffer, 1, 4), 4u);
  // Two of the six bytes were read earlier, so "cdef" is what remains if GetSize left the position
  // alone.
  EXPECT_EQ(std::string(aBuffer, 4), "cdef");
  EXPECT_EQ(file.Write("x", 1, 1), 0u);
  EXPECT_EQ(file.Close(), kCloseFailed);  // the refused write is reported
  // After Close, even a failed one, the object answers as an empty file.
  EXPECT_EQ(file.GetSize(), 0);
  EXPECT_EQ(file.Read(aBuffer, 1, 1), 0u);
}

TEST_F(FileTest, ReportsAFailedWriteWhenClosing) {
  cFile file;
  ASSERT_EQ(file.Open(m_Folder / "full.bin", "wb"), kOpenDone);
  // With a limit of 3, half of the six bytes are taken, and Write gives that count.
  cFileSystem::SetWriteLimitForTests(3);
  EXPECT_EQ(file.Write("abcdef", 1, 6), 3u);
  // The limit is static and would reach into later tests. Lifting it before Close also shows that
  // Close reports the earlier failure and not a new one.
  cFileSystem::SetWriteLimitForTests(-1);
  EXPECT_EQ(file.Close(), kCloseFailed);
}

TEST_F(FileTest, DoesNotGrantAccessToOtherUsers) {
  // The usual 0666 for new files becomes 0644 under this umask. The old value is restored before
  // the check, as it applies to the whole process.
  const mode_t uSaved = umask(022);
  cFile file;
  ASSERT_EQ(file.Open(m_Folder / "private.txt", "wb"), kOpenDone);
  file.Close();
  umask(uSaved);
  EXPECT_EQ(std::filesystem::status(m_Folder / "private.txt").permissions(), std::filesystem::perms(0644));
}

// Changes bytes of an archive file in place.
void Patch(const std::string& sPath, std::size_t iOffset, const std::string& sBytes) {
  std::string sData = ReadWholeFile(sPath);
  // As many bytes are replaced as are put in, so the file keeps its length and the offsets stored
  // in the archive stay right.
  sData.replace(iOffset, sBytes.size(), sBytes);
  WriteWholeFile(sPath, sData);
}

// Offset of the first central directory header.
std::size_t CentralHeader(const std::string& sPath) { return ReadWholeFile(sPath).find("PK\x01\x02"); }

TEST_F(FileTest, RefusesEntriesThatCannotBeRead) {
  const std::string sArchive = m_Folder / "one.zip";
  // A stored entry whose sizes claim 4 GB: its size cannot be believed.
  ASSERT_TRUE(test::WriteZip(sArchive, {{"a.bin", "0123456789", true}}));
  // Offset 24 of the central header is the uncompressed size, low byte first, so these bytes read
  // as 0x7FFFFFFF, or 2147483647. The compressed size at offset 20 remains 10.
  Patch(sArchive, CentralHeader(sArchive) + 24, "\xFF\xFF\xFF\x7F");
  cFile file;
  EXPECT_EQ(file.Open(sArchive + "/a.bin", "rb"), kOpenDamaged);
  EXPECT_EQ(m_Log.Take(), "File: Zip is damaged\n");

  // An encrypted entry.
  ASSERT_TRUE(test::WriteZip(sArchive, {{"a.bin", "0123456789", true}}));
  // Offset 8 holds the general flags, whose lowest bit marks encryption. The archive was written
  // anew, so the size is right again and the flag alone causes the refusal. The same cFile is
  // used, as a refused Open leaves it closed.
  Patch(sArchive, CentralHeader(sArchive) + 8, "\x01");
  EXPECT_EQ(file.Open(sArchive + "/a.bin", "rb"), kOpenDamaged);
}

TEST_F(FileTest, ReportsAChecksumMismatchWhenClosing) {
  const std::string sArchive = m_Folder / "one.zip";
  ASSERT_TRUE(test::WriteZip(sArchive, {{"a.bin", "0123456789", true}}));
  // The sizes stay right, so Open and Read have nothing to object to and just the CRC differs.
  Patch(sArchive, 30 + 5, "X");  // first data byte, after the 30-byte local header and the name
  cFile file;
  ASSERT_EQ(file.Open(sArchive + "/a.bin", "rb"), kOpenDone);
  char aBuffer[10];
  // All ten bytes are handed over before the mismatch is known. A caller who skips the result of
  // Close would take them for good data.
  EXPECT_EQ(file.Read(aBuffer, 1, 10), 10u);
  EXPECT_EQ(file.Close(), kCloseFailed);
  EXPECT_EQ(m_Log.Take(), "File: Zip is damaged\n");
}

TEST_F(FileTest, IndexesNamesLongerThanTheClassicBuffer) {
  // The whole name has 300 + 1 + 300 + 4 = 605 characters, and the folder part and the file part
  // are each longer than 255.
  const std::string sName = std::string(300, 'n') + "/" + std::string(300, 'f') + ".txt";
  const std::string sArchive = m_Folder / "long.zip";
  ASSERT_TRUE(test::WriteZip(sArchive, {{sName, "long"}}));
  EXPECT_EQ(Read(sArchive + "/" + sName), "long");
}

TEST_F(FileTest, SwitchingArchivesRebuildsTheIndex) {
  const std::string sOther = m_Folder / "other.zip";
  ASSERT_TRUE(test::WriteZip(sOther, {{"texture/a.png", "other"}}));
  // Both archives have a texture/a.png with different content, so an index left over from the
  // other archive would show as wrong bytes.
  EXPECT_EQ(Read(Pack() + "/texture/a.png"), kPng);
  EXPECT_EQ(Read(sOther + "/texture/a.png"), "other");
  EXPECT_EQ(cZipArchive::GetIndexedPath(), sOther);
  EXPECT_EQ(Read(Pack() + "/texture/a.png"), kPng);
  // This entry exists in pack.zip alone, so finding it here would mean that old keys outlived the
  // switch.
  EXPECT_EQ(Read(sOther + "/texture/splash/b.jpg"), "<not opened>");

  // An archive whose index was replaced since it was opened still finds its own entries.
  cZipArchive pack;
  ASSERT_EQ(pack.Open(Pack()), 0);
  cZipArchive other;
  ASSERT_EQ(other.Open(sOther), 0);
  // Opening the second archive has taken over the index, and this entry is not in it. Locate
  // therefore has to bring back the entries of its own archive.
  EXPECT_EQ(pack.Locate(cPath("texture/splash/b.jpg")), 0);
  EXPECT_EQ(pack.Locate(cPath("texture/none.jpg")), kZipEntryMissing);
}

TEST(ZipArchive, SplitsEntryNamesIntoFolderKeyAndFileName) {
  using tSplit = std::pair<std::string, std::string>;
  // The folder key keeps its closing slash and is empty for a file at the top, while a folder
  // entry has an empty file name. Backslashes become slashes before the split, so "a\b/c.png"
  // gives "a/b/" and "c.png".
  EXPECT_EQ(cZipArchive::SplitEntryName("texture/splash/a.png"), tSplit("texture/splash/", "a.png"));
  EXPECT_EQ(cZipArchive::SplitEntryName("a.png"), tSplit("", "a.png"));
  EXPECT_EQ(cZipArchive::SplitEntryName("dir/"), tSplit("dir/", ""));
  EXPECT_EQ(cZipArchive::SplitEntryName("a\\b/c.png"), tSplit("a/b/", "c.png"));
}

}  // namespace
}  // namespace qel
