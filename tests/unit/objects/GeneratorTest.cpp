// The generator and the water pump: switched by a worker's order, paying gas each running second,
// clearing the floods and swarms linked by name, stopping for good when they are gone or for now when
// the gas runs out, and the night rule of some levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/machines/Generator.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Puts a machine and some barriers on the fake level, steps the machine alone and checks its
// state, the gas left in the level's stock, and the sounds and texts it caused. A machine finds
// its barriers by name when LinkObjects runs, so a test makes the barriers first, links, and then
// switches. The same work-finished message turns a stopped machine on and a running one off. From
// then on the machine's own updates take the gas and clear the barriers, since nothing here
// updates the barriers themselves.
class GeneratorTest : public cObjectLevelTest {
 protected:
  GeneratorTest() {
    for (const char* pArea : {"generator", "waterpump", "swarm0", "swarm1"})
      m_Sprites.DefineArea(pArea, {40, 40});
    m_Sprites.DefineArea("worker_gather0", {20, 20}, 8);  // 8 frames at 10 a second
  }
  // The default name is the one AddFlood uses too, so a machine and a flood made with defaults get
  // linked; an empty name leaves the machine without links.
  cGenerator* AddMachine(const std::string& sKind, const std::string& sName = "machine") {
    auto* pMachine = Add<cGenerator>({180.0f, 160.0f});
    pMachine->SetName(sName);
    pMachine->SetKind(sKind);
    return pMachine;
  }
  cBarrier* AddFlood(float x, float fWorkTime, const std::string& sName = "machine") {
    auto* pFlood = Add<cBarrier>({x, 100.0f});
    pFlood->SetName(sName);
    pFlood->SetKind("swarm1");
    // Set after the kind, so that the test's time is the one that stands.
    pFlood->SetWorkTime(fWorkTime);
    return pFlood;
  }
  // The worker's switching order finished.
  void Switch(cGenerator* pMachine) { pMachine->OnMessage(kMsgWorkFinished, 0); }
  // Whole running seconds of steps.
  void RunSeconds(cGenerator* pMachine, int iSeconds) {
    // The game runs 30 fixed steps a second, so 4 seconds are 120 updates.
    for (int i = 0; i < iSeconds * 30; ++i) pMachine->Update();
  }
};

TEST_F(GeneratorTest, TheKindSetsTheRunningCostAndTheSwitchingWork) {
  cGenerator* pGenerator = AddMachine("");
  EXPECT_EQ(pGenerator->GetKind(), "generator");
  // Gas is the fourth amount: 2 a second for the generator, 8 for the pump. The price of the
  // switching order itself stays zero.
  EXPECT_EQ(pGenerator->GetRunningCost(), (cResources{0, 0, 0, 2, 0}));
  // The switching work lasts as long as the worker's gathering animation: 8 frames at 10 a second
  // make 0.8 s.
  EXPECT_FLOAT_EQ(pGenerator->GetWorkTime(), 0.8f);
  EXPECT_EQ(pGenerator->GetPrice(), cResources());
  EXPECT_EQ(pGenerator->GetServiceType(), kTypeWorker);
  EXPECT_EQ(AddMachine("waterpump")->GetRunningCost(), (cResources{0, 0, 0, 8, 0}));
}

TEST_F(GeneratorTest, APumpClearsTwoFloodsOfFiveSecondsInItsFifthSecondAndStopsForGood) {
  cGenerator* pPump = AddMachine("waterpump");
  cBarrier* pFlood1 = AddFlood(140.0f, 5.0f);
  cBarrier* pFlood2 = AddFlood(220.0f, 5.0f);
  // Bears another name, so it must stay out of the links: two are expected below, not three.
  AddFlood(260.0f, 5.0f, "other");
  pPump->LinkObjects();
  ASSERT_EQ(pPump->GetLinked().size(), 2u);
  m_Level.m_Stock = {0, 0, 0, 100, 0};
  Switch(pPump);
  EXPECT_EQ(pPump->GetState(), kGeneratorRunning);
  EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{"generator_start", "pump_water"}));
  // Four paid seconds take 32 of the 100 gas, and floods of 5 seconds still stand.
  RunSeconds(pPump, 4);
  EXPECT_EQ(pFlood1->GetState(), kBarrierStanding);
  EXPECT_EQ(m_Level.m_Stock.Get(kResourceGas), 100 - 4 * 8);
  // The fifth second is paid before the machine finishes, which leaves 60. Both floods fall in the
  // same second, so they are worked on together, not one after the other.
  RunSeconds(pPump, 1);
  EXPECT_EQ(pFlood1->GetState(), kBarrierCleared);
  EXPECT_EQ(pFlood2->GetState(), kBarrierCleared);
  EXPECT_EQ(pPump->GetState(), kGeneratorFinished);
  EXPECT_EQ(m_Level.m_Stock.Get(kResourceGas), 100 - 5 * 8);
  EXPECT_EQ(PlayedSounds().back(), "generator_stop");
  // One text for each of the five paid seconds.
  EXPECT_EQ(m_Level.m_vFloatingTexts.size(), 5u);
  // Finished: no hit, no order, no more gas.
  EXPECT_EQ(pPump->HitTest(pPump->GetPosition()), 0);
  EXPECT_EQ(pPump->CanSendUnit(), kSendNothingToDo);
  RunSeconds(pPump, 3);
  EXPECT_EQ(m_Level.m_Stock.Get(kResourceGas), 100 - 5 * 8);
}

