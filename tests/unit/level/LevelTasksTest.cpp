// The level's tasks: the done rule, the recount with its task events and finish, and the task texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "engine/resources/ByteStream.h"
#include "game/objects/units/Man.h"
#include "game/scene/overlays/Highlight.h"
#include "game/shell/LevelSetup.h"
#include "tests/support/LevelScene.h"
#include "tests/unit/scene/RecordingScene.h"

namespace qel::test {
namespace {

// The level scene with every task event and finish it handles recorded.
class cEventLevel : public cMagicWidget {
 public:
  // The event is recorded first and then passed on, so the level still acts on it as it would in
  // play.
  int OnPlayEvent(int iEvent, tMessageParam param) override {
    if (iEvent == kEventTaskDone || iEvent == kEventTaskUndone || iEvent == kEventLevelFinished)
      m_vEvents.push_back({iEvent, static_cast<int>(param)});
    return cMagicWidget::OnPlayEvent(iEvent, param);
  }
  // Pairs of event and parameter in the order they were handled. The tests expect parameter 0 both
  // for the first task and for the finish.
  std::vector<std::pair<int, int>> m_vEvents;
};

class LevelTasksTest : public ::testing::Test, public cLevelSceneFixture {
 protected:
  LevelTasksTest() {
    // The fixture's level goes before the new one is constructed. Construction sets the global
    // g_pLevel and destruction clears it, so deleting the old level last could leave the pointer
    // null.
    m_pLevel.reset();
    m_pEvents = new cEventLevel;
    m_pLevel.reset(m_pEvents);
    m_pLevel->SetMode(kModePlay);
  }
  // The locale table is shared by the whole program, so strings set by one test would otherwise
  // turn up in the next.
  ~LevelTasksTest() override { ResetLocaleTable(); }
  // A recount of the type, handled with the events it posts.
  void Recount(int iType) {
    m_pLevel->PostGameEvent(kEventRecount, iType);
    m_pLevel->Tick();
  }

