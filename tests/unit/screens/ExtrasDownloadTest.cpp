// The download of ticked concept art and soundtracks into the documents folder, on the game started
// from the bundled data: the folder made when it is absent, the copies whole, the message that names
// the folder and the files, and every way it can fail leaving what was there as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "engine/resources/FileSystem.h"
#include "game/screens/extras/ArtConceptImageCtrl.h"
#include "game/screens/extras/ExtrasDownload.h"
#include "engine/gui/ImageCtrl.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/screens/ExtrasFixture.h"

namespace {

using qel::test::ReadWholeFile;
using qel::test::WriteWholeFile;
using screenstest::ExtrasFixture;

// Drives the download in two ways: the first test clicks through the screen, while the others call
// DownloadExtras directly and examine the tDownloadReport it returns. That report feeds
// DownloadMessage, whose text is checked line by line, and the files on disk are compared with the
// sources in these two folders. The target folder comes from the global qel::g_sMyDocuments, which
// the fixture points into the test's own folder and puts back afterwards. The write limit and the
// home path are global too, so whatever a test changes there has to be undone before the next one.
const std::filesystem::path kArt = std::filesystem::path(BRIMWALD_DATA) / "texture/extra/art";
const std::filesystem::path kMusic = std::filesystem::path(BRIMWALD_DATA) / "texture/extra/music";

class ExtrasDownloadTest : public ExtrasFixture {
 protected:
  // The limit is static and outlives the test, so it is lifted here as well, in case an exception
  // skips the reset in the test body.
  ~ExtrasDownloadTest() override { qel::cFileSystem::SetWriteLimitForTests(-1); }
  // Returns a set because directory_iterator gives no fixed order. Comparing whole sets also
  // catches stray files, such as a half-written temporary. A missing folder throws and so fails
  // the test.
  static std::set<std::string> FileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  }
  // A missing texture gives an empty name, so the comparison fails instead of the test crashing.
  std::string BoxIcon() const {
    const qel::cTexture* pTexture = Control<qel::cImageCtrl>("messagebox", "icon")->GetTexture();
    return pTexture ? pTexture->GetName() : std::string();
  }
  std::filesystem::path Downloads() const { return m_Folder / "Documents/Brimwald_Downloads"; }
  // Scrolled into view, as the player scrolls to it, and ticked.
  void TickArt(int iArt) {
    List("extraContent").EnsureVisible(iArt);
    auto* pArt = Item<cArtConceptImageCtrl>("extraContent", iArt);
    ASSERT_NE(pArt, nullptr);
    const CustomButton& tick = pArt->GetTickBox().GetTick();
    // Read after the scroll, as the click is sent to the box's current place. Dropping the
    // fraction shifts the point by less than one unit, which stays inside the box.
    const uint32_t uAt = qel::PackPosition(static_cast<int>(tick.GetX()), static_cast<int>(tick.GetY()));
    // The move has to come first: a press counts for the part the pointer already hovers over, and
    // the release acts on that same part.
    for (int iMessage : {qel::kMsgMouseMove, qel::kMsgLeftDown, qel::kMsgLeftUp}) pArt->OnMessage(iMessage, 0, uAt);
  }
};

TEST_F(ExtrasDownloadTest, ArtPicturesTwoAndFiveGoIntoTheArtFolderMadeForThem) {
  ASSERT_FALSE(std::filesystem::exists(m_Folder / "Documents"));
  Show("extraContent");
  Click("extraContent", "btConceptArt");
  TickArt(2);
  TickArt(5);
  // The button follows the selection when a frame runs, not at the click itself.
  Step(1);
  ASSERT_TRUE(IsEnabled("extraContent", "btDownload"));
  Click("extraContent", "btDownload");
  // Compared with == inside EXPECT_TRUE so that a failure doesn't print whole pictures into the
  // log.
  for (const char* pName : {"Brimwald_Art_2.jpg", "Brimwald_Art_5.jpg"})
    EXPECT_TRUE(ReadWholeFile(Downloads() / "ART" / pName) == ReadWholeFile(kArt / pName)) << pName;
  EXPECT_EQ(FileNames(Downloads() / "ART"), (std::set<std::string>{"Brimwald_Art_2.jpg", "Brimwald_Art_5.jpg"}));
  // The copies keep the user's own permissions: nothing granted to others beyond the umask.
  const mode_t uMask = umask(0);
  umask(uMask);
  struct stat info {};
  ASSERT_EQ(stat((Downloads() / "ART/Brimwald_Art_2.jpg").c_str(), &info), 0);
  // With a umask of 022, for example, this expects 0666 & ~022 = 0644.
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~uMask);

  ASSERT_TRUE(GUI().IsWindowShown("messagebox"));
  // The folder as far as its line holds it (the test's folder is long), each slash between blanks.
  const std::string sText = BoxText();
  const std::string sFolder = " / Documents / Brimwald_Downloads / ART\n";
  EXPECT_EQ(sText.substr(0, sText.find('\n') + 1), qel::GetLocaleString("ExtraFileSavedMsg") + "\n");
  // BoxText ends each of the box's four lines with a newline, so the double one shows that the
  // last line is empty: no file is named as failed.
  EXPECT_NE(sText.find(sFolder + qel::GetLocaleString("ExtraFilesWritten") +
                       " Brimwald_Art_2.jpg, Brimwald_Art_5.jpg\n\n"),
            std::string::npos)
      << sText;
  EXPECT_EQ(BoxIcon(), "icon_info");
  EXPECT_EQ(g_ExtraSelection, (std::vector<int>{2, 5}));  // the selection stays after a download
}