TEST_F(GeneratorTest, WithoutGasTheMachineStopsAtItsNextSecondWithoutPaying) {
  cGenerator* pGenerator = AddMachine("generator");
  AddFlood(140.0f, 10.0f);
  pGenerator->LinkObjects();
  // Enough for one second only: the first takes 2 and leaves 1, the next cannot be covered, so the
  // machine turns off and the 1 remains. A new order is then refused for the same shortage.
  m_Level.m_Stock = {0, 0, 0, 3, 0};
  Switch(pGenerator);
  RunSeconds(pGenerator, 1);
  EXPECT_EQ(m_Level.m_Stock.Get(kResourceGas), 1);
  RunSeconds(pGenerator, 1);
  EXPECT_EQ(pGenerator->GetState(), kGeneratorOff);
  EXPECT_EQ(m_Level.m_Stock.Get(kResourceGas), 1);
  EXPECT_EQ(pGenerator->CanSendUnit(), kSendShortOfResources);
}

// Having no links differs from having cleared them all: the machine does not finish but goes on
// paying, 3 seconds at 2 gas taking 20 down to 14. The second switch leaves it off, not finished,
// so it could be started again.
TEST_F(GeneratorTest, AMachineWithoutLinkedObjectsRunsAndPaysUntilSwitchedOff) {
  cGenerator* pGenerator = AddMachine("generator", "");
  pGenerator->LinkObjects();
  EXPECT_TRUE(pGenerator->GetLinked().empty());
  m_Level.m_Stock = {0, 0, 0, 20, 0};
  Switch(pGenerator);
  RunSeconds(pGenerator, 3);
  EXPECT_EQ(m_Level.m_Stock.Get(kResourceGas), 14);
  EXPECT_EQ(pGenerator->GetState(), kGeneratorRunning);
  Switch(pGenerator);
  EXPECT_EQ(pGenerator->GetState(), kGeneratorOff);
  EXPECT_EQ(PlayedSounds().back(), "generator_stop");
}

TEST_F(GeneratorTest, OnANightLevelAStoppedGeneratorStartsOnlyAtNightButStopsAnyTime) {
  // The fake level makes its rules from the level's name, so the name must be set before the
  // machine is asked.
  m_Level.InitLevel("661");
  m_Level.m_Stock = {0, 0, 0, 20, 0};
  cGenerator* pGenerator = AddMachine("generator");
  EXPECT_EQ(pGenerator->CanSendUnit(), kSendOnlyAtNight);
  m_Level.m_bDark = true;
  EXPECT_EQ(pGenerator->CanSendUnit(), kSendOk);
  Switch(pGenerator);
  // Day has come again, but the machine is running, so the order would stop it and the night rule
  // does not apply.
  m_Level.m_bDark = false;
  EXPECT_EQ(pGenerator->CanSendUnit(), kSendOk);
}

TEST_F(GeneratorTest, TheHintOffersToStartAtItsCostOrToStop) {
  SetLocaleString("generator_on", "Start it");
  SetLocaleString("generator_off", "Stop it");
  SetLocaleString("waterpump_on", "Start the pump");
  SetLocaleString("Price", "Price");
  m_Level.m_Stock = {0, 0, 0, 20, 0};
  cGenerator* pGenerator = AddMachine("generator");
  // Finding the text at position 0 means that the hint starts with it; how the cost itself is
  // written is left open.
  EXPECT_EQ(pGenerator->GetHint().rfind("Start it\nPrice: ", 0), 0u);
  Switch(pGenerator);
  EXPECT_EQ(pGenerator->GetHint(), "Stop it");
  EXPECT_EQ(AddMachine("waterpump")->GetHint().rfind("Start the pump\n", 0), 0u);
  // The locale strings are shared by the whole program and would otherwise reach later tests.
  ResetLocaleTable();
}

TEST_F(GeneratorTest, ARunningMachineTremblesByUnderHalfAPixel) {
  cGenerator* pGenerator = AddMachine("generator");
  m_Level.m_Stock = {0, 0, 0, 20, 0};
  Switch(pGenerator);
  // Twenty updates are under one second, so the machine is still running at each check.
  for (int i = 0; i < 20; ++i) {
    pGenerator->Update();
    const vec2 offset = pGenerator->GetDrawOffset();
    EXPECT_TRUE(offset.x >= -0.5f && offset.x < 0.5f && offset.y >= -0.5f && offset.y < 0.5f);
  }
  Switch(pGenerator);
  // The offset is read after one more update, by which time it must be back to exactly zero.
  pGenerator->Update();
  EXPECT_EQ(pGenerator->GetDrawOffset(), vec2{});
}

}  // namespace
}  // namespace qel::test