  // The same object as m_pLevel, which owns it; kept under its own type to reach m_vEvents.
  cEventLevel* m_pEvents;
};

struct tDoneCase {
  int m_iTarget;
  int m_iProgress;
  bool m_bDone;
};

class LevelTaskDoneTest : public ::testing::TestWithParam<tDoneCase> {};

TEST_P(LevelTaskDoneTest, ATargetIsReachedOrNothingMayRemain) {
  EXPECT_EQ(cLevelTask::IsDone(GetParam().m_iTarget, GetParam().m_iProgress), GetParam().m_bDone);
}

// Target 0 means that nothing may remain, so a progress of 1 is not done. Another target is a
// minimum: 2 of 3 is not done, while 3 and 5 are.
INSTANTIATE_TEST_SUITE_P(Rule, LevelTaskDoneTest,
                         testing::Values(tDoneCase{0, 0, true}, tDoneCase{0, 1, false}, tDoneCase{3, 2, false},
                                         tDoneCase{3, 3, true}, tDoneCase{3, 5, true}));

// With target 0 and progress 0 the task starts out done. The recount then finds 2 food in the
// stock, so the verdict changes and one kEventTaskUndone is posted.
TEST_F(LevelTasksTest, ATaskThatMustStayAtZeroIsUndoneWhenTheRecountFindsSome) {
  m_pLevel->AddTask(kTypeItem, "food", 0, "TaskFood", 0);
  EXPECT_TRUE(m_pLevel->IsTaskDone(0));
  m_pLevel->SetStock({2, 0, 0, 0, 0});
  Recount(kTypeItem);
  EXPECT_EQ(m_pLevel->GetTasks()[0].m_iProgress, 2);
  EXPECT_EQ(m_pEvents->m_vEvents, (std::vector<std::pair<int, int>>{{kEventTaskUndone, 0}}));
  // While undone it blocks the finish, also in a recount for another type.
  m_pEvents->m_vEvents.clear();
  Recount(kTypeAnimal);
  EXPECT_FALSE(m_pLevel->IsAllDone());
  EXPECT_TRUE(m_pEvents->m_vEvents.empty());
}

// The 3 wood in the stock take the first task to its target. The animal task keeps progress 0, as
// only items are recounted, and being undone it holds back the level's finish.
TEST_F(LevelTasksTest, ARecountOfOneTypeLeavesTheOthersAndReachingTheTargetFinishes) {
  m_pLevel->AddTask(kTypeItem, "wood", 3, "TaskWood", 0);
  m_pLevel->AddTask(kTypeAnimal, "", 2, "TaskAnimal", 0);
  m_pLevel->SetStock({0, 3, 0, 0, 0});
  Recount(kTypeItem);
  EXPECT_EQ(m_pLevel->GetTasks()[0].m_iProgress, 3);
  EXPECT_EQ(m_pLevel->GetTasks()[1].m_iProgress, 0);
  EXPECT_EQ(m_pEvents->m_vEvents, (std::vector<std::pair<int, int>>{{kEventTaskDone, 0}}));
  EXPECT_FALSE(m_pLevel->IsAllDone());
}

// Without tasks nothing is left undone, so even a recount of type 0 finishes the level, until
// SetNoAutoFinish forbids it.
TEST_F(LevelTasksTest, WithoutTasksEveryRecountFinishesUnlessTheLevelSaysNo) {
  Recount(0);
  EXPECT_EQ(m_pEvents->m_vEvents, (std::vector<std::pair<int, int>>{{kEventLevelFinished, 0}}));
  m_pEvents->m_vEvents.clear();
  m_pLevel->SetNoAutoFinish(true);
  Recount(0);
  EXPECT_TRUE(m_pEvents->m_vEvents.empty());
}

TEST_F(LevelTasksTest, TheTaskTextTakesTheKeyWithTheCountFirst) {
  m_pLevel->AddTask(kTypeMan, "", 5, "TaskPeople", 0);
  // Target 5 and progress 2: 3 to go.
  cLevelTask& task = const_cast<cLevelTask&>(m_pLevel->GetTasks()[0]);
  task.m_iProgress = 2;
  EXPECT_EQ(m_pLevel->GetTaskText(0), "not found");
  SetLocaleString("TaskPeople", "Save %i people");
  EXPECT_EQ(m_pLevel->GetTaskText(0), "Save 3 people");
  SetLocaleString("TaskPeople_3", "Save three people");
  EXPECT_EQ(m_pLevel->GetTaskText(0), "Save three people");
  // A done task shows its target.
  task.m_iProgress = 6;
  // Progress 6 has passed target 5, so the count shown is 5 and not 5 - 6 = -1. No text is set for
  // "TaskPeople_5", so the general one is used.
  EXPECT_EQ(m_pLevel->GetTaskText(0), "Save 5 people");
}

// A known name brings its type and, for the house, its kind. The unknown name is dropped, so three
// calls leave two tasks.
TEST_F(LevelTasksTest, ScriptTaskNamesBecomeTasksOfTheirType) {
  m_pLevel->AddTaskByName({"TaskHouse", 2});
  m_pLevel->AddTaskByName({"TaskStewAllFires", 4});
  m_pLevel->AddTaskByName({"TaskNobodyKnows", 1});
  ASSERT_EQ(m_pLevel->GetTaskCount(), 2);
  const cLevelTask& house = m_pLevel->GetTasks()[0];
  EXPECT_EQ(house.m_iType, kTypeBuild);
  EXPECT_EQ(house.m_sKind, "house");
  EXPECT_EQ(house.m_iTarget, 2);
  // Fires must all be out: the count is not used.
  EXPECT_EQ(m_pLevel->GetTasks()[1].m_iType, kTaskFires);
  EXPECT_EQ(m_pLevel->GetTasks()[1].m_iTarget, 0);
}

TEST_F(LevelTasksTest, ALevelWithoutAHighlightGetsOneAndOneThatHasItKeepsIt) {
  // A plain scene writes no highlight into its stream, so the first load has to make one. The
  // saved level does contain it, and the second load must use that one. Both loads go into the
  // same level, so a highlight left over from the first would be counted too.
  cPlainScene source;
  source.CreateObject(kTypeObject, 0);
  cByteWriter writer;
  source.SaveLevel(writer, kLevelVersion);
  cByteReader reader(writer.GetData());
  m_pLevel->LoadLevel(reader, "test");
  ASSERT_EQ(m_pLevel->FindObjectsByType(kTypeHighlight, -1).size(), 1u);
  EXPECT_EQ(m_pLevel->GetHighlight(), m_pLevel->FindObjectsByType(kTypeHighlight, -1).front());
  cByteWriter saved;
  m_pLevel->SaveLevel(saved, kLevelVersion);
  cByteReader again(saved.GetData());
  m_pLevel->LoadLevel(again, "saved");
  EXPECT_EQ(m_pLevel->FindObjectsByType(kTypeHighlight, -1).size(), 1u);
}

}  // namespace
}  // namespace qel::test
