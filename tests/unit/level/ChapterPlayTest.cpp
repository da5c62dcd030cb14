// The first chapter's levels played from the bundled data by a simple scripted player on the game
// started over the null platform: each frame it places an order on every object whose work advances
// the level's tasks and that it can pay for (the barriers, the items, the ruins, and on the build
// places the buildings of the tasks' products, as the build menu would), and otherwise waits. Every
// level must load with no warning in the log and be won within its time; each prints its time,
// stars, score and the orders placed.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/items/Item.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensFixture;

constexpr int kChapterLevels = 1;
constexpr int kFirstLevelName = 600;
constexpr int kLoadFrames = 300;
constexpr float kThreeStarShare = 0.6666667f;  // the script's max_time of the level's time limit

struct tProductBuilding {
  const char* m_pTask;
  const char* m_pKind;
  int m_iGrantBit;
};
// The building whose product a task asks for, and its bit among the level's granted kinds.
constexpr std::array<tProductBuilding, 6> kProductBuildings = {{
    {"TaskWood", "sawmill", kGrantedSawmill},
    {"TaskFood", "burger", kGrantedBurger},
    {"TaskMoney", "house", kGrantedHouse},
    {"TaskHouse", "house", kGrantedHouse},
    {"TaskGas", "derrick", kGrantedDerrick},
    {"TaskBone", "dogfood", kGrantedDogFood},
}};

class ChapterPlay : public GameScreensFixture, public ::testing::WithParamInterface<int> {
 protected:
  ChapterPlay() {
    m_Garden.SetCurLevelIndex(GetParam());
    m_iFirstLine = (*m_pLog)->m_vLines.size();
    m_Garden.SwitchWidget("level", "menu");
    for (int i = 0; i < kLoadFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
  }

  // The warnings and errors logged since the level began to load.
  std::string LevelWarnings() const {
    std::string sLines;
    const auto& vLines = (*m_pLog)->m_vLines;
    for (size_t i = m_iFirstLine; i < vLines.size(); ++i)
      if (vLines[i].m_sColour != qel::kLogInfo) sLines += vLines[i].m_sSender + ": " + vLines[i].m_sText + "\n";
    return sLines;
  }

  // The buildings the tasks' products ask for that the level grants, in task order.
  std::vector<std::string> WantedBuildings() const {
    std::vector<std::string> vKinds;
    for (const cLevelTask& task : g_pLevel->GetTasks()) {
      for (const tProductBuilding& entry : kProductBuildings) {
        if (task.m_sName == entry.m_pTask && (g_pLevel->GetGrantedMask() & entry.m_iGrantBit) != 0)
          vKinds.push_back(entry.m_pKind);
      }
    }
    return vKinds;
  }

  // The price of a new building of the kind, taken from one made for the asking as the build menu does.
  cResources BuildingPrice(const std::string& sKind) {
    const auto it = m_mPrices.find(sKind);
    if (it != m_mPrices.end()) return it->second;
    cObject* pProbe = g_pLevel->CreateObject(kTypeBuild, 0);
    pProbe->SetPosition(-1000.0f, -1000.0f);
    pProbe->SetKind(sKind);
    const cResources price = static_cast<cGameObject*>(pProbe)->GetPrice();
    g_pLevel->RemoveObject(pProbe);
    return m_mPrices[sKind] = price;
  }

  bool HasOrder(const cGameObject* pObject) const {
    for (const cWorkOrder& order : g_pLevel->GetWorkOrders())
      if (order.m_pTarget == pObject) return true;
    return false;
  }

  // Whether an order on the object advances the level: a standing barrier, an item lying there, a
  // ruin to build up, an empty build place.
  static bool IsWorthAnOrder(const cObject* pObject) {
    switch (pObject->GetType()) {
      case kTypeBarrier:
        return pObject->GetState() != kBarrierCleared;
      case kTypeItem:
        return static_cast<const cItem*>(pObject)->IsPresent();
      case kTypeBuild:
        return !static_cast<const cBuild*>(pObject)->IsBuilt();
      case kTypeBuildPlace:
        return !static_cast<const cBuildPlace*>(pObject)->HasBuilding();
      default:
        return false;
    }
  }

  // The build menu's choice on the place: the building under construction, its products named, and
  // its paid order.
  bool Build(cBuildPlace* pPlace, const std::string& sKind) {
    if (!g_pLevel->HasResources(BuildingPrice(sKind))) return false;
    cBuild* pBuilding = g_pLevel->BuildOnPlace(pPlace, sKind);
    pPlace->SetItemsKind(ProductNameOf(sKind));
    return g_pLevel->AddWorkOrder(pBuilding, 1, pBuilding->GetServiceType());
  }

  // One look over the level: an order on every object worth one that can take it now.
  void PlaceOrders() {
    const std::vector<std::string> vWanted = WantedBuildings();
    size_t iPlace = 0;
    for (cObject* pObject : g_pLevel->FindObjectsByKind(kGameObjectTypeId, -1)) {
      auto* pTarget = static_cast<cGameObject*>(pObject);
      const bool bPlace = pObject->GetType() == kTypeBuildPlace;
      if (bPlace) ++iPlace;
      if (!IsWorthAnOrder(pObject) || HasOrder(pTarget) || pTarget->CanSendUnit() != kSendOk) continue;
      if (bPlace) {
        if (vWanted.empty()) continue;
        m_iOrders += Build(static_cast<cBuildPlace*>(pTarget), vWanted[(iPlace - 1) % vWanted.size()]);
        continue;
      }
      const size_t iBefore = g_pLevel->GetWorkOrders().size();
      g_pLevel->OnObjectClick(pTarget);
      m_iOrders += g_pLevel->GetWorkOrders().size() > iBefore;
    }
  }

  size_t m_iFirstLine = 0;
  int m_iOrders = 0;
  std::map<std::string, cResources> m_mPrices;
};

TEST_P(ChapterPlay, TheScriptedPlayerWinsTheLevelInTime) {
  const std::string sName = std::to_string(kFirstLevelName + GetParam());
  ASSERT_EQ(g_pLevel->GetMode(), kModePlay);
  ASSERT_EQ(g_pLevel->GetLevelName(), sName);
  EXPECT_EQ(LevelWarnings(), "");
  ASSERT_GT(g_pLevel->GetTaskCount(), 0);
  const float fMaxTime = g_pLevel->GetTimeLimit() * kThreeStarShare;
  const int iMaxFrames = static_cast<int>((fMaxTime + 10.0f) * 30.0f);
  for (int i = 0; i < iMaxFrames && (g_pLevel->GetFinishFlags() & kFinishedBit) == 0; ++i) {
    PlaceOrders();
    Step();
  }
  std::printf("level %s | time %6.1f s of %4.0f | stars %i | score %5i | orders %2i\n", sName.c_str(),
              g_pLevel->GetTime(), fMaxTime, g_pLevel->GetStars(), g_pLevel->GetScore(), m_iOrders);
  ASSERT_NE(g_pLevel->GetFinishFlags() & kFinishedBit, 0) << "not finished; orders " << m_iOrders;
  EXPECT_FALSE(g_pLevel->IsLost());
  EXPECT_LE(g_pLevel->GetTime(), fMaxTime);
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, ChapterPlay, ::testing::Range(0, kChapterLevels),
                         [](const ::testing::TestParamInfo<int>& level) {
                           return "Level" + std::to_string(kFirstLevelName + level.param);
                         });

}  // namespace
