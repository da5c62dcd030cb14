#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/WindowMessages.h"
#include "game/screens/map/MapDecor.h"
#include "game/screens/map/MapObjectTypes.h"
#include "game/screens/map/MapPath.h"
#include "game/screens/map/MapPoint.h"
#include "tests/unit/screens/map/MapFixture.h"

namespace {

using namespace maptest;

// Counts the clicks the window gets on each of its controls.
class cClickRecorder : public qel::cWindowFunction {
 public:
  int OnMessage(qel::cWindow*, int iMessage, uint32_t, uint32_t uData) override {
    if (iMessage == qel::kMsgClicked) m_vClicks.push_back(uData);
    return 0;
  }
  std::vector<uint32_t> m_vClicks;
};

// A map of four points chained 001 to 004, each with its level's file, and a road, on a fresh
// player's profile, with the window "map" and its button "play" in an engine core.
class MapSceneTest : public cMapFixture {
 protected:
  MapSceneTest() {
    auto pRecorder = std::make_unique<cClickRecorder>();
    m_pRecorder = pRecorder.get();
    qel::cWindow* pWindow = m_pGame->GetGUI()->CreateWindow("map", std::move(pRecorder));
    new qel::cButtonSysCtrl(pWindow, "back");
    new qel::cButtonSysCtrl(pWindow, "play");
    std::string sPrevious;
    for (int i = 0; i < 4; ++i) {
      cObject* pPoint = m_pMap->CreateObject(kTypeMapPoint, 0);
      pPoint->SetName(Name(i));
      pPoint->SetTag(sPrevious);
      pPoint->SetKind("point");
      pPoint->SetPosition(200.0f + 300.0f * static_cast<float>(i),
                          300.0f + 50.0f * static_cast<float>(i % 2));
      sPrevious = Name(i);
      PutLevel(i, Name(i));
    }
    m_pPath = static_cast<cMapPath*>(m_pMap->CreateObject(kTypeMapPath, 0));
  }

  static std::string Name(int i) { return "00" + std::to_string(i + 1); }
  // Level buffer i holds the named level, as when its file was read at start-up.
  void PutLevel(int iIndex, const std::string& sName) {
    m_Garden.GetLevelBuffer(iIndex)->GetData() = shelltest::ToBytes(shelltest::LevelStream(sName));
  }
  cMapPoint* Point(int i) const { return static_cast<cMapPoint*>(m_pMap->FindPoint(Name(i))); }
  void Finish(const std::string& sLevel, bool bGameOver, bool bFirstTime) {
    GetProfileValue("finish", "level").SetString(sLevel);
    GetProfileValue("finish", "game_over").SetBool(bGameOver);
    GetProfileValue("finish", "first_time").SetBool(bFirstTime);
  }
  void SetReached(const std::string& sMax, const std::string& sCur) {
    GetProfileValue("max_level").SetString(sMax);
    GetProfileValue("cur_level").SetString(sCur);
  }
  std::vector<int> States() const {
    std::vector<int> v;
    for (int i = 0; i < 4; ++i) v.push_back(Point(i)->GetState());
    return v;
  }
  // The clicks the map window got, after the engine core delivered them.
  const std::vector<uint32_t>& Clicks() {
    Step();
    return m_pRecorder->m_vClicks;
  }

