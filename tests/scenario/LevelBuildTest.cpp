// The level builder run on texts and level files of its own folder: text -> level -> text gives the
// same text, level -> text -> level the same bytes, and wrong input is refused with its line; and every
// level text of the art builds the very bytes of the level file the game ships.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

// Built from a path macro the build supplies, and used as the tool's input by several tests, so a
// change to this file changes what those tests compare.
const std::string kSample = std::string(QEL_TEST_DATA) + "/levelbuild/sample.txt";

// One finished run of the tool. The exit status and the error text travel together, so a failed
// check can print the tool's own explanation.
struct tRun {
  int m_iExit = -1;
  std::string m_sStderr;
};

// The command goes through the shell, with each path in single quotes so that spaces survive; a
// path must therefore hold no single quote itself. The error stream lands in one stderr.txt per
// folder, which the next run in that folder overwrites, so its text is read into the result at
// once.
tRun RunLevelBuild(const cTempFolder& folder, const std::string& sMode, const std::string& sFrom,
                   const std::string& sTo) {
  const std::string sStderr = folder / "stderr.txt";
  const std::string sCommand = std::string("'") + LEVELBUILD_EXE + "' " + sMode + " '" + sFrom + "' '" + sTo +
                               "' 2> '" + sStderr + "'";
  // std::system returns a wait status, not the exit code: on Linux a tool ending with 2 gives 512,
  // from which WEXITSTATUS takes the 2. When there is no normal exit the result is -1, which
  // matches none of the codes 0, 1 and 2 the tests expect.
  const int iStatus = std::system(sCommand.c_str());
  return {WIFEXITED(iStatus) ? WEXITSTATUS(iStatus) : -1, ReadWholeFile(sStderr)};
}

// The comparison is exact, so the sample must already be written the way the dump writes: field
// order, spacing and defaults included. A comment or a looser layout in it would fail here even
// though the level is the same.
TEST(LevelBuild, TextToLevelToTextIsIdentical) {
  cTempFolder folder;
  ASSERT_EQ(RunLevelBuild(folder, "build", kSample, folder / "sample.lvl").m_iExit, 0);
  const tRun dump = RunLevelBuild(folder, "dump", folder / "sample.lvl", folder / "sample.txt");
  ASSERT_EQ(dump.m_iExit, 0) << dump.m_sStderr;
  EXPECT_EQ(ReadWholeFile(folder / "sample.txt"), ReadWholeFile(kSample));
}

// Level files the tool did not write: the fuzz seeds, made byte by byte, and the one the sample builds.
TEST(LevelBuild, LevelToTextToLevelIsByteIdentical) {
  // The sample is built first because its level file is the last entry of the list below.
  cTempFolder folder;
  ASSERT_EQ(RunLevelBuild(folder, "build", kSample, folder / "sample.lvl").m_iExit, 0);
  const std::string sCorpus = LEVEL_STREAM_CORPUS;
  for (const std::string& sLevel :
       {sCorpus + "/two_objects", sCorpus + "/road_between_objects", sCorpus + "/empty_road",
        sCorpus + "/old_version", sCorpus + "/empty_level", sCorpus + "/decorations", sCorpus + "/comics",
        sCorpus + "/level_objects",
        folder / "sample.lvl"}) {
    const tRun dump = RunLevelBuild(folder, "dump", sLevel, folder / "level.txt");
    ASSERT_EQ(dump.m_iExit, 0) << sLevel << ": " << dump.m_sStderr;
    // Each round reuses level.txt and again.lvl. The asserts on both exit codes end the test at
    // the first failure; otherwise the comparison could read the file left by the round before.
    const tRun build = RunLevelBuild(folder, "build", folder / "level.txt", folder / "again.lvl");
    ASSERT_EQ(build.m_iExit, 0) << sLevel << ": " << build.m_sStderr;
    const std::string sOriginal = ReadWholeFile(sLevel);
    // Two empty reads would compare as equal, so an original without content must not reach the
    // comparison.
    ASSERT_FALSE(sOriginal.empty()) << sLevel;
    // Compared inside EXPECT_TRUE so that a mismatch prints the file's name and not two runs of
    // binary bytes.
    EXPECT_TRUE(ReadWholeFile(folder / "again.lvl") == sOriginal) << sLevel;
  }
}

