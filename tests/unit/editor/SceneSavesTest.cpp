// The saves of the world map's and the menu scene's editors, and what a save does when it cannot be
// whole: a damaged level is refused and not written over, a file that cannot be written is
// reported in the log and on screen, and every other file is still written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/scene/Object.h"
#include "game/screens/map/MapObjectTypes.h"
#include "tests/unit/editor/EditorGameFixture.h"

namespace editortest {
namespace {

using qel::test::ReadWholeFile;

class SceneSaves : public EditorGameFixture {
 protected:
  std::string File(const std::string& sName) const { return ReadWholeFile(m_Data.LevelFile(sName)); }
  void EditMap() {
    m_Garden.SwitchWidget("map", "menu");
    EditFocusedScene();
  }
};

TEST_F(SceneSaves, TheWorldMapIsSavedAsItWasWhenNothingChanged) {
  const std::string sBefore = DumpText(File("map.lvl"));
  EditMap();
  ASSERT_EQ(Scene().GetMode(), kModeEditor);
  EXPECT_LT(FindCell(kEditorPalette, kTypeMapPoint, ""), Toolbar(kEditorPalette).GetCount());
  Scene().SendEditorCommand(0, kCommandSave, 2);
  EXPECT_EQ(DumpText(File("map.lvl")), sBefore);
  EXPECT_EQ(Warnings(), "");
}

TEST_F(SceneSaves, WaterFillsTheMapInTilesOf256) {
  EditMap();
  const size_t iBefore = Scene().FindObjectsByType(kTypeMapWater, 1).size();
  Scene().SendEditorCommand(0, "water", 0);
  const tObjectList vWater = Scene().FindObjectsByType(kTypeMapWater, 1);
  ASSERT_EQ(vWater.size(), iBefore + 11 * 4);  // 2808 x 768: 11 columns and 4 rows
  EXPECT_EQ(vWater.back()->GetPosition(), (vec2{2560.0f + 128.0f, 768.0f + 128.0f}));
  // The map's lower layers are frozen from the start and its upper ones hidden.
  EXPECT_TRUE(Scene().IsLayerFrozen(5));
  EXPECT_FALSE(Scene().IsLayerFrozen(6));
  EXPECT_TRUE(Scene().IsLayerHidden(7));
}

TEST_F(SceneSaves, TheMenuSceneIsSavedAsItWasWhenNothingChanged) {
  const std::string sBefore = DumpText(File("menu.lvl"));
  EditFocusedScene();
  ASSERT_EQ(Scene().GetName(), "menu");
  ASSERT_EQ(Scene().GetMode(), kModeEditor);
  Scene().SendEditorCommand(0, kCommandSave, 2);
  EXPECT_EQ(DumpText(File("menu.lvl")), sBefore);
  EXPECT_EQ(Warnings(), "");
}

// The place of level003.lvl holds a folder the save cannot replace.
TEST_F(SceneSaves, AFileThatCannotBeWrittenIsShownAndTheOthersAreWritten) {
  EditLevel(0);
  g_pLevel->FindObjectsByType(kTypeBarrier, -1).front()->MoveByXY(0.0f, -20.0f);
  const std::string sThird = File("level003.lvl");
  fs::remove(m_Data.LevelFile("level003.lvl"));
  fs::create_directory(m_Data.LevelFile("level003.lvl"));
  const std::string sFirst = File("level000.lvl");
  g_pLevel->SendEditorCommand(0, kCommandSave, 2);
  Step();
  EXPECT_TRUE(Shown("messagebox"));
  EXPECT_NE(Warnings().find("level003.lvl cannot be written"), std::string::npos) << Warnings();
  EXPECT_NE(File("level000.lvl"), sFirst);
  EXPECT_EQ(File("level004.lvl").size(), fs::file_size(std::string(BRIMWALD_DATA) + "/level/level004.lvl"));
  // Nothing is lost: once the folder is gone the next save writes the level from memory.
  fs::remove(m_Data.LevelFile("level003.lvl"));
  m_Garden.CloseWindows();
  Step(kSettleFrames);
  g_pLevel->SendEditorCommand(0, kCommandSave, 2);
  EXPECT_EQ(File("level003.lvl"), sThird);
}

// A level whose stream broke off is refused before it opens, in play and in the editor alike; a save
// from another level leaves its buffer and its file as they were.
TEST_F(SceneSaves, ADamagedLevelIsRefusedAndASaveLeavesItAsItWas) {
  // The file broken off as the game read it: its buffer holds the same bytes.
  qel::cByteReader* pBuffer = m_Garden.GetLevelBuffer(5);
  pBuffer->GetData().resize(pBuffer->GetSize() / 2);
  const std::vector<uint8_t> vKept = pBuffer->GetData();
  const std::string sFile(vKept.begin(), vKept.end());
  std::ofstream(m_Data.LevelFile("level005.lvl"), std::ios::binary | std::ios::trunc) << sFile;
  m_Garden.SetCurLevelIndex(5);
  m_Garden.SwitchWidget(kLevelSceneName, "menu");
  Step(kSettleFrames);
  EXPECT_NE(g_pLevel->GetMode(), kModeEditor);
  EXPECT_TRUE(Shown("map"));
  m_Garden.CloseWindows();
  Step(kSettleFrames);
  EditLevel(0);
  ASSERT_EQ(g_pLevel->GetMode(), kModeEditor);
  g_pLevel->SendEditorCommand(0, kCommandSave, 2);
  Step();
  EXPECT_EQ(pBuffer->GetData(), vKept);
  EXPECT_EQ(File("level005.lvl"), sFile);
}

}  // namespace
}  // namespace editortest
