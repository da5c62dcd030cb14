#include <gtest/gtest.h>

#include <string>

#include "game/shell/LevelFiles.h"
#include "tests/unit/startup/GardenFixture.h"

namespace {

using namespace shelltest;

class LevelFilesTest : public cGardenTest {
 protected:
  // Levels 0 to 5 named "100" to "105".
  void WriteSixLevels() const {
    for (int i = 0; i < 6; ++i)
      WriteLevel(qel::FormatString("level%03i.lvl", i), LevelStream(std::to_string(100 + i)));
  }
};

TEST_F(LevelFilesTest, EveryFileIsReadIntoItsBuffer) {
  WriteSixLevels();
  WriteLevel("level069.lvl", LevelStream("669"));
  WriteLevel("map.lvl", LevelStream("map"));
  WriteLevel("mapExtra.lvl", LevelStream("mapExtra"));
  WriteLevel("menu.lvl", LevelStream("menu"));
  WriteLevel("comics.lvl", LevelStream("comics"));
  Start();

  EXPECT_EQ(m_Garden.GetLevelName(0), "100");
  EXPECT_EQ(m_Garden.GetLevelName(5), "105");
  EXPECT_EQ(m_Garden.GetLevelName(6), "");  // absent file, empty buffer
  EXPECT_EQ(m_Garden.GetLevelName(69), "669");
  EXPECT_EQ(m_Garden.GetLevelName(70), "");
  EXPECT_EQ(m_Garden.GetLevelName(-1), "");
  EXPECT_EQ(m_Garden.GetLevelBuffer(0)->GetPos(), 0u);
  EXPECT_EQ(Bytes(m_Garden.GetCurMapBuffer()), LevelStream("map"));
  EXPECT_EQ(Bytes(m_Garden.GetMenuBuffer()), LevelStream("menu"));
  EXPECT_EQ(Bytes(m_Garden.GetComicsBuffer()), LevelStream("comics"));
  m_Garden.SetExtraMode(true);
  EXPECT_EQ(Bytes(m_Garden.GetCurMapBuffer()), LevelStream("mapExtra"));
}

struct tMoveCase {
  bool m_bDown;
  int m_iIndex;
  int m_iResult;
};

class LevelMoveTest : public LevelFilesTest, public ::testing::WithParamInterface<tMoveCase> {};

TEST_P(LevelMoveTest, SwapsWithTheNeighbourOrStays) {
  WriteSixLevels();
  Start();
  const tMoveCase& test = GetParam();
  const int iResult =
      test.m_bDown ? m_Garden.MoveLevelDown(test.m_iIndex) : m_Garden.MoveLevelUp(test.m_iIndex);
  EXPECT_EQ(iResult, test.m_iResult);
  for (int i = 0; i < 6; ++i) {
    // The two buffers trade places when the level moved; every other stays.
    int iSource = i;
    if (iResult != test.m_iIndex && i == test.m_iIndex) iSource = iResult;
    if (iResult != test.m_iIndex && i == iResult) iSource = test.m_iIndex;
    EXPECT_EQ(m_Garden.GetLevelName(i), std::to_string(100 + iSource)) << "buffer " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Moves, LevelMoveTest,
                         ::testing::Values(tMoveCase{true, 3, 4}, tMoveCase{false, 3, 2},
                                           tMoveCase{false, 0, 0}, tMoveCase{true, 69, 69},
                                           tMoveCase{true, 68, 69}, tMoveCase{false, 70, 70},
                                           tMoveCase{true, 70, 70}, tMoveCase{true, -1, -1},
                                           tMoveCase{false, -1, -1}));

TEST_F(LevelFilesTest, ClearEmptiesOneBuffer) {
  WriteSixLevels();
  Start();
  m_Garden.ClearLevel(2);
  m_Garden.ClearLevel(70);
  EXPECT_EQ(m_Garden.GetLevelBuffer(2)->GetSize(), 0u);
  EXPECT_EQ(m_Garden.GetLevelName(3), "103");
}

TEST_F(LevelFilesTest, SavingWritesEachBufferToTheFileOfItsPlace) {
  WriteSixLevels();
  WriteLevel("map.lvl", LevelStream("map"));
  Start();
  ASSERT_EQ(m_Garden.MoveLevelDown(3), 4);
  EXPECT_TRUE(m_Garden.SaveLevels());
  EXPECT_EQ(ReadWholeFile(Level("level003.lvl")), LevelStream("104"));
  EXPECT_EQ(ReadWholeFile(Level("level004.lvl")), LevelStream("103"));
  EXPECT_EQ(ReadWholeFile(Level("level005.lvl")), LevelStream("105"));
  EXPECT_FALSE(fs::exists(Level("level069.lvl")));  // an empty buffer writes no file

  // Extra mode writes the current map buffer to the extra map's file only.
  m_Garden.SetExtraMode(true);
  m_Garden.GetCurMapBuffer()->GetData() = ToBytes(LevelStream("extra"));
  EXPECT_TRUE(m_Garden.SaveMapFile());
  EXPECT_EQ(ReadWholeFile(Level("mapExtra.lvl")), LevelStream("extra"));
  EXPECT_EQ(ReadWholeFile(Level("map.lvl")), LevelStream("map"));
  EXPECT_TRUE(m_Garden.SaveMenuFile());
  EXPECT_TRUE(m_Garden.SaveComicsFile());
  EXPECT_FALSE(fs::exists(Level("menu.lvl")));
  EXPECT_FALSE(fs::exists(Level("comics.lvl")));
}

// A level moved from its place into an empty one leaves no copy of itself behind: the file of the
// place it left goes, but only after every level was written.
TEST_F(LevelFilesTest, ALevelMovedIntoAnEmptyPlaceTakesItsFileAlong) {
  WriteSixLevels();
  Start();
  ASSERT_EQ(m_Garden.MoveLevelDown(5), 6);
  EXPECT_TRUE(m_Garden.SaveLevels());
  EXPECT_FALSE(fs::exists(Level("level005.lvl")));
  EXPECT_EQ(ReadWholeFile(Level("level006.lvl")), LevelStream("105"));
  m_Garden.LoadLevels();
  EXPECT_EQ(m_Garden.GetLevelName(5), "");
  EXPECT_EQ(m_Garden.GetLevelName(6), "105");
}

// A level that cannot be written keeps the files of the empty places as they were, and every other
// level is still written.
TEST_F(LevelFilesTest, AFailedSaveRemovesNothing) {
  WriteSixLevels();
  Start();
  ASSERT_EQ(m_Garden.MoveLevelDown(5), 6);
  m_Garden.GetLevelBuffer(2)->GetData() = ToBytes(LevelStream("102", "changed"));
  fs::remove(Level("level003.lvl"));
  m_Folder.Write("static/level/level003.lvl/in_the_way", "x");  // a folder the save cannot replace
  m_Log.Take();
  EXPECT_FALSE(m_Garden.SaveLevels());
  EXPECT_NE(m_Log.Take().find("cannot be written"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(Level("level005.lvl")), LevelStream("105"));
  EXPECT_EQ(ReadWholeFile(Level("level006.lvl")), LevelStream("105"));
  EXPECT_EQ(ReadWholeFile(Level("level002.lvl")), LevelStream("102", "changed"));
}

TEST_F(LevelFilesTest, LoadSaveLoadKeepsTheBytes) {
  WriteSixLevels();
  WriteLevel("level007.lvl", std::string("\x2d\x01\x00\x00\x03\x00"
                                         "107\xff\x00\x80",
                                         12));
  Start();
  ASSERT_TRUE(m_Garden.SaveLevels());
  const std::string sFirst = ReadWholeFile(Level("level007.lvl"));
  m_Garden.LoadLevels();
  ASSERT_TRUE(m_Garden.SaveLevels());
  EXPECT_EQ(ReadWholeFile(Level("level007.lvl")), sFirst);
  EXPECT_EQ(sFirst.size(), 12u);
  EXPECT_EQ(m_Garden.GetLevelName(7), "107");
}

// A level file that is there but does not read (here a folder in its place) is logged, and no
// save or move puts other bytes where it stands.
TEST_F(LevelFilesTest, AnUnreadableLevelFileIsNeverWrittenOver) {
  WriteSixLevels();
  fs::remove(Level("level004.lvl"));
  m_Folder.Write("static/level/level004.lvl/kept", "good level");
  m_Log.Take();
  Start();
  EXPECT_NE(m_Log.Take().find("Level file " + Level("level004.lvl") + " cannot be read"), std::string::npos);

  EXPECT_EQ(m_Garden.MoveLevelDown(3), 3);
  EXPECT_EQ(m_Garden.MoveLevelUp(5), 5);
  EXPECT_EQ(m_Garden.GetLevelName(5), "105");
  EXPECT_FALSE(m_Garden.SaveLevels());
  EXPECT_NE(m_Log.Take().find("was not read and is not written over"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(Level("level004.lvl/kept")), "good level");
  EXPECT_EQ(ReadWholeFile(Level("level003.lvl")), LevelStream("103"));
  EXPECT_EQ(ReadWholeFile(Level("level005.lvl")), LevelStream("105"));
}

// A level is found by the name at the head of its file; a file whose head is damaged by the number
// of its name, so that its start is refused as damaged; a name that no file brought is not found.
TEST_F(LevelFilesTest, ALevelIsFoundByItsNameOrByTheNumberOfItsDamagedFile) {
  WriteLevel("level000.lvl", LevelStream("600"));
  WriteLevel("level001.lvl", LevelStream("612"));  // moved by the editor: its name decides
  WriteLevel("level003.lvl", std::string(40, '\0'));  // zeroed: no name to read
  WriteLevel("level012.lvl", LevelStream("601"));
  Start();
  const struct {
    const char* m_pName;
    int m_iIndex;
  } kCases[] = {{"600", 0}, {"612", 1}, {"601", 12}, {"603", 3}, {"602", -1}, {"604", -1},
                {"", -1},   {"599", -1}, {"6O3", -1}, {"603 ", -1}, {"700", -1}};
  for (const auto& c : kCases) EXPECT_EQ(m_Garden.FindLevelIndex(c.m_pName), c.m_iIndex) << c.m_pName;
}

TEST_F(LevelFilesTest, AFailedWriteIsReported) {
  Start();
  m_Garden.GetMenuBuffer()->GetData() = ToBytes(LevelStream("menu"));
  fs::remove_all(m_Folder / "static");  // no level folder to write into
  EXPECT_FALSE(m_Garden.SaveMenuFile());
  EXPECT_NE(m_Log.Take().find("cannot be written"), std::string::npos);
}

}  // namespace