// Each text names the file it is built into on its "# Build with:" line.
TEST(LevelBuild, EveryShippedLevelIsWhatItsTextBuilds) {
  cTempFolder folder;
  // The first group is the text's path below the art folder, the second the level file's path
  // below the data folder. A line ending in "art/levels/menu.txt data/level/menu.lvl" gives
  // "levels/menu.txt" and "level/menu.lvl". Neither path may contain a space, as \S+ stops there.
  const std::regex buildLine(R"(# Build with: levelbuild build art/(\S+) data/(\S+))");
  int iLevels = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(BRIMWALD_ART) + "/levels")) {
    const std::string sText = ReadWholeFile(entry.path().string());
    std::smatch match;
    if (!std::regex_search(sText, match, buildLine)) continue;
    // The text must name itself. A line copied along from another text would otherwise go
    // unnoticed, or have this text compared with the wrong level file.
    ASSERT_EQ(entry.path().string(), std::string(BRIMWALD_ART) + "/" + match[1].str());
    const std::string sShipped = std::string(BRIMWALD_DATA) + "/" + match[2].str();
    const tRun build = RunLevelBuild(folder, "build", entry.path().string(), folder / "built.lvl");
    ASSERT_EQ(build.m_iExit, 0) << entry.path() << ": " << build.m_sStderr;
    EXPECT_EQ(build.m_sStderr, "") << entry.path();  // nothing to tell of a sound level
    EXPECT_TRUE(ReadWholeFile(folder / "built.lvl") == ReadWholeFile(sShipped)) << sShipped;
    ++iLevels;
  }
  // Texts without the line are passed over, so if the wording of the line changed, the loop would
  // compare nothing and still pass. The count prevents that.
  EXPECT_GT(iLevels, 1);  // the menu scene and the levels
}

TEST(LevelBuild, CommentsOrderAndDefaultsGiveTheCanonicalText) {
  cTempFolder folder;
  // Write gives back the path of the new file, so sText is a path and not the text. The input
  // mixes a comment, a CRLF line end, an indented node, fields out of order and a "#" inside
  // quotes, which has to stay part of the name.
  const std::string sText = folder.Write("loose.txt",
                                         "# a level written by hand\n"
                                         "level \"menu\"   # the header first\r\n"
                                         "\n"
                                         "object 18 4\n"
                                         "node 0 0\n"
                                         "   node 40 0\n"
                                         "object 1 9 y=5 x=2.5 name=\"a # b\" layer=3\n");
  ASSERT_EQ(RunLevelBuild(folder, "build", sText, folder / "loose.lvl").m_iExit, 0);
  ASSERT_EQ(RunLevelBuild(folder, "dump", folder / "loose.lvl", folder / "loose_dump.txt").m_iExit, 0);
  // Version and last_id were not given: the dump shows 301 and 9, the highest id used. Object 18
  // came first in the text and has the lower id, yet it is written second, so the output follows
  // neither the text's order nor the ids. Fields left out appear with their defaults, such as
  // scale_x=1, and layer=4 for object 18.
  EXPECT_EQ(
      ReadWholeFile(folder / "loose_dump.txt"),
      "version 301\n"
      "level \"menu\"\n"
      "last_id 9\n"
      "\n"
      "object 1 9 layer=3 name=\"a # b\" kind=\"\" tag=\"\" group=0 x=2.5 y=5 angle=0 scale_x=1 scale_y=1\n"
      "\n"
      "object 18 4 layer=4\n"
      "node 0 0\n"
      "node 40 0\n");
}

// The bundled level files are what their texts build, and their dumps build the same bytes again;
// the world maps' points, road, water and destroyed spots are made by the map scene's factory.
TEST(LevelBuild, TheBundledLevelsAreWhatTheirTextsBuild) {
  cTempFolder folder;
  for (const std::string sName : {"menu", "map", "mapExtra"}) {
    const std::string sLevel = folder / (sName + ".lvl");
    const tRun build =
        RunLevelBuild(folder, "build", std::string(BRIMWALD_ART) + "/levels/" + sName + ".txt", sLevel);
    ASSERT_EQ(build.m_iExit, 0) << sName << ": " << build.m_sStderr;
    EXPECT_TRUE(ReadWholeFile(sLevel) ==
                ReadWholeFile(std::string(BRIMWALD_DATA) + "/level/" + sName + ".lvl"))
        << sName;
    // The exit code is enough here, because a dump refuses a level whose text would not give back
    // the same bytes.
    const tRun dump = RunLevelBuild(folder, "dump", sLevel, folder / (sName + ".txt"));
    EXPECT_EQ(dump.m_iExit, 0) << sName << ": " << dump.m_sStderr;
  }
}

