/*
 * Checks how cPath expands a leading macro and splits a text into archive, folder, name and
 * extension, and how it joins them again. The fixture sets the five global folders to fixed
 * values, so the expected texts do not depend on the machine. Most cases are tSplitCase rows that
 * ExpectSplits runs through the getters. The rest cover the constructors, a change of file name
 * and the path inside an archive.
 */
#include <gtest/gtest.h>

#include <span>

#include "engine/util/Path.h"
#include "engine/util/PathValues.h"

namespace qel {
namespace {

// Gives the five macros known values for the test and restores them afterwards.
class PathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order here must match the indices in TearDown, or a global would come back with another
    // one's value.
    m_vSaved = {g_sExePath, g_sStaticPath, g_sAppPath, g_sUserPath, g_sMyDocuments};
    // The folders overlap: this one is the start of the static folder, and the user folder is the
    // start of two others.
    g_sExePath = "/opt/game";
    g_sStaticPath = "/opt/game/data";
    g_sAppPath = "/home/u/.local/share/app";
    g_sUserPath = "/home/u";
    g_sMyDocuments = "/home/u/Documents";
  }
  void TearDown() override {
    g_sExePath = m_vSaved[0];
    g_sStaticPath = m_vSaved[1];
    g_sAppPath = m_vSaved[2];
    g_sUserPath = m_vSaved[3];
    g_sMyDocuments = m_vSaved[4];
  }

 private:
  std::vector<std::string> m_vSaved;
};

// One input text with the expected result of each getter; an empty text means the part is absent.
struct tSplitCase {
  const char* pText;
  const char* pFull;
  const char* pArchive;
  const char* pFolder;
  const char* pName;
  const char* pExtension;
};

void ExpectSplits(std::span<const tSplitCase> vCases) {
  for (const tSplitCase& c : vCases) {
    // Macros are expanded during construction, so the globals must be set before this line.
    const cPath path(c.pText);
    EXPECT_EQ(path.GetFull(), c.pFull) << c.pText;
    EXPECT_EQ(path.GetArchive(), c.pArchive) << c.pText;
    EXPECT_EQ(path.GetFolder(), c.pFolder) << c.pText;
    EXPECT_EQ(path.GetName(), c.pName) << c.pText;
    EXPECT_EQ(path.GetExtension(), c.pExtension) << c.pText;
  }
}

TEST_F(PathTest, SplitsIntoArchiveFolderNameAndExtension) {
  // A macro counts only at the very start and is replaced without adding a slash, so {StaticPath}x
  // ends in datax. The archive ends right after a lower-case .zip, even inside a word: a.zipper/b
  // splits into a.zip and er, and the full path gains a slash between them. The extension follows
  // the last point, a lone trailing point is dropped, and the names . and .. are kept whole.
  const tSplitCase kCases[] = {
      {"{AppPath}/profile/info.dat", "/home/u/.local/share/app/profile/info.dat", "",
       "/home/u/.local/share/app/profile", "info", "dat"},
      {"{StaticPath}/pack.zip/texture/a.png", "/opt/game/data/pack.zip/texture/a.png",
       "/opt/game/data/pack.zip", "texture", "a", "png"},
      {"{StaticPath}/pack.zip", "/opt/game/data/pack.zip", "/opt/game/data/pack.zip", "", "", ""},
      {"{MyDocuments}/x.txt", "/home/u/Documents/x.txt", "", "/home/u/Documents", "x", "txt"},
      {"{ExePath}/b", "/opt/game/b", "", "/opt/game", "b", ""},
      {"{UserPath}/Desktop/s.png", "/home/u/Desktop/s.png", "", "/home/u/Desktop", "s", "png"},
      {"{StaticPath}x", "/opt/game/datax", "", "/opt/game", "datax", ""},
      {"{Other}/a.b", "{Other}/a.b", "", "{Other}", "a", "b"},
      {"data/{AppPath}/a", "data/{AppPath}/a", "", "data/{AppPath}", "a", ""},
      {"readme", "readme", "", "", "readme", ""},
      {"a.tar.gz", "a.tar.gz", "", "", "a.tar", "gz"},
      {"file.", "file", "", "", "file", ""},
      {"", "", "", "", "", ""},
      {"a.zipper/b", "a.zip/er/b", "a.zip", "er", "b", ""},
      {"A.ZIP/b", "A.ZIP/b", "", "A.ZIP", "b", ""},
      {"conf\\settings.lua", "conf/settings.lua", "", "conf", "settings", "lua"},
      {"/a", "/a", "", "/", "a", ""},
      {"/tmp/..", "/tmp/..", "", "/tmp", "..", ""},
      {"a/.", "a/.", "", "a", ".", ""},
      {"..", "..", "", "", "..", ""},
      {"{AppPath}/conf/", "/home/u/.local/share/app/conf/", "", "/home/u/.local/share/app/conf", "", ""},
  };
  ExpectSplits(kCases);
}