  cClickRecorder* m_pRecorder = nullptr;  // owned by its window
  cMapPath* m_pPath = nullptr;            // owned by the map
};

TEST_F(MapSceneTest, TheChainIsWalkedByNamesAndTags) {
  EXPECT_EQ(m_pMap->GetFirstPoint(), Point(0));
  EXPECT_EQ(m_pMap->GetLastPoint(), Point(3));
  EXPECT_EQ(m_pMap->GetPrevPoint(Point(0)), nullptr);
  EXPECT_EQ(m_pMap->GetPrevPoint(Point(2)), Point(1));
  EXPECT_EQ(m_pMap->GetNextPoint(Point(2)), Point(3));
  EXPECT_EQ(m_pMap->GetNextLevelName("003"), "004");
  EXPECT_EQ(m_pMap->GetNextLevelName("004"), "");
  EXPECT_EQ(m_pMap->GetNextLevelName("999"), "");
  EXPECT_TRUE(m_pMap->IsLevelBefore("001", "003"));
  EXPECT_FALSE(m_pMap->IsLevelBefore("003", "003"));
  EXPECT_FALSE(m_pMap->IsLevelBefore("004", "002"));
}

TEST_F(MapSceneTest, AChainThatLoopsBackOnItselfEndsTheWalks) {
  Point(0)->SetTag("004");  // no start any more
  EXPECT_EQ(m_pMap->GetFirstPoint(), nullptr);
  EXPECT_FALSE(m_pMap->IsLevelBefore("999", "003"));
  SetReached("003", "003");
  m_pMap->Refresh();
  EXPECT_EQ(Text("max_level"), "003");
}

// A highest level that is no point of the map is repaired to the point of the highest name at or
// below it (else to the first point), and a current level that names none, or lies beyond the
// highest, to the highest; each logged once, as the profile keeps the repair.
TEST_F(MapSceneTest, StoredLevelsThatNameNoOpenPointAreRepaired) {
  struct tCase {
    const char* m_pMax;
    const char* m_pCur;
    const char* m_pRepairedMax;
    const char* m_pRepairedCur;
    int m_iLines;
  };
  const tCase kCases[] = {
      {"099", "001", "004", "001", 1}, {"0", "0", "001", "001", 2},     {"002", "004", "002", "002", 1},
      {"002", "xyz", "002", "002", 1}, {"003", "002", "003", "002", 0},
  };
  for (const tCase& c : kCases) {
    SetReached(c.m_pMax, c.m_pCur);
    m_Log.Take();
    m_pMap->Refresh();
    EXPECT_EQ(Text("max_level"), c.m_pRepairedMax) << c.m_pMax;
    EXPECT_EQ(Text("cur_level"), c.m_pRepairedCur) << c.m_pCur;
    const std::string sLog = m_Log.Take();
    size_t iLines = 0;
    for (size_t i = sLog.find("names no level open on the map"); i != std::string::npos;
         i = sLog.find("names no level open on the map", i + 1))
      ++iLines;
    EXPECT_EQ(iLines, static_cast<size_t>(c.m_iLines)) << sLog;
    m_pMap->Refresh();
    EXPECT_EQ(m_Log.Take().find("names no level"), std::string::npos) << c.m_pMax;
  }
}

// A chain that loops (a point tagged with a later one) puts every point of the loop before every
// other: the level after the one won becomes the current one, and the highest stays.
TEST_F(MapSceneTest, AWinOnAChainThatLoopsNeverLowersTheHighestLevel) {
  for (const int iTagged : {0, 1}) {
    Point(iTagged)->SetTag("004");
    SetReached("004", "004");
    Finish("004", false, false);
    m_pMap->Refresh();
    EXPECT_EQ(Text("max_level"), "004") << iTagged;
    EXPECT_EQ(Text("cur_level"), Name(iTagged)) << iTagged;
    Point(iTagged)->SetTag(iTagged == 0 ? "" : Name(iTagged - 1));
  }
}

TEST_F(MapSceneTest, AFreshProfileWritesTheFirstPoint) {
  m_pMap->Refresh();
  EXPECT_EQ(Text("max_level"), "001");
  EXPECT_EQ(Text("cur_level"), "001");
  EXPECT_EQ(States(), (std::vector<int>{kPointFinished, kPointLocked, kPointLocked, kPointLocked}));
  EXPECT_TRUE(Point(0)->IsSelected());
  EXPECT_EQ(Point(0)->GetNumber(), 1);
  EXPECT_EQ(Point(3)->GetNumber(), 4);
}

TEST_F(MapSceneTest, TheExtraCampaignKeepsItsOwnLevels) {
  SetReached("002", "002");
  m_Garden.SetExtraMode(true);
  m_pMap->Refresh();
  EXPECT_EQ(Text("extra_max_level"), "001");
  EXPECT_EQ(Text("extra_cur_level"), "001");
  EXPECT_EQ(Text("max_level"), "002");
  m_pMap->OnObjectClick(Point(0));
  EXPECT_EQ(Text("extra_cur_level"), "001");
  EXPECT_EQ(Text("cur_level"), "002");
}

TEST_F(MapSceneTest, AFirstTimeFinishMovesCurAndMaxOnAndDropsItsStarsIn) {
  SetReached("002", "002");
  GetProfileValue("levels", "002", "stars").SetInt(2);
  Finish("002", false, true);
  m_pMap->Refresh();
  EXPECT_EQ(Text("max_level"), "003");
  EXPECT_EQ(Text("cur_level"), "003");
  EXPECT_EQ(States(), (std::vector<int>{kPointFinished, kPointJustDone, kPointFinished, kPointLocked}));
  EXPECT_EQ(Point(1)->GetStars(), 2);
  EXPECT_TRUE(Point(2)->IsSelected());
  EXPECT_FALSE(Point(1)->IsSelected());
  EXPECT_TRUE(GetProfileValue("finish").IsEmpty());  // applied once
  m_pMap->Refresh();
  EXPECT_EQ(Point(1)->GetState(), kPointFinished);
  EXPECT_EQ(Text("max_level"), "003");
}

TEST_F(MapSceneTest, AGameOverMovesNothing) {
  SetReached("003", "002");
  Finish("002", true, false);
  m_pMap->Refresh();
  EXPECT_EQ(Text("max_level"), "003");
  EXPECT_EQ(Text("cur_level"), "002");
  EXPECT_EQ(States(), (std::vector<int>{kPointFinished, kPointJustDone, kPointFinished, kPointLocked}));
}

// A level of the files that was not built would be won at once, having no task: winning the level
// before it opens nothing, until it is there.
TEST_F(MapSceneTest, AWonLevelOpensNoNextLevelThatIsNotBuilt) {
  std::string sPrevious = Name(3);
  for (const char* pName : {"616", "617"}) {
    cObject* pPoint = m_pMap->CreateObject(kTypeMapPoint, 0);
    pPoint->SetName(pName);
    pPoint->SetTag(sPrevious);
    pPoint->SetKind("point");
    sPrevious = pName;
  }
  PutLevel(16, "616");  // level 616 is built, 617 not
  SetReached("616", "616");
  Finish("616", false, true);
  m_pMap->Refresh();
  EXPECT_EQ(Text("max_level"), "616");
  EXPECT_EQ(Text("cur_level"), "616");
  PutLevel(17, "617");
  Finish("616", false, false);
  m_pMap->Refresh();
  EXPECT_EQ(Text("max_level"), "617");
}

TEST_F(MapSceneTest, AReplayedEarlierLevelMovesOnlyCur) {
  SetReached("004", "001");
  Finish("001", false, false);
  m_pMap->Refresh();
  EXPECT_EQ(Text("max_level"), "004");
  EXPECT_EQ(Text("cur_level"), "002");
}

TEST_F(MapSceneTest, TheLastPointFinishedKeepsCurAndMax) {
  SetReached("004", "004");
  Finish("004", false, true);
  m_pMap->Refresh();
  EXPECT_EQ(Text("max_level"), "004");
  EXPECT_EQ(Text("cur_level"), "004");
  for (int i = 0; i < 60; ++i) m_pMap->UpdateObjects();
  EXPECT_EQ(Point(3)->GetState(), kPointFinished);
}

TEST_F(MapSceneTest, DestroyedSpotsFollowTheStateOfTheirPoint) {
  struct tCase {
    const char* m_pTag;
    int m_iState;
  };
  const std::vector<tCase> vCases = {{"", 2}, {"999", 2}, {"004", 0}, {"001", 2}};
  std::vector<cObject*> vSpots;
  for (const tCase& c : vCases) {
    vSpots.push_back(m_pMap->CreateObject(kTypeMapDestr, 0));
    vSpots.back()->SetTag(c.m_pTag);
  }
  m_pMap->Refresh();
  for (size_t i = 0; i < vCases.size(); ++i)
    EXPECT_EQ(vSpots[i]->GetState(), vCases[i].m_iState) << vCases[i].m_pTag;
}

// The last point's level has no file: the finish before it does not open it, and a profile that
// reached it already (written by an older game) shows it locked all the same.
TEST_F(MapSceneTest, APointWithoutALevelFileStaysLocked) {
  m_Garden.GetLevelBuffer(3)->Clear();
  SetReached("003", "003");
  Finish("003", false, true);
  m_pMap->Refresh();
  EXPECT_EQ(Text("max_level"), "003");
  EXPECT_EQ(Text("cur_level"), "003");
  EXPECT_EQ(States(), (std::vector<int>{kPointFinished, kPointFinished, kPointFinished, kPointLocked}));
  m_pMap->OnObjectClick(Point(3));
  EXPECT_EQ(Text("cur_level"), "003");
  SetReached("004", "003");
  m_pMap->Refresh();
  EXPECT_EQ(Point(3)->GetState(), kPointLocked);
}

TEST_F(MapSceneTest, TheRoadRunsThroughThePointsFiveDotsAStretch) {
  m_pMap->Refresh();
  const std::vector<vec2>& vDots = m_pPath->GetDots();
  ASSERT_EQ(vDots.size(), 15u);
  for (int i = 0; i < 3; ++i) {
    const vec2 point = Point(i)->GetDrawPosition();
    EXPECT_NEAR(vDots[static_cast<size_t>(5 * i)].x, point.x, 1e-3f) << i;
    EXPECT_NEAR(vDots[static_cast<size_t>(5 * i)].y, point.y, 1e-3f) << i;
  }
}

TEST_F(MapSceneTest, ASecondClickOnAnotherPointOnlySelectsIt) {
  SetReached("003", "001");
  m_pMap->Refresh();
  m_pMap->OnObjectClick(Point(0));
  m_pMap->UpdateObjects();
  m_pMap->OnObjectClick(Point(1));
  EXPECT_TRUE(Point(1)->IsSelected());
  EXPECT_FALSE(Point(0)->IsSelected());
  EXPECT_EQ(Text("cur_level"), "002");
  EXPECT_TRUE(Clicks().empty());
}

TEST_F(MapSceneTest, ASecondClickOnTheSamePointWithinTheDoubleClickTimeStartsTheLevel) {
  SetReached("003", "001");
  m_pMap->Refresh();
  m_pMap->OnObjectClick(Point(1));
  for (int i = 0; i < 9; ++i) m_pMap->UpdateObjects();  // 0.3 s
  m_pMap->OnObjectClick(Point(1));
  EXPECT_EQ(Clicks(), (std::vector<uint32_t>{1u}));  // "play"
  EXPECT_EQ(m_pMap->GetLastClicked(), nullptr);
}

TEST_F(MapSceneTest, ASecondClickAfterTheDoubleClickTimeOnlySelectsAgain) {
  SetReached("003", "001");
  m_pMap->Refresh();
  m_pMap->OnObjectClick(Point(1));
  for (int i = 0; i < 11; ++i) m_pMap->UpdateObjects();  // 0.37 s
  m_pMap->OnObjectClick(Point(1));
  EXPECT_TRUE(Clicks().empty());
}

TEST_F(MapSceneTest, LockedPointsAreNotSelectedNorHit) {
  SetReached("002", "002");
  m_pMap->Refresh();
  m_pMap->OnObjectClick(Point(3));
  EXPECT_EQ(Text("cur_level"), "002");
  EXPECT_TRUE(Point(1)->IsSelected());
  EXPECT_EQ(Point(3)->HitTest(Point(3)->GetDrawPosition()), 0);
}

TEST_F(MapSceneTest, AnOpenedPointSquashesInAfterItsDelayAndBecomesReady) {
  Point(2)->SetState(kPointOpened);
  EXPECT_EQ(Point(2)->GetOpenDelay(), 1.0f);
  m_pMap->UpdateObjects();
  EXPECT_EQ(Point(2)->GetState(), kPointReady);
  for (int i = 0; i < 30; ++i) m_pMap->UpdateObjects();
  EXPECT_EQ(Point(2)->GetOpenDelay(), 0.0f);
  for (int i = 0; i < 120; ++i) m_pMap->UpdateObjects();
  EXPECT_EQ(Point(2)->GetScale().x, 1.0f);
}

TEST_F(MapSceneTest, TheCameraStaysInsideTheMapSideways) {
  m_pMap->SetCameraCentre(-500.0f, 0.0f);
  m_pMap->UpdateZoom();
  EXPECT_EQ(m_pMap->GetCamera().GetCentre().x, 683.0f);
  EXPECT_EQ(m_pMap->GetCamera().GetCentre().y, 384.0f);
  EXPECT_FALSE(m_pMap->CanScrollLeft());
  EXPECT_TRUE(m_pMap->CanScrollRight());
  m_pMap->SetCameraCentre(5000.0f, 0.0f);
  m_pMap->UpdateZoom();
  EXPECT_EQ(m_pMap->GetCamera().GetCentre().x, kMapWidth - 683.0f);
  EXPECT_FALSE(m_pMap->CanScrollRight());
}

TEST_F(MapSceneTest, AMissingMapBufferLeavesAnEmptyMapAndOneLogLine) {
  m_pMap->OnFocus(nullptr);
  EXPECT_EQ(m_pMap->GetObjectCount(), 0);
  const std::string sLog = m_Log.Take();
  EXPECT_NE(sLog.find("cMapWidget: {StaticPath}/level/map.lvl: no map level"), std::string::npos) << sLog;
  EXPECT_EQ(sLog.find("header is cut"), std::string::npos) << sLog;
  m_pMap->OnLostFocus();
}

}  // namespace
