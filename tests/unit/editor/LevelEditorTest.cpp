// The level editor of the game on a copy of its data: reaching it, its panels and palettes, saving the
// levels (every file at version 301, the same bytes twice, the same text as before when nothing
// changed), browsing and reordering the levels, and the objects it binds when they are placed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/ByteStream.h"
#include "engine/util/Format.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/items/Item.h"
#include "game/objects/people/Crowd.h"
#include "game/scene/road/Road.h"
#include "tests/unit/editor/EditorGameFixture.h"

namespace editortest {
namespace {

using qel::test::ReadWholeFile;

std::string LevelName(int iIndex) { return qel::FormatString("level%03i.lvl", iIndex); }

class LevelEditor : public EditorGameFixture {
 protected:
  std::string File(int iIndex) const { return ReadWholeFile(m_Data.LevelFile(LevelName(iIndex))); }
  bool HasFile(int iIndex) const { return fs::exists(m_Data.LevelFile(LevelName(iIndex))); }
  // The places of the level list whose level ships with a file, and those that have none.
  std::vector<int> Places(bool bShipped) const {
    std::vector<int> vPlaces;
    for (int i = 0; i < m_Garden.GetLevelCount(); ++i)
      if (HasFile(i) == bShipped) vPlaces.push_back(i);
    return vPlaces;
  }
  cMagicWidget& Level() const { return *g_pLevel; }
};

TEST_F(LevelEditor, TabOpensTheEditorWithItsCommandBarAndTheTopPalette) {
  EditLevel(0);
  EXPECT_EQ(Level().GetMode(), kModeEditor);
  EXPECT_TRUE(Shown(kEditorWindow));
  EXPECT_EQ(Level().GetEditorFlags(), kEditorInfo);
  // The four commands of every scene and road editing; the overlay's cell pressed.
  cToolbarCtrl& bar = Toolbar(kEditorCommandBar);
  ASSERT_EQ(bar.GetCount(), 5);
  EXPECT_EQ(bar.GetItem(4)->GetItemName(), kCommandRoad);
  EXPECT_TRUE(bar.IsSelected(0));
  EXPECT_FALSE(bar.IsSelected(4));
  // The top palette: commands for the sub-palettes and cells that place objects.
  EXPECT_LT(FindCell(kEditorPalette, 0, "level"), Toolbar(kEditorPalette).GetCount());
  EXPECT_LT(FindCell(kEditorPalette, 0, "build"), Toolbar(kEditorPalette).GetCount());
  EXPECT_EQ(Warnings(), "");
}

class PlayerGame : public EditorGameFixture {
 protected:
  PlayerGame() : EditorGameFixture(false) {}
};

TEST_F(PlayerGame, WithoutTheDeveloperSwitchTabLeavesThePlayerInTheLevel) {
  EXPECT_EQ(m_Garden.GetDeveloperSwitch(), 0);
  m_Garden.SetCurLevelIndex(0);
  m_Garden.SwitchWidget(kLevelSceneName, "menu");
  WaitForMode(kModePlay);
  Key(qel::kKeyTab);
  Step();
  EXPECT_EQ(g_pLevel->GetMode(), kModePlay);
  EXPECT_FALSE(Shown(kEditorWindow));
}

// "editor_info" in the top palette is the background, not the overlay's switch.
TEST_F(LevelEditor, TheTopPalettesInfoCellPlacesABackground) {
  EditLevel(0);
  const int iCell = FindCell(kEditorPalette, kTypeBack, "");
  ASSERT_LT(iCell, Toolbar(kEditorPalette).GetCount());
  Level().SendEditorCommand(kTypeBack, "", iCell);
  EXPECT_TRUE(Toolbar(kEditorPalette).IsSelected(iCell));
  EXPECT_EQ(Level().GetEditorFlags() & kEditorInfo, kEditorInfo);
  Click({700.0f, 300.0f});
  ASSERT_EQ(Level().GetSelection().size(), 1u);
  EXPECT_EQ(Level().GetSelection().front()->GetType(), kTypeBack);
}

TEST_F(LevelEditor, APaletteOffersOnlyTheTypesTheFactoryMakes) {
  EditLevel(0);
  Level().SendEditorCommand(0, "man", 0);
  cToolbarCtrl& palette = Toolbar(kEditorPalette);
  EXPECT_EQ(palette.GetItem(0)->GetItemName(), kEditorPalette);  // the back cell
  EXPECT_LT(FindCell(kEditorPalette, kTypeWorker, ""), palette.GetCount());
  for (int i = 0; i < palette.GetCount(); ++i) {
    const int iType = palette.GetItem(i)->GetItemId();
    EXPECT_TRUE(iType < kTypeBuild || Level().CreateObject(iType, 0) != nullptr) << iType;
  }
  Level().SendEditorCommand(0, kEditorPalette, 0);
  EXPECT_LT(FindCell(kEditorPalette, 0, "res"), Toolbar(kEditorPalette).GetCount());
}

TEST_F(LevelEditor, SavingWritesEveryLevelAtVersion301AndTwiceTheSameBytes) {
  // The last place stands for a level not written yet: nothing in memory, no file in the data copy.
  const int iUnwritten = m_Garden.GetLevelCount() - 1;
  m_Garden.GetLevelBuffer(iUnwritten)->Clear();
  fs::remove(m_Data.LevelFile(LevelName(iUnwritten)));
  const std::vector<int> vShipped = Places(true);
  const std::vector<int> vEmpty = Places(false);
  ASSERT_FALSE(vShipped.empty());
  ASSERT_FALSE(vEmpty.empty());
  EditLevel(0);
  Level().SendEditorCommand(0, kCommandSave, 2);
  for (int i : vShipped) {
    const std::string sFile = File(i);
    qel::cByteReader reader(std::vector<uint8_t>(sFile.begin(), sFile.end()));
    EXPECT_EQ(reader.ReadInt32(), kLevelVersion) << LevelName(i);
  }
  // The places without a level get no file.
  for (int i : vEmpty) EXPECT_FALSE(HasFile(i)) << LevelName(i);
  const std::string sFirst = File(0);
  Key('S', true);
  EXPECT_EQ(File(0), sFirst);
  EXPECT_EQ(Warnings(), "");
}

// Every shipped level opened in the editor and saved unchanged dumps to the text it had.
TEST_F(LevelEditor, ALevelSavedUnchangedDumpsToTheSameText) {
  for (int i : Places(true)) {
    const std::string sBefore = DumpText(File(i));
    EditLevel(i);
    Level().SendEditorCommand(0, kCommandSave, 2);
    EXPECT_EQ(DumpText(File(i)), sBefore) << LevelName(i);
    Key(qel::kKeyTab);  // back to play
    m_Garden.SwitchWidget("menu", kLevelSceneName);
    Step();
  }
}

TEST_F(LevelEditor, AMovedObjectIsSavedAndPlaysWhereItWasPut) {
  EditLevel(0);
  cObject* pTree = nullptr;
  for (cObject* pObject : Level().FindObjectsByType(kTypeBarrier, -1)) pTree = pObject;
  ASSERT_NE(pTree, nullptr);
  const vec2 at = pTree->GetPosition();
  Level().SetSelection({pTree});
  for (int i = 0; i < 3; ++i) Key(qel::kKeyDown, true);
  Level().SendEditorCommand(0, kCommandSave, 2);
  Key(qel::kKeyTab);
  EXPECT_EQ(Level().GetMode(), kModePlay);
  cObject* pPlayed = Level().FindObjectsByType(kTypeBarrier, -1).back();
  EXPECT_EQ(pPlayed->GetPosition(), (at - vec2{0.0f, 30.0f}));
  // The file holds it there too.
  int iVersion = 0;
  const std::unique_ptr<cBaseWidget> pSaved = ToolScene(File(0), &iVersion);
  EXPECT_EQ(pSaved->FindObjectsByType(kTypeBarrier, -1).back()->GetPosition(), (at - vec2{0.0f, 30.0f}));
}

struct tMoveCase {
  const char* m_pCommand;
  int m_iFrom;
  int m_iTo;
};

// At the ends the application leaves the order as it is; elsewhere the buffers swap.
TEST_F(LevelEditor, MovingLevelsStoresTheIndexTheApplicationAnswers) {
  const tMoveCase cases[] = {{"level_up", 0, 0},
                             {"level_down", kGardenLevelCount - 1, kGardenLevelCount - 1},
                             {"level_down", 3, 4},
                             {"level_up", 3, 2}};
  EditLevel(0);
  for (const tMoveCase& test : cases) {
    m_Garden.SetLevelIndex(test.m_iFrom);
    const std::string sMoved = m_Garden.GetLevelName(test.m_iFrom);
    Level().SendEditorCommand(0, test.m_pCommand, 0);
    EXPECT_EQ(m_Garden.GetLevelIndex(), test.m_iTo) << test.m_pCommand << " " << test.m_iFrom;
    EXPECT_EQ(m_Garden.GetLevelName(test.m_iTo), sMoved);
    // Put back for the next case.
    const bool bUp = std::string(test.m_pCommand) == "level_up";
    if (test.m_iTo != test.m_iFrom) Level().SendEditorCommand(0, bUp ? "level_down" : "level_up", 0);
  }
  EXPECT_EQ(m_Garden.GetLevelName(3), "603");
}

TEST_F(LevelEditor, BrowsingSavesTheLevelAndComesBackToTheEditorOnTheNextOne) {
  EditLevel(0);
  Level().SendEditorCommand(0, "level_prev", 0);  // the first level has none before it: it restarts
  WaitForMode(kModeEditor);
  EXPECT_EQ(m_Garden.GetLevelIndex(), 0);
  EXPECT_EQ(Toolbar(kEditorPalette).GetItem(1)->GetItemName(), "level_prev");  // the level palette again
  Level().SendEditorCommand(0, "level_next", 0);
  EXPECT_EQ(Level().GetMode(), kModeLoading);
  WaitForMode(kModeEditor);
  EXPECT_EQ(m_Garden.GetLevelIndex(), 1);
  EXPECT_EQ(Level().GetLevelName(), "601");
  EXPECT_EQ(m_Garden.GetCurLevelIndex(), 1);
}

TEST_F(LevelEditor, AnItemPlacedOnABuildingIsProducedByIt) {
  EditLevel(0);
  auto* pHouse = dynamic_cast<cBuild*>(Level().CreateObject(kTypeBuild, 0));
  ASSERT_NE(pHouse, nullptr);
  pHouse->SetKind("house");
  pHouse->SetPosition(700.0f, 300.0f);
  Level().SetLayerFrozen(1, true);  // the ground
  Level().SendEditorCommand(kTypeItem, "wood1", 0);
  Click(pHouse->GetDrawPosition() + vec2{0.0f, 10.0f});
  ASSERT_EQ(Level().GetSelection().size(), 1u);
  auto* pItem = dynamic_cast<cItem*>(Level().GetSelection().front());
  ASSERT_NE(pItem, nullptr);
  EXPECT_EQ(pItem->GetGroup(), pHouse->GetId());
  EXPECT_EQ(pHouse->GetItems(), std::vector<cItem*>{pItem});
  // Beside every building the item stays unbound.
  Click({1300.0f, 700.0f});
  EXPECT_EQ(Level().GetSelection().front()->GetGroup(), 0);
}

// "crowd" makes a crowd of its own group through the selected nodes; a node placed inside two crowd
// areas becomes the centre of both and takes the group of the last one; one placed outside stays
// a plain node.
TEST_F(LevelEditor, ANodeInsideTwoCrowdAreasIsTheCentreOfBoth) {
  EditLevel(0);
  Level().SetLayerFrozen(1, true);  // the ground
  const auto crowd = [&](float fLeft, float fRight) {
    tObjectList vCorners;
    for (const vec2 corner :
         {vec2{fLeft, 200.0f}, vec2{fRight, 200.0f}, vec2{fRight, 400.0f}, vec2{fLeft, 400.0f}}) {
      cObject* pNode = Level().CreateObject(kTypeNode, 0);
      pNode->SetPosition(corner.x, corner.y);
      vCorners.push_back(pNode);
    }
    Level().SetSelection(vCorners);
    Level().SendEditorCommand(0, "crowd", 0);
    const tObjectList vCrowds = Level().FindObjectsByType(kTypeCrowd, -1);
    auto* pCrowd = vCrowds.empty() ? nullptr : dynamic_cast<cCrowd*>(vCrowds.back());
    EXPECT_NE(pCrowd, nullptr);
    if (!pCrowd) return pCrowd;
    EXPECT_EQ(pCrowd->GetGroup(), pCrowd->GetId());
    EXPECT_EQ(pCrowd->GetCorners(), std::vector<cObject*>(vCorners.begin(), vCorners.end()));
    for (cObject* pCorner : vCorners) EXPECT_EQ(pCorner->GetTag(), cCrowd::kBoundTag);
    return pCrowd;
  };
  cCrowd* pFirst = crowd(300.0f, 700.0f);
  cCrowd* pSecond = crowd(500.0f, 900.0f);
  ASSERT_NE(pFirst, nullptr);
  ASSERT_NE(pSecond, nullptr);
  Level().SendEditorCommand(kTypeNode, "", 0);
  Click({600.0f, 300.0f});
  ASSERT_EQ(Level().GetSelection().size(), 1u);
  cObject* pCentre = Level().GetSelection().back();
  ASSERT_TRUE(pCentre->IsKindOf(kTypeNode));
  EXPECT_EQ(pCentre->GetTag(), cCrowd::kCentreTag);
  EXPECT_EQ(pCentre->GetGroup(), pSecond->GetGroup());
  EXPECT_EQ(pFirst->GetCentre(), pCentre);
  EXPECT_EQ(pSecond->GetCentre(), pCentre);
  Click({1100.0f, 600.0f});
  cObject* pOutside = Level().GetSelection().back();
  ASSERT_NE(pOutside, pCentre);
  EXPECT_EQ(pOutside->GetTag(), "");
  EXPECT_EQ(pSecond->GetCentre(), pCentre);
}

TEST_F(LevelEditor, TheKeysOfTheLevelEditor) {
  EditLevel(0);
  cRoad* pRoad = Level().GetRoad();
  ASSERT_NE(pRoad, nullptr);
  Key('P');
  EXPECT_FALSE(pRoad->IsVisible());
  cObject* pObject = Level().FindObjectsByType(kTypeBarrier, -1).front();
  pObject->SetAngle(1.0f);
  Level().SetSelection({pObject});
  Key('Q');
  EXPECT_EQ(pObject->GetAngle(), 0.0f);
  // R saves into the buffer and restarts, staying in the editor.
  pObject->MoveByXY(0.0f, -40.0f);
  const float fMoved = pObject->GetPosition().y;
  Key('R');
  EXPECT_EQ(Level().GetMode(), kModeEditor);
  EXPECT_TRUE(Level().GetSelection().empty());
  EXPECT_EQ(Level().FindObjectsByType(kTypeBarrier, -1).front()->GetPosition().y, fMoved);
}

TEST_F(LevelEditor, TheLevelClearCellOnlyClicks) {
  EditLevel(2);
  const std::string sBefore = ReadWholeFile(m_Data.LevelFile(LevelName(2)));
  Level().SendEditorCommand(0, "level_clear", 0);
  EXPECT_GT(m_Garden.GetLevelBuffer(2)->GetSize(), 0u);
  EXPECT_GT(Level().GetObjectCount(), 0);
  EXPECT_EQ(ReadWholeFile(m_Data.LevelFile(LevelName(2))), sBefore);
}

}  // namespace
}  // namespace editortest
