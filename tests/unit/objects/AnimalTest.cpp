// The animals: set up by kind and tag, their wandering between waits, looks and walks, their hit test
// while an order waits, the saving that counts them and unlocks the achievements, the helicopter's
// animals, and the shared voice of the level's animals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "game/objects/animals/Animal.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// A level whose random walks go to the far end of its road.
class cWalkLevel : public cFakeLevel {
 public:
  // Notes the hop limits the animal asked for, so a test can read them back, and answers with two
  // points: where the animal stands and the road's east end at x 260. With m_bRoutes off the route
  // is empty, which is how the tests hold an animal in place.
  std::vector<vec2> FindRouteToObject(cGameObject* pObject, int iMaxHops, int iMinHops) override {
    m_iMaxHops = iMaxHops;
    m_iMinHops = iMinHops;
    if (!m_bRoutes) return {};
    return {pObject->GetPosition(), {260.0f, 100.0f}};
  }
  bool m_bRoutes = true;
  int m_iMaxHops = 0;
  int m_iMinHops = 0;
};

class AnimalTest : public ::testing::Test {
 protected:
  // Five nodes lie 40 apart, numbered from 0 at x 100, so an animal added at x 140 stands on node
  // 1. ResetVoices clears state held by the class rather than by one animal; without it a test
  // would start with what the previous one left behind.
  AnimalTest() {
    m_Level.MakeRoad({{100, 100}, {140, 100}, {180, 100}, {220, 100}, {260, 100}});
    m_Level.SetMode(kModePlay);
    m_Sprites.DefineArea("worker_gather0", {20, 20}, 10);  // a second of work
    m_Sprites.DefineArea("worker_shadow", {20, 10});
    for (const char* pKind : {"cat", "dog"}) {
      for (int v = 0; v < 3; ++v) {
        const std::string sPrefix = std::string(pKind) + std::to_string(v) + "_";
        for (int i = 0; i < 3; ++i) m_Sprites.DefineArea(sPrefix + "idle" + std::to_string(i), {30, 30}, 4);
        for (const char* pSeries : {"walk", "run", "look"})
          m_Sprites.DefineSeries(sPrefix + pSeries, {30, 30}, 4);
      }
    }
    cAnimal::ResetVoices();
  }
  // The tag goes in before the kind: the same kind "dog" has another price and service type under
  // the tag "heli", so both must be known by the time the animal is set up.
  cAnimal* AddAnimal(const std::string& sKind, const std::string& sTag = "") {
    auto* pAnimal = new cAnimal(&m_Level);
    pAnimal->SetPosition(140.0f, 100.0f);
    pAnimal->SetTag(sTag);
    pAnimal->SetKind(sKind);
    m_Level.AddObject(pAnimal, 0);
    return pAnimal;
  }
  // Steps until the animal is in the state; whether it came.
  bool StepUntil(cAnimal* pAnimal, int iState, int iSteps = 600) {
    // The state is looked at before each update, so an animal already in it passes without moving
    // on. The default of 600 steps is 20 s at 30 steps a second.
    for (int i = 0; i < iSteps && pAnimal->GetState() != iState; ++i) pAnimal->Update();
    return pAnimal->GetState() == iState;
  }

  cObjectSprites m_Sprites;
  cWalkLevel m_Level;
};

TEST_F(AnimalTest, ACatOrADogCostsFoodAndAWorkersGatheringTime) {
  SetLocaleString("cat", "A cat");
  SetLocaleString("Price", "Price");
  cAnimal* pCat = AddAnimal("cat");
  EXPECT_EQ(pCat->GetState(), kAnimalWaiting);
  EXPECT_EQ(pCat->GetPrice(), (cResources{20, 0, 0, 0, 0}));
  EXPECT_EQ(pCat->GetServiceType(), kTypeWorker);
  EXPECT_FLOAT_EQ(pCat->GetWorkTime(), 1.0f);
  // rfind with start 0 finds a match only at the very beginning, so this is a prefix test and
  // leaves the text after "Price: " open.
  EXPECT_EQ(pCat->GetHint().rfind("A cat\nPrice: ", 0), 0u);
  EXPECT_EQ(pCat->GetRoadNodes(), std::vector<int>{1});
  ResetLocaleTable();
}

