// The evacuation by train of the named levels: the people come from the spawn source to the crowd
// while the clock runs, every few seconds as the source's tag says and never more than ten at once,
// and the train is called when the stock holds the gas of the source's group number, which it pays.
#include <gtest/gtest.h>

#include "game/objects/ObjectTypes.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/transport/Train.h"
#include "tests/unit/level/LevelPlayFixture.h"

namespace qel::test {
namespace {

constexpr int kRoadNodes = 10;
constexpr int kGasAsked = 30;  // the source's group number

class LevelTrainEvacuationTest : public ::testing::Test, public cLevelShell, public cLevelPlayFixture {
 protected:
  LevelTrainEvacuationTest() : cLevelPlayFixture(kRoadNodes) {
    m_pLevel->InitLevel("646");
    Node("source_person", "1", kGasAsked, NodePosition(kRoadNodes - 1));
    // The crowd's square around the first nodes, its centre above the second.
    for (const vec2 corner :
         {vec2{60.0f, 60.0f}, vec2{220.0f, 60.0f}, vec2{220.0f, 180.0f}, vec2{60.0f, 180.0f}})
      Node("", cCrowd::kBoundTag, 1, corner);
    Node("", cCrowd::kCentreTag, 1, {140.0f, 130.0f});
    m_pTrain = static_cast<cTrain*>(m_pLevel->CreateObject(kTypeTrain, 0));
    m_pTrain->SetTag("lppp");
    m_pTrain->SetKind("");
    m_pTrain->SetPosition(100.0f, 600.0f);
    m_pLevel->Start();
  }
  void Node(const std::string& sName, const std::string& sTag, int iGroup, vec2 position) {
    cObject* pNode = m_pLevel->CreateObject(kTypeNode, 0);
    pNode->SetName(sName);
    pNode->SetTag(sTag);
    pNode->SetGroup(iGroup);
    pNode->SetPosition(position.x, position.y);
  }
  void AddGas(int iAmount) {
    cResources gas;
    gas.Set(kResourceGas, iAmount);
    m_pLevel->AddResources(gas);
  }
  void Steps(int iSteps) {
    for (int i = 0; i < iSteps; ++i) m_pLevel->Tick();
  }
  int Members() const { return m_pLevel->GetCrowd() ? m_pLevel->GetCrowd()->GetMemberCount() : -1; }

  cTrain* m_pTrain = nullptr;
};

TEST_F(LevelTrainEvacuationTest, TheTrainWaitsForTheGasAskedAndPaysItWhenItGoes) {
  EXPECT_EQ(m_pLevel->GetTrainPrice().Get(kResourceGas), kGasAsked);
  AddGas(kGasAsked - 1);
  Steps(30);
  EXPECT_EQ(m_pTrain->GetState(), cTrain::kTrainOff);
  EXPECT_EQ(m_pLevel->GetStock().Get(kResourceGas), kGasAsked - 1);
  AddGas(1);
  Steps(1);
  EXPECT_EQ(m_pTrain->GetState(), cTrain::kTrainRunning);
  EXPECT_EQ(m_pLevel->GetStock().Get(kResourceGas), 0);
}

TEST_F(LevelTrainEvacuationTest, PeopleComeWithTheClockOneASecondUntilTheCrowdHoldsTen) {
  m_pLevel->SetNoOrderYet(true);
  Steps(90);
  EXPECT_EQ(Members(), 0);  // the clock stands
  m_pLevel->SetNoOrderYet(false);
  Steps(25);
  EXPECT_EQ(Members(), 0);
  Steps(10);
  EXPECT_EQ(Members(), 1);
  Steps(30);
  EXPECT_EQ(Members(), 2);
  Steps(30 * 20);
  EXPECT_EQ(Members(), 10);
  EXPECT_EQ(m_pLevel->FindObjectsByType(kTypePerson, -1).size(), 10u);
  for (cObject* pPerson : m_pLevel->FindObjectsByType(kTypePerson, -1))
    EXPECT_EQ(pPerson->GetKind(), "evacuate");
}

}  // namespace
}  // namespace qel::test