TEST_F(ExtrasDownloadTest, SoundtracksGoIntoTheMusicFolderAsTheOggFilesTheyAre) {
  // Asked for out of order, to show that the report keeps the order of the request and doesn't
  // sort.
  const tDownloadReport report = DownloadExtras(tDownloadKind::kMusic, {4, 0});
  EXPECT_EQ(report.m_sFolder, (Downloads() / "Music").string());
  EXPECT_EQ(report.m_vWritten, (std::vector<std::string>{"Brimwald_soundtrack4.ogg", "Brimwald_soundtrack0.ogg"}));
  EXPECT_TRUE(report.m_vFailed.empty());
  // The copy's name gains a prefix that the bundled soundtrack lacks, whereas pictures carry the
  // same name on both sides.
  EXPECT_TRUE(ReadWholeFile(Downloads() / "Music/Brimwald_soundtrack4.ogg") == ReadWholeFile(kMusic / "soundtrack4.ogg"));
}

TEST_F(ExtrasDownloadTest, AnEarlierCopyIsReplacedWholeAndKeptWhenTheNewOneCannotBeWritten) {
  std::filesystem::create_directories(Downloads() / "ART");
  const std::filesystem::path copy = Downloads() / "ART/Brimwald_Art_3.jpg";
  // If the old file were overwritten without being cut, its tail would remain after the picture
  // and the comparison would fail.
  WriteWholeFile(copy, std::string(300000, 'x'));  // longer than the picture
  tDownloadReport report = DownloadExtras(tDownloadKind::kArt, {3});
  EXPECT_TRUE(ReadWholeFile(copy) == ReadWholeFile(kArt / "Brimwald_Art_3.jpg"));

  WriteWholeFile(copy, "the player's own copy");
  qel::cFileSystem::SetWriteLimitForTests(1000);  // the disk fills up during the copy
  report = DownloadExtras(tDownloadKind::kArt, {3});
  qel::cFileSystem::SetWriteLimitForTests(-1);
  // The old copy survives a write that broke off partway, so the new content must not go directly
  // into the existing file.
  EXPECT_EQ(ReadWholeFile(copy), "the player's own copy");
  EXPECT_TRUE(report.m_vWritten.empty());
  EXPECT_EQ(report.m_vFailed, std::vector<std::string>{"Brimwald_Art_3.jpg"});
  EXPECT_EQ(FileNames(Downloads() / "ART"), std::set<std::string>{"Brimwald_Art_3.jpg"});  // no leftovers
  EXPECT_EQ(DownloadMessageStyle(report) & 0xFF, 0x04);  // a warning
  EXPECT_NE(DownloadMessage(report).find(qel::GetLocaleString("ExtraFilesFailed") + " Brimwald_Art_3.jpg"),
            std::string::npos);
}

