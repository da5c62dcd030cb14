// The railway station's answer to a train standing at it: a goods station unloads, an evacuation
// station sends its crowd aboard ten at a time, a plain station holds the train two seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/api/FixedStep.h"
#include "game/objects/items/Item.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/transport/Terminal.h"
#include "game/objects/transport/Train.h"
#include "game/objects/units/Man.h"
#include "game/scene/decor/Node.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

constexpr int kStepBound = 30 * 60;  // steps after which a stop that has not ended has hung

class TerminalTest : public cObjectLevelTest {
 protected:
  TerminalTest() {
    m_Sprites.DefineArea("train", {100, 40}, cTrain::kCarKinds);
    m_Sprites.DefineArea("railstation0", {160, 80});
    m_Sprites.DefineArea("railstation0_br", {160, 80});
    m_Sprites.DefineArea("body", {20, 30});
    m_Sprites.DefineSeries("body_run", {20, 30});
  }
  cTerminal* AddStation(bool bBuilt) {
    cTerminal* pStation = Add<cTerminal>({600, 300});
    pStation->SetTag(bBuilt ? "0" : "");
    pStation->SetKind("station");
    return pStation;
  }
  cTrain* AddTrain() {
    cTrain* pTrain = Add<cTrain>({560, 320});
    pTrain->SetTag("lppp");
    pTrain->SetKind("");
    return pTrain;
  }
  // A crowd on the square (100, 100) to (300, 300) with the members, idle inside it.
  cCrowd* AddCrowd(int iMembers) {
    cCrowd* pCrowd = Add<cCrowd>({0, 0});
    for (vec2 corner : std::vector<vec2>{{100, 100}, {300, 100}, {300, 300}, {100, 300}})
      pCrowd->Bind(Add<cNode>(corner));
    for (int i = 0; i < iMembers; ++i) {
      cMan* pMember = Add<cMan>({110.0f + 12.0f * static_cast<float>(i), 200.0f});
      pMember->SetKind("");
      pMember->AddSprite("body", "body");
      pMember->AddSpriteSeries("run", "body_run", 8);
      pMember->cObject::SetAnimation("body", 0);
      pMember->SetState(kUnitIdle);
      pCrowd->AddMember(pMember);
    }
    return pCrowd;
  }
  // Answers of Board until it lets the train go; the count of steps, or -1 when it never does.
  static int StepsToGo(cTerminal& station) {
    for (int i = 1; i <= kStepBound; ++i) {
      if (station.Board(kFixedStep) == cTerminal::kBoardGoOn) return i;
    }
    return -1;
  }
};

TEST_F(TerminalTest, APlainStationHoldsTheTrainTwoSecondsAndAnUnbuiltOneNotAtAll) {
  struct tCase {
    bool m_bBuilt;
    float m_fHold;  // seconds
  };
  for (const tCase& c : {tCase{true, cTerminal::kStopTime}, tCase{false, 0.0f}}) {
    SCOPED_TRACE(c.m_bBuilt);
    cTerminal* pStation = AddStation(c.m_bBuilt);
    EXPECT_EQ(pStation->IsBuilt(), c.m_bBuilt);
    EXPECT_EQ(pStation->GetWorkTime(), c.m_bBuilt ? 0.0f : cTerminal::kBuildTime);
    EXPECT_NEAR(static_cast<float>(StepsToGo(*pStation) - 1) * kFixedStep, c.m_fHold, 1.5f * kFixedStep);
    EXPECT_EQ(pStation->Board(kFixedStep), cTerminal::kBoardGoOn);  // and goes on answering so
    pStation->ResetStop();
    EXPECT_EQ(pStation->GetWaitTimer(), 0.0f);
  }
}

TEST_F(TerminalTest, AGoodsStationUnloadsTheAbsentItemsOneAfterTheOther) {
  AddTrain();
  cTerminal* pStation = AddStation(true);
  std::vector<cItem*> vItems;
  for (int i = 0; i < 4; ++i) {
    cItem* pItem = Add<cItem>({700.0f + 30.0f * static_cast<float>(i), 200.0f});
    pItem->SetKind("food");
    pItem->SetPresent(i == 1);  // one is there already
    pStation->AddItem(pItem);
    vItems.push_back(pItem);
  }
  const int iSteps = StepsToGo(*pStation);
  // Three flights of 1 s that start 0.5 s apart from 0.5 s: the last lands after 2.5 s.
  EXPECT_NEAR(static_cast<float>(iSteps) * kFixedStep, 2.5f, 2.0f * kFixedStep);
  EXPECT_EQ(m_Level.m_vRespawned.size(), 3u);
  for (const cItem* pItem : vItems) EXPECT_TRUE(pItem->IsPresent());
  // With every item there the train goes at once.
  EXPECT_EQ(pStation->Board(kFixedStep), cTerminal::kBoardGoOn);
}

TEST_F(TerminalTest, AnEvacuationStationSendsTenAStopAndLetsTheTrainGoWhenTheyAreAboard) {
  m_Level.InitLevel("107");
  const int iGroup = 107;
  cTrain* pTrain = AddTrain();
  cTerminal* pStation = AddStation(true);
  cCrowd* pCrowd = AddCrowd(14);
  EXPECT_EQ(pStation->CanSendUnit(), kSendNothingToDo);  // scenery on this level
  EXPECT_EQ(pStation->Board(kFixedStep), cTerminal::kBoardWait);
  std::vector<cMan*> vSent;
  for (cMan* pMember : pCrowd->GetMembers()) {
    if (pMember->GetGroup() == iGroup) vSent.push_back(pMember);
  }
  ASSERT_EQ(vSent.size(), 10u);
  for (const cMan* pMember : vSent) {
    EXPECT_EQ(pMember->GetState(), kUnitToTarget);
    EXPECT_EQ(pMember->GetLayer(), kBackLayer);
  }
  EXPECT_EQ(pStation->Board(kFixedStep), cTerminal::kBoardWait);  // none aboard yet
  for (size_t i = 0; i + 1 < vSent.size(); ++i) vSent[i]->SetState(kUnitCarried);
  EXPECT_EQ(pStation->Board(kFixedStep), cTerminal::kBoardWait);  // one is still walking
  vSent.back()->SetState(kUnitCarried);
  EXPECT_EQ(pStation->Board(kFixedStep), cTerminal::kBoardGoOn);
  EXPECT_EQ(pCrowd->GetMemberCount(), 4);
  EXPECT_EQ(m_Level.m_vPosted.back(), (tLevelEventSeen{kEventRecount, kTypePerson}));
  (void)pTrain;
}

TEST_F(TerminalTest, AnEvacuationStopWithNobodyToSendLetsTheTrainGo) {
  m_Level.InitLevel("107");
  struct tCase {
    const char* m_pCase;
    bool m_bTrain;
    int m_iMembers;  // -1: no crowd
  };
  const tCase kCases[] = {
      {"no crowd", true, -1},
      {"no train", false, 3},
      {"an empty crowd", true, 0},  // it would wait for ever for people who never come
  };
  for (const tCase& c : kCases) {
    SCOPED_TRACE(c.m_pCase);
    m_Level.Clear();
    if (c.m_bTrain) AddTrain();
    if (c.m_iMembers >= 0) AddCrowd(c.m_iMembers);
    cTerminal* pStation = AddStation(true);
    EXPECT_EQ(pStation->Board(kFixedStep), cTerminal::kBoardGoOn);
  }
}

}  // namespace
}  // namespace qel::test