TEST_F(AnimalTest, AnAnimalOnTheHeliTagIsTheHelicoptersAndFliesOff) {
  SetLocaleString("AnimalForHelicopter", "Heli only");
  cAnimal* pDog = AddAnimal("dog", "heli");
  EXPECT_EQ(pDog->GetPrice(), (cResources{0, 0, 0, 80, 0}));
  EXPECT_EQ(pDog->GetServiceType(), kTypeHelicopter);
  EXPECT_EQ(pDog->GetHint().rfind("Heli only\n", 0), 0u);
  pDog->OnMessage(kMsgWorkFinished, 0);
  EXPECT_EQ(pDog->GetState(), kAnimalFlown);
  EXPECT_EQ(pDog->HitTest(pDog->GetPosition()), 0);
  ResetLocaleTable();
}

TEST_F(AnimalTest, ItWaitsThenWalksToARandomNodeLooksRoundAndChoosesAgain) {
  cAnimal* pCat = AddAnimal("cat");
  ASSERT_TRUE(StepUntil(pCat, kAnimalWalking));  // the wait played out
  EXPECT_EQ(m_Level.m_iMinHops, 2);
  EXPECT_EQ(m_Level.m_iMaxHops, 10);
  EXPECT_EQ(pCat->GetAnimationBase(), "walk");
  EXPECT_EQ(pCat->GetAnimationName(), "walk0");       // heading east
  // Three seconds of walking take about 90 steps, so 200 leave room to spare yet still fail a walk
  // that stalls.
  ASSERT_TRUE(StepUntil(pCat, kAnimalLooking, 200));  // 120 units at 40 a second
  // One step covers 40 / 30 = 1.33 units, so the tolerance of 1.5 allows the animal to stop one
  // step short of the end.
  EXPECT_NEAR(pCat->GetPosition().x, 260.0f, 1.5f);
  EXPECT_EQ(pCat->GetPath().GetCount(), 0);
  EXPECT_EQ(pCat->GetAnimationName(), "find0");
  ASSERT_TRUE(StepUntil(pCat, kAnimalWalking));  // the look played once, then the next walk
}

TEST_F(AnimalTest, WithoutARouteItWaitsOnceMore) {
  m_Level.m_bRoutes = false;
  cAnimal* pCat = AddAnimal("cat");
  for (int i = 0; i < 200; ++i) pCat->Update();
  EXPECT_EQ(pCat->GetState(), kAnimalWaiting);
  EXPECT_EQ(pCat->GetAnimationName().rfind("wait", 0), 0u);
}

TEST_F(AnimalTest, AWalkingAnimalIsHitAndStopsForItsOrderButNotWhileTheOrderWaits) {
  cAnimal* pCat = AddAnimal("cat");
  ASSERT_TRUE(StepUntil(pCat, kAnimalWalking));
  // One more step moves the animal off its node, so the hit tests below show that the ground
  // follows it and does not stay at the start.
  pCat->Update();
  const vec2 position = pCat->GetPosition();
  EXPECT_EQ(pCat->HitTest(position + vec2{31.0f, 25.0f}), 1);
  EXPECT_EQ(pCat->HitTest(position + vec2{32.0f, 0.0f}), 0);  // strictly inside its ground
  pCat->OnMessage(kMsgOrderQueued, 0);
  EXPECT_EQ(pCat->GetState(), kAnimalWaiting);
  EXPECT_EQ(pCat->HitTest(position), 0);
  for (int i = 0; i < 200; ++i) pCat->Update();
  EXPECT_EQ(pCat->GetState(), kAnimalWaiting);  // no walk while the order waits
  // Withdrawing the order makes the animal clickable again and sends it into a look, not straight
  // back to its walk.
  pCat->OnMessage(kMsgOrderWithdrawn, 0);
  EXPECT_EQ(pCat->GetState(), kAnimalLooking);
  EXPECT_EQ(pCat->HitTest(pCat->GetPosition()), 1);
}