// The map's objects live on the world maps only: another level refuses them with their line.
TEST(LevelBuild, MapObjectsBelongToTheWorldMapsOnly) {
  // Both texts hold the same object line and differ only in the level they belong to, so the level
  // alone decides between exit 1 and exit 0.
  cTempFolder folder;
  const std::string sMenu = folder.Write("menu.txt", "level \"menu\"\nobject 135 1 name=\"600\"\n");
  const tRun menu = RunLevelBuild(folder, "build", sMenu, folder / "menu.lvl");
  EXPECT_EQ(menu.m_iExit, 1);
  EXPECT_NE(menu.m_sStderr.find("menu.txt:2: unknown object type 135"), std::string::npos) << menu.m_sStderr;
  const std::string sMap = folder.Write("map.txt", "level \"map\"\nobject 135 1 name=\"600\"\n");
  EXPECT_EQ(RunLevelBuild(folder, "build", sMap, folder / "map.lvl").m_iExit, 0);
}

TEST(LevelBuild, WrongTextIsRefusedWithItsLine) {
  struct tCase {
    const char* pText;
    const char* pMessage;  // after "bad.txt:"
  };
  const tCase kCases[] = {
      {"level \"x\"\n\nobject 7 1\n", "3: unknown object type 7"},
      {"object 1 1\nobject 99 2 layer=1\n", "2: unknown object type 99"},
      {"object 1 1 colour=3\n", "1: object type 1 has no field 'colour'"},
      {"object 18 1 name=\"road\"\n", "1: object type 18 has no field 'name'"},
      {"object 2 1 home_x=1\n", "1: object type 2 has no field 'home_x'"},
      {"object 6 1 home_x=\"1\"\n", "1: field 'home_x' takes a bare number"},
      {"object 13 1 layer=-1\n", "1: layer -1 is not one of 0..9"},
      {"object 1 1 layer=10\n", "1: layer 10 is not one of 0..9"},
      {"object 1 1 x=1 x=2\n", "1: field 'x' is given twice"},
      {"object 1 1 name=plain\n", "1: field 'name' takes a quoted text"},
      {"object 1 1 x=\"1\"\n", "1: field 'x' takes a bare number"},
      {"object 1 1 group=1.5\n", "1: field 'group' takes a whole number"},
      {"object 1 1\nobject 1 1\n", "2: object id 1 is given twice"},
      {"object 1 0\n", "1: object id 0 is not an id"},
      {"object 1 1\nnode 0 0\n", "2: a node line belongs under a road object"},
      {"node 0 0\n", "1: a node line belongs under a road object"},
      {"object 18 1\nnode 0\n", "2: node takes x and y"},
      {"object 18 1\nnode 0 nan\n", "2: node takes x and y, finite numbers"},
      {"object 18 1\nnode inf 0\n", "2: node takes x and y, finite numbers"},
      {"object 104 1 x=nan\n", "1: field 'x' takes a finite number"},
      {"object 1 1 y=-inf\n", "1: field 'y' takes a finite number"},
      {"object 1 1 scale_x=infinity\n", "1: field 'scale_x' takes a finite number"},
      {"object 6 1 home_y=NAN\n", "1: field 'home_y' takes a finite number"},
      {"object 1 1 x=1e39\n", "1: field 'x' takes a finite number"},
      {"last_id -1\n", "1: last_id takes a whole number of 0 or more"},
      {"object 1 1\nlevel \"late\"\n", "2: level belongs before the first object"},
      {"version 301\nversion 300\n", "2: version is given twice"},
      {"level 001\n", "1: the level name is a quoted text"},
      {"object 1 1 name=\"open\n", "1: the quoted text is not closed"},
      {"object 1 1 name=\"a\\q\"\n", "1: unknown escape \\q"},
      {"objects 1 1\n", "1: unknown statement 'objects'"},
  };
  for (const tCase& c : kCases) {
    // A new folder for each case, so that a bad.lvl written by one case cannot fail the check for
    // a missing output in the next.
    cTempFolder folder;
    const tRun run = RunLevelBuild(folder, "build", folder.Write("bad.txt", c.pText), folder / "bad.lvl");
    EXPECT_EQ(run.m_iExit, 1) << c.pText;
    EXPECT_NE(run.m_sStderr.find(std::string("bad.txt:") + c.pMessage), std::string::npos)
        << c.pText << " gave: " << run.m_sStderr;
    EXPECT_FALSE(std::filesystem::exists(folder / "bad.lvl")) << c.pText;
  }
}

