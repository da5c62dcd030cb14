// A small level of the real level objects (art/levels/objects_level.txt) played a few fixed steps on
// the level scene with the bundled atlases and drawn on the OpenGL device: a worker walking and one at
// work, houses from the empty lot to level 2, one burning and one burnt down, barriers blocked and
// cleared, pickups and bonuses. With QEL_LEVEL_SCREENSHOT set to a file path the picture is also
// written there, to be looked at.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/units/Worker.h"
#include "game/shell/GameMode.h"
#include "game/startup/Garden.h"
#include "tests/gl/LevelObjectsFixture.h"
#include "tests/support/ObjectsLevel.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

constexpr float kStep = 1.0f / 30.0f;  // seconds of a frame and of a fixed step
constexpr int kMaxSteps = 150;        // steps the first worker may take to reach its tree
constexpr int kWorkSteps = 45;        // steps of work, and of the fire, before the picture

class GlObjectsLevel : public GlLevelObjectsFixture {
 protected:
  void SetUp() override {
    GlLevelObjectsFixture::SetUp();
    m_sSavedAppPath = g_sAppPath;
    g_sAppPath = m_Folder.GetPath();
    m_pGarden = std::make_unique<cGarden>();
    m_pGarden->GetProfiles().Start(kGameModeMulti);
    m_pLevel = std::make_unique<cMagicWidget>();
    m_pLevel->SetSpriteBatch(&m_Batch);
  }
  void TearDown() override {
    m_pLevel.reset();
    m_pGarden.reset();
    g_sAppPath = m_sSavedAppPath;
    GlLevelObjectsFixture::TearDown();
  }

  cGameObject* Named(const std::string& sName) const {
    return static_cast<cGameObject*>(m_pLevel->FindObjectByName(sName, -1));
  }
  // Frames as the game plays them: the frame update, one fixed step and the picture, read back.
  void PlayFrames(int iFrames) {
    for (int i = 0; i < iFrames; ++i) {
      m_pLevel->Update(kStep);
      m_pLevel->Tick();
      ASSERT_TRUE(g_pRender->Begin());
      g_pRender->SetClearColor(kGrass);
      g_pRender->Clear();
      m_pLevel->Draw();
      PresentAndCapture();
    }
  }

  cTempFolder m_Folder;
  std::string m_sSavedAppPath;
  std::unique_ptr<cGarden> m_pGarden;
  cSpriteBatch m_Batch;
  std::unique_ptr<cMagicWidget> m_pLevel;
};

TEST_F(GlObjectsLevel, DrawsEveryObjectOfTheLevelInItsState) {
  std::string sError;
  ASSERT_TRUE(ReadObjectsLevel(*m_pLevel, m_Folder.GetPath(), "", sError)) << sError;
  ASSERT_EQ(m_pLevel->GetBuildMaxUp(), 2);
  m_pLevel->SetNoAutoFinish(true);
  m_pLevel->SetMode(kModePlay);
  m_pLevel->Start();
  m_pLevel->SetStock({100, 100, 100, 100, 100});
  PlayFrames(1);

  // The states the level is shown in: cleared barriers, a burning house, a burnt one.
  for (cObject* pObject : m_pLevel->FindObjectsByType(kTypeBarrier, -1)) {
    if (pObject->GetName() == "cleared") static_cast<cBarrier*>(pObject)->SetState(kBarrierCleared);
  }
  static_cast<cBuild*>(Named("burning"))->SetOnFire();
  static_cast<cBuild*>(Named("burnt"))->BurnDown();

  // Two orders: the near tree is worked, then the far stone is walked to.
  m_pLevel->OnObjectClick(Named("worked"));
  const tObjectList vWorkers = m_pLevel->FindObjectsByType(kTypeWorker, -1);
  ASSERT_EQ(vWorkers.size(), 2u);
  const auto isState = [&](int iState) {
    return std::any_of(vWorkers.begin(), vWorkers.end(),
                       [&](cObject* pWorker) { return static_cast<cWorker*>(pWorker)->GetState() == iState; });
  };
  for (int i = 0; i < kMaxSteps && !isState(kUnitWorking); ++i) PlayFrames(1);
  m_pLevel->OnObjectClick(Named("walked_to"));
  PlayFrames(kWorkSteps);
  EXPECT_TRUE(isState(kUnitWorking));
  EXPECT_TRUE(isState(kUnitToTarget));

  // Every object but the cleared barriers that hide draws something inside its frame: a sprite
  // missing from the atlases leaves an object without frames, which fails here.
  const tObjectList vObjects = m_pLevel->FindObjectsByKind(kGameObjectTypeId, -1);
  ASSERT_EQ(vObjects.size(), 34u);
  for (cObject* pObject : vObjects) {
    const auto* pBarrier = pObject->GetType() == kTypeBarrier ? static_cast<cBarrier*>(pObject) : nullptr;
    if (pBarrier && pBarrier->GetState() == kBarrierCleared && pBarrier->HidesOnClear()) continue;
    EXPECT_GT(pObject->GetFrameCount(), 0) << pObject->GetType() << " " << pObject->GetKind();
    EXPECT_TRUE(DrawsInside(pObject->GetFrameRect())) << pObject->GetType() << " " << pObject->GetKind();
  }
  SaveFrame(m_Folder / "level.png");
  if (const char* pOut = std::getenv("QEL_LEVEL_SCREENSHOT")) SaveFrame(pOut);
}

}  // namespace
}  // namespace qel::test