TEST_F(PathTest, TextAndStringConstructorsAgree) {
  const std::string sText = "{StaticPath}/pack.zip/gui/menu.lua";
  EXPECT_EQ(cPath(sText).GetFull(), cPath(sText.c_str()).GetFull());
  // A null text is accepted and gives an empty path.
  EXPECT_TRUE(cPath(static_cast<const char*>(nullptr)).IsEmpty());
}

TEST_F(PathTest, ComposesFromFourParts) {
  // Separators are added only where needed: slashes between the parts and a point before the
  // extension. An archive alone gets no trailing slash, while a folder without a name does, as in
  // f/ below.
  EXPECT_EQ(cPath("/d/pack.zip", "texture", "a", "png").GetFull(), "/d/pack.zip/texture/a.png");
  EXPECT_EQ(cPath("/d/pack.zip", "", "", "").GetFull(), "/d/pack.zip");
  EXPECT_EQ(cPath("", "", "", "png").GetFull(), ".png");
  EXPECT_EQ(cPath("", "f", "", "").GetFull(), "f/");
}

TEST_F(PathTest, SetFileNameKeepsArchiveAndFolder) {
  cPath path("{AppPath}/profile/old.dat");
  // Only name and extension are taken from the argument; its folder sub is dropped.
  path.SetFileName("sub/new.txt");
  EXPECT_EQ(path.GetFull(), "/home/u/.local/share/app/profile/new.txt");

  cPath entry("{StaticPath}/pack.zip/level/a.lvl");
  entry.SetFileName("b.lua");
  EXPECT_EQ(entry.GetArchive(), "/opt/game/data/pack.zip");
  EXPECT_EQ(entry.GetFull(), "/opt/game/data/pack.zip/level/b.lua");
}

// A folder from the system is taken as it stands, written as its macro or already expanded: only
// the part below it is split at "\\" and ".zip".
TEST_F(PathTest, TheFolderOfAMacroIsNeverSplit) {
  // This folder holds both a backslash and .zip. An expanded path below it also starts with the
  // user folder /home/u, so the longer match has to win, or the path would be split at da\ta.zip.
  g_sAppPath = "/home/u/da\\ta.zip/app";
  g_sStaticPath = "/opt/Brim.zip/data";
  // In the row with conf\settings.lua the backslash below the macro becomes a slash while the one
  // in da\ta.zip stays. The last row lies outside the static folder /opt/Brim.zip/data, so there
  // .zip does mark an archive.
  const tSplitCase kCases[] = {
      {"{AppPath}/profile/info.dat", "/home/u/da\\ta.zip/app/profile/info.dat", "",
       "/home/u/da\\ta.zip/app/profile", "info", "dat"},
      {"/home/u/da\\ta.zip/app/profile/info.dat", "/home/u/da\\ta.zip/app/profile/info.dat", "",
       "/home/u/da\\ta.zip/app/profile", "info", "dat"},
      {"{AppPath}", "/home/u/da\\ta.zip/app", "", "/home/u/da\\ta.zip", "app", ""},
      {"{AppPath}/conf\\settings.lua", "/home/u/da\\ta.zip/app/conf/settings.lua", "",
       "/home/u/da\\ta.zip/app/conf", "settings", "lua"},
      {"{StaticPath}/pack.zip/texture/a.png", "/opt/Brim.zip/data/pack.zip/texture/a.png",
       "/opt/Brim.zip/data/pack.zip", "texture", "a", "png"},
      {"{StaticPath}/conf/splash.lua", "/opt/Brim.zip/data/conf/splash.lua", "", "/opt/Brim.zip/data/conf",
       "splash", "lua"},
      {"/opt/Brim.zip/other", "/opt/Brim.zip/other", "/opt/Brim.zip", "", "other", ""},
  };
  ExpectSplits(kCases);
}

TEST_F(PathTest, InnerPathDropsTheArchive) {
  // The inner path is relative to the root of the archive, here folder texture and file a.png.
  const cPath inner = cPath("{StaticPath}/pack.zip/texture/a.png").GetInnerPath();
  EXPECT_FALSE(inner.IsInArchive());
  EXPECT_EQ(inner.GetFull(), "texture/a.png");
}

}  // namespace
}  // namespace qel