TEST(LevelBuild, DamagedOrUnreproducibleLevelsAreNotDumped) {
  cTempFolder folder;
  ASSERT_EQ(RunLevelBuild(folder, "build", kSample, folder / "sample.lvl").m_iExit, 0);
  const std::string sLevel = ReadWholeFile(folder / "sample.lvl");
  // The first object of the sample (its entry after the 17 bytes of the header of level "001"):
  // its id, and its x after its layer, name, kind, tag and group.
  constexpr size_t kFirstId = 21;
  // The steps from the id are id 4, layer 4, name 2 + 6, kind 2 + 10, an empty tag 2 and group 4,
  // where each 2 is the length before a text. That gives 21 + 34 = 55. Another name, kind or tag
  // for the sample's first object moves x, and these numbers must follow.
  constexpr size_t kFirstX = kFirstId + 4 + 4 + (2 + 6) + (2 + 10) + 2 + 4;
  // Overwrites bytes in place and keeps the file's length, so the only damage is the value itself
  // and not a shifted layout.
  const auto Patched = [&](size_t iAt, const std::string& sBytes) {
    return sLevel.substr(0, iAt) + sBytes + sLevel.substr(iAt + sBytes.size());
  };
  // Proves the offset before it is used: 683.0f is 0x442AC000, stored with its lowest byte first.
  // The length 4 must be given, since the text starts with a zero byte and would otherwise end
  // there.
  ASSERT_EQ(sLevel.substr(kFirstX, 4), std::string("\0\xc0\x2a\x44", 4));  // 683.0f
  struct tCase {
    std::string sBytes;
    const char* pMessage;
  };
  // The last case differs from the others: an id of 0 can be read, but the text form refuses it,
  // so the dump could not be built back and the message is another one.
  const tCase kCases[] = {
      {sLevel.substr(0, sLevel.size() - 3), "is damaged"},
      {ReadWholeFile(std::string(LEVEL_STREAM_CORPUS) + "/unknown_type"), "is damaged"},
      {ReadWholeFile(std::string(LEVEL_STREAM_CORPUS) + "/road_absurd_count"), "is damaged"},
      {ReadWholeFile(std::string(LEVEL_STREAM_CORPUS) + "/bird_home_cut"), "is damaged"},
      {ReadWholeFile(std::string(LEVEL_STREAM_CORPUS) + "/nan_position"), "is damaged"},
      {ReadWholeFile(std::string(LEVEL_STREAM_CORPUS) + "/road_infinite_node"), "is damaged"},
      {sLevel + "extra", "is damaged"},
      {Patched(kFirstX, std::string("\0\0\xc0\x7f", 4)), "is damaged"},  // x = nan
      {Patched(kFirstX, std::string("\0\0\x80\xff", 4)), "is damaged"},  // x = -inf
      {Patched(kFirstId, std::string(4, '\0')), "does not give back its bytes"},
  };
  // The folder is shared by the cases, so an odd.txt wrongly written by one of them also fails
  // those after it; look at the first failure.
  for (const tCase& c : kCases) {
    const std::string sFile = folder.Write("odd.lvl", c.sBytes);
    const tRun run = RunLevelBuild(folder, "dump", sFile, folder / "odd.txt");
    EXPECT_EQ(run.m_iExit, 1) << c.pMessage;
    EXPECT_NE(run.m_sStderr.find(c.pMessage), std::string::npos) << run.m_sStderr;
    EXPECT_FALSE(std::filesystem::exists(folder / "odd.txt")) << c.pMessage;
  }
}

TEST(LevelBuild, WrongArgumentsShowTheUsage) {
  cTempFolder folder;
  // The sample is a valid input, so the unknown mode is the only thing wrong. Exit 2 keeps a wrong
  // call apart from refused input, which gives 1.
  const tRun run = RunLevelBuild(folder, "make", kSample, folder / "x.lvl");
  EXPECT_EQ(run.m_iExit, 2);
  EXPECT_NE(run.m_sStderr.find("usage: levelbuild"), std::string::npos);
}

}  // namespace
}  // namespace qel::test