TEST_F(ExtrasDownloadTest, ASourceThatCannotBeReadIsSkippedAndNamedAsNotSaved) {
  // The unreadable number stands in the middle, so picture 6 being written proves that a failure
  // doesn't end the loop.
  const tDownloadReport report = DownloadExtras(tDownloadKind::kArt, {1, 42, 6});
  EXPECT_EQ(report.m_vWritten, (std::vector<std::string>{"Brimwald_Art_1.jpg", "Brimwald_Art_6.jpg"}));
  EXPECT_EQ(report.m_vFailed, std::vector<std::string>{"Brimwald_Art_42.jpg"});
  EXPECT_FALSE(std::filesystem::exists(Downloads() / "ART/Brimwald_Art_42.jpg"));
  const std::string sMessage = DownloadMessage(report);
  EXPECT_NE(sMessage.find("Brimwald_Art_1.jpg, Brimwald_Art_6.jpg"), std::string::npos) << sMessage;
  EXPECT_NE(sMessage.find(qel::GetLocaleString("ExtraFilesFailed") + " Brimwald_Art_42.jpg"), std::string::npos);
}

TEST_F(ExtrasDownloadTest, AFolderThatCannotBeUsedWritesNothingAndSaysSo) {
  // A file where the folder belongs, and, for a user the permissions hold for, a read-only folder.
  std::filesystem::create_directories(Downloads());
  // A plain file of that name keeps the folder from being created, and its content must survive
  // the attempt.
  WriteWholeFile(Downloads() / "ART", "not a folder");
  tDownloadReport report = DownloadExtras(tDownloadKind::kArt, {0, 8});
  EXPECT_TRUE(report.m_vWritten.empty());
  EXPECT_EQ(report.m_vFailed, (std::vector<std::string>{"Brimwald_Art_0.jpg", "Brimwald_Art_8.jpg"}));
  EXPECT_EQ(ReadWholeFile(Downloads() / "ART"), "not a folder");
  // Root passes over permission bits, so the download would succeed there and the checks below
  // would fail.
  if (geteuid() != 0) {
    std::filesystem::create_directories(Downloads() / "Music");
    WriteWholeFile(Downloads() / "Music/Brimwald_soundtrack1.ogg", "kept");
    // Read and search rights still let the old file be found and read, but no entry can be added,
    // renamed or removed.
    std::filesystem::permissions(Downloads() / "Music", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_exec);
    report = DownloadExtras(tDownloadKind::kMusic, {1});
    // Restored before the checks, so that a failing one can't leave a read-only folder behind.
    std::filesystem::permissions(Downloads() / "Music", std::filesystem::perms::owner_all);
    EXPECT_EQ(report.m_vFailed, std::vector<std::string>{"Brimwald_soundtrack1.ogg"});
    EXPECT_EQ(ReadWholeFile(Downloads() / "Music/Brimwald_soundtrack1.ogg"), "kept");
  }
}

TEST_F(ExtrasDownloadTest, AFolderTooLongForItsLineIsShownFromTheHome) {
  const std::string sSavedHome = qel::g_sUserPath;
  qel::g_sUserPath = m_Folder / "a_rather_long_name_for_a_home_folder";
  qel::g_sMyDocuments = qel::g_sUserPath + "/Documents";
  const tDownloadReport report = DownloadExtras(tDownloadKind::kArt, {0});
  // Built while g_sUserPath still holds the long home, since the "~" stands for that path. The
  // documents path needs no reset here because the fixture's destructor restores it.
  const std::string sMessage = DownloadMessage(report);
  qel::g_sUserPath = sSavedHome;
  EXPECT_NE(sMessage.find("\n~ / Documents / Brimwald_Downloads / ART\n"), std::string::npos) << sMessage;
  // A documents folder elsewhere loses its first names instead.
  const std::string sDeep = std::string(m_Folder / "one") + "/two/three/four/five/six/seven/eight";
  // A report made by hand, as folder, written files and failed files. The message is built from
  // these strings, so the folder needn't exist.
  const tDownloadReport deep{sDeep, {"Brimwald_Art_0.jpg"}, {}};
  const std::string sDeepMessage = DownloadMessage(deep);
  EXPECT_NE(sDeepMessage.find("\n... / "), std::string::npos) << sDeepMessage;
  EXPECT_NE(sDeepMessage.find(" / eight\n"), std::string::npos) << sDeepMessage;
}

TEST_F(ExtrasDownloadTest, ALongListOfFilesIsShortenedToFitItsLine) {
  const tDownloadReport report = DownloadExtras(tDownloadKind::kArt, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(report.m_vWritten.size(), 9u);
  const std::string sMessage = DownloadMessage(report);
  // Nine names of 18 characters with their separators would take 178 characters; first, last and
  // count take 45. The report itself still lists all nine, and the two files of the first test are
  // spelled out in full.
  EXPECT_NE(sMessage.find("Brimwald_Art_0.jpg ... Brimwald_Art_8.jpg (9)"), std::string::npos) << sMessage;
}

}  // namespace