struct tSavedCase {
  const char* m_pLevel;
  std::vector<std::string> m_vAchievements;
};

TEST_F(AnimalTest, ASavedAnimalIsCountedCheersAndUnlocksItsAchievements) {
  // Level "630" unlocks two achievements and "621" one of them. The lists are compared as vectors,
  // so the order of unlocking counts too.
  const std::vector<tSavedCase> vCases = {{"630", {"achieve_620", "achieve_020"}}, {"621", {"achieve_020"}}};
  for (const tSavedCase& c : vCases) {
    // Achievements and posted events outlast one turn of the loop; if they were not emptied, the
    // second case would also see those of the first.
    UnlockedAchievements().clear();
    m_Level.InitLevel(c.m_pLevel);
    m_Level.m_vPosted.clear();
    cAnimal* pDog = AddAnimal("dog");
    pDog->OnMessage(kMsgWorkFinished, 0);
    EXPECT_EQ(pDog->GetState(), kAnimalSaved);
    EXPECT_EQ(m_Level.m_vPosted, (std::vector<tLevelEventSeen>{{kEventRecount, kTypeAnimal}}));
    EXPECT_EQ(PlayedSounds().back().rfind("dog_joy", 0), 0u);
    EXPECT_EQ(UnlockedAchievements(), c.m_vAchievements) << c.m_pLevel;
    const vec2 position = pDog->GetPosition();
    for (int i = 0; i < 60; ++i) pDog->Update();
    EXPECT_EQ(pDog->GetPosition(), position);  // no longer updated
    EXPECT_EQ(pDog->HitTest(position), 0);
  }
}

TEST_F(AnimalTest, EveryTwentySecondsOneOfTheAnimalsIsHeard) {
  m_Level.m_bRoutes = false;
  AddAnimal("cat");
  AddAnimal("cat");
  PlayedSounds().clear();
  // At 30 steps a second 20 s are 600 steps, so 1810 steps hold three voices and end well before a
  // fourth at 2400. Two cats still give three sounds and not six, because they share one timer.
  for (int i = 0; i < 3 * 600 + 10; ++i) {
    cAnimal::ArmVoice();
    m_Level.Step();
  }
  ASSERT_EQ(PlayedSounds().size(), 3u);
  for (const std::string& sVoice : PlayedSounds()) {
    EXPECT_TRUE(sVoice == "cat0" || sVoice == "cat1" || sVoice == "cat2") << sVoice;
  }
}

TEST_F(AnimalTest, WithACatAndADogEitherIsHeard) {
  m_Level.m_bRoutes = false;
  AddAnimal("cat");
  AddAnimal("dog");
  PlayedSounds().clear();
  // The loop stops at the 40th voice; 610 steps for each leave ten spare over the 600 it takes.
  // With an even draw, 40 voices from one kind alone would be a chance of about 1 in 2 to the
  // 39th, so the random choice does not make this test flicker.
  for (int i = 0; i < 40 * 610 && PlayedSounds().size() < 40u; ++i) {
    cAnimal::ArmVoice();
    m_Level.Step();
  }
  bool bCat = false, bDog = false;
  for (const std::string& sVoice : PlayedSounds()) {
    bCat = bCat || sVoice.rfind("cat", 0) == 0;
    bDog = bDog || sVoice.rfind("dog", 0) == 0;
  }
  EXPECT_EQ(PlayedSounds().size(), 40u);
  EXPECT_TRUE(bCat && bDog);
}

}  // namespace
}  // namespace qel::test
