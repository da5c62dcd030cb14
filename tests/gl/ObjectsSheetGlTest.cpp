// The sheet of the level objects' art (art/levels/objects_sheet.txt) drawn from the built atlases on
// the OpenGL device, one screen per page, and saved as PNG pictures. A decoration named "burning" is
// drawn as a burning object is: darkened, with four fires of the bundled "fire" preset over it. With
// QEL_SHEET_SCREENSHOT set to a file path the pages are also written there ("<path>" and "<path>.2.png"), to
// be looked at.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteBatch.h"
#include "engine/resources/DataManager.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/particles/Effect.h"
#include "game/scene/Object.h"
#include "tests/gl/LevelObjectsFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/levelbuild/LevelText.h"

namespace qel::test {
namespace {

constexpr int kPages = 3;
constexpr const char* kFramePrefix = "frame";  // a decoration named "frame<N>" shows frame N
constexpr const char* kBurning = "burning";    // a decoration drawn on fire
constexpr uint32_t kBurntShade = 0xFF5A5A5A;   // the colour of a burning object, half way down its shade
constexpr int kFires = 4;                      // fires over a burning object, in quarter steps up
constexpr int kFireSteps = 45;                 // fixed steps the fires burn before the picture
constexpr float kStep = 1.0f / 30.0f;          // seconds of a fixed step

// The level scene's look without its interface: the objects draw into the test's batch.
class cSheetScene : public cBaseWidget {
 public:
  cSheetScene() : cBaseWidget("objects_sheet") {}
  cSpriteBatch* GetSpriteBatch() override { return &m_Batch; }
  uint32_t GetColor() const override { return 0xFFFFFFFF; }
  int GetLayerBlending(int iLayer) const override { return iLayer == 0 ? 0 : 1; }

  cSpriteBatch m_Batch;
};

class GlObjectsSheet : public GlLevelObjectsFixture {
 protected:
  void TearDown() override {
    m_vFires.clear();
    GlLevelObjectsFixture::TearDown();
  }

  // Sets the object on fire as a building burns: darkened, the fires at random x in quarter steps from
  // the bottom of its frame up.
  void SetOnFire(cSheetScene& scene, cObject& object) {
    object.SetColor(kBurntShade, 0xFFFFFFFF);
    const rect frame = object.GetFrameRect();
    for (int i = 0; i < kFires; ++i) {
      const float r = static_cast<float>(DrawAppRandom15()) / 32768.0f;
      // The fire burns where its page is drawn: its particles are born there.
      const int iPage = static_cast<int>(object.GetPosition().y) / kSceneHeight;
      const float fPageY = static_cast<float>(iPage * kSceneHeight);
      tFire fire{std::make_unique<cEffect>(),
                 {frame.x + 12.0f + r * (frame.w - 24.0f),
                  frame.y + 16.0f + i * (frame.h - 32.0f) / kFires - fPageY},
                 iPage};
      fire.m_pEffect->Create(&scene.m_Batch, "fire", "ex=smoke");
      fire.m_pEffect->SetPosition(fire.m_Position);
      m_vFires.push_back(std::move(fire));
    }
  }

  // Draws the objects of one page, layer by layer, moved down to the screen.
  void DrawPage(cSheetScene& scene, int iPage) {
    ASSERT_TRUE(g_pRender->Begin());
    g_pRender->SetClearColor(kGrass);
    g_pRender->Clear();
    g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
    g_pRender->SetBlendMode(1);
    scene.m_Batch.Clear();
    const vec2 shift{0.0f, static_cast<float>(iPage * kSceneHeight)};
    for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer) {
      for (cObject* pObject : scene.FindObjectsByType(kTypeDecor, iLayer)) {
        const vec2 position = pObject->GetPosition();
        if (static_cast<int>(position.y) / kSceneHeight != iPage) continue;
        pObject->SetPositionV(position - shift);
        pObject->Draw();
        pObject->SetPositionV(position);
      }
    }
    const Matrix4 identity;
    for (const tFire& fire : m_vFires) {
      if (fire.m_iPage == iPage) fire.m_pEffect->Draw(identity);
    }
    scene.m_Batch.Flush();
    PresentAndCapture();
  }

  struct tFire {
    std::unique_ptr<cEffect> m_pEffect;
    vec2 m_Position;  // on its page's screen
    int m_iPage = 0;
  };
  std::vector<tFire> m_vFires;
};

TEST_F(GlObjectsSheet, DrawsEveryObjectOfTheSheetInItsState) {
  std::string sText;
  const std::string sSheet = std::string(BRIMWALD_ART) + "/levels/objects_sheet.txt";
  ASSERT_EQ(cDataManager::ReadText(&sText, cPath(sSheet)), kReadDone) << sSheet;
  cSheetScene scene;
  int iVersion = 0;
  std::string sError;
  ASSERT_TRUE(levelbuild::ReadLevelText(sText, sSheet, scene, iVersion, sError)) << sError;

  // Every decoration's sprite is built, with the frame the sheet shows.
  const tObjectList vObjects = scene.FindObjectsByType(kTypeDecor, -1);
  ASSERT_GT(vObjects.size(), 100u);
  for (cObject* pObject : vObjects) {
    const std::string& sName = pObject->GetName();
    const int iFrame = sName.starts_with(kFramePrefix) ? std::atoi(sName.c_str() + 5) : 0;
    EXPECT_GT(pObject->GetFrameCount(), iFrame) << pObject->GetKind();
    pObject->SetFrame(iFrame);
    if (sName == kBurning) SetOnFire(scene, *pObject);
  }
  ASSERT_FALSE(m_vFires.empty());
  for (const tFire& fire : m_vFires) fire.m_pEffect->Draw(Matrix4());  // the axes of the first update
  for (int i = 0; i < kFireSteps; ++i)
    for (const tFire& fire : m_vFires) fire.m_pEffect->Update(kStep);

  cTempFolder folder;
  const char* pOut = std::getenv("QEL_SHEET_SCREENSHOT");
  for (int iPage = 0; iPage < kPages; ++iPage) {
    DrawPage(scene, iPage);
    // Each sprite is drawn: something other than grass shows inside its frame.
    for (cObject* pObject : vObjects) {
      const rect frame = pObject->GetFrameRect();
      const int iPageOf = static_cast<int>(pObject->GetPosition().y) / kSceneHeight;
      if (iPageOf != iPage) continue;
      EXPECT_TRUE(DrawsInside(frame, iPage * kSceneHeight))
          << pObject->GetKind() << " frame " << pObject->GetFrame();
    }
    const std::string sSuffix = iPage == 0 ? "" : "." + std::to_string(iPage + 1) + ".png";
    SaveFrame(folder / ("sheet" + std::to_string(iPage + 1) + ".png"));
    if (pOut) SaveFrame(pOut + sSuffix);
  }
}

// Every sprite the level objects look up by name is in the atlases, with the frames they step
// through: construction frames, the direction series of the worker, the two frames of the work bar.
TEST_F(GlObjectsSheet, TheAtlasesHoldEverySpriteTheLevelObjectsLookUp) {
  struct tSprites {
    std::vector<std::string> m_vNames;
    int m_iMinFrames;
  };
  std::vector<tSprites> vTable = {
      {{"base0",       "base1",        "base2",          "base3",     "finish_base0", "firestation",
        "hospital",    "police",       "seaport",        "garage0",   "kennel0",      "cranebase0",
        "build_place", "bar_stone00",  "stone_dynamite", "food",      "food_big",     "wood",
        "wood_big",    "money",        "money_big",      "gas",       "gas_big",      "boneres",
        "boneres_big", "icon_error",   "icon_marauder",  "icon_star", "icon_head",    "icon_firefighter",
        "icon_medic",  "icon_police",  "icon_man",       "icon_dog",  "part_bonus0",  "part_bonus1",
        "part_bonus2", "worker_wait0", "worker_shadow",  "target"},
       1},
      {{"progress", "icon_repair"}, 2},
      {{"firestation_br", "hospital_br", "police_br", "seaport_br", "garage0_br", "kennel0_br",
        "cranebase0_br", "broken_road0", "broken_road1", "broken_road2", "bar_stone00", "bar_stone_big00",
        "bar_tree00", "bridge_wood00", "bridge_auto00", "bridge_auto01", "bigbridge00", "swarm0", "swarm1"},
       5},
      {{"dynamite", "icon_exclamation"}, 6},
      {{"base_flag", "effect_explosion", "item_spark", "boat_wood", "boat_fish_idle", "boat_fish_action0",
        "boat_fish_action1", "bonus_fast_people", "bonus_fast_helicopter", "bonus_fast_boat",
        "bonus_fast_food", "bonus_fast_wood", "bonus_fast_money", "bonus_fast_offroader", "worker_wait1",
        "worker_wait2", "worker_ill", "worker_ill_alert", "worker_sink"},
       8},
  };
  for (const char* pKind : {"house", "sawmill", "burger", "gas", "dogfood"}) {
    for (int iLevel = 0; iLevel < 3; ++iLevel) {
      vTable.push_back({{pKind + std::to_string(iLevel)}, 1});
      vTable.push_back({{pKind + std::to_string(iLevel) + "_br"}, 5});
    }
  }
  for (const char* pSeries :
       {"worker_run",       "worker_bag",    "worker_pet",     "worker_gather", "worker_wood",
        "worker_pick",      "worker_repair", "worker_srepair", "worker_tap",    "worker_call",
        "man_run",          "man1_run",      "wman_run",       "wman1_run",     "firefighter_run",
        "firefighter_work", "medic_run",     "medic_work",     "cop_run",       "cop_hit"}) {
    for (int iHeading = 0; iHeading < 8; ++iHeading)
      vTable.push_back({{pSeries + std::to_string(iHeading)}, 8});
  }
  for (const char* pUnit : {"man", "man1", "wman", "wman1", "firefighter", "medic", "cop"}) {
    const std::string sUnit = pUnit;
    vTable.push_back({{sUnit + "_idle0"}, 1});
    vTable.push_back(
        {{sUnit + "_idle1", sUnit + "_idle2", sUnit + "_ill", sUnit + "_ill_alert", sUnit + "_sink"}, 8});
  }
  for (const tSprites& row : vTable) {
    for (const std::string& sName : row.m_vNames) {
      const tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(sName, false);
      EXPECT_NE(sprite.m_pTexture, nullptr) << sName;
      EXPECT_GE(sprite.m_iFrameCount, row.m_iMinFrames) << sName;
    }
  }
  // The worker's pick-up sets the work time of bonuses and dynamite: its play time is one second.
  const tSpriteInfoEx gather = GetSpriteAreas().GetSpriteInfoEx("worker_gather0", false);
  EXPECT_FLOAT_EQ(static_cast<float>(gather.m_iFrameCount) / gather.m_fFrameRate, 1.0f);
  // The fill of the work bar lies exactly over its track.
  const tSpriteInfoEx bar = GetSpriteAreas().GetSpriteInfoEx("progress", false);
  ASSERT_GE(bar.m_iFrameCount, 2);
  EXPECT_EQ(bar.m_pSizes[0], bar.m_pSizes[1]);
  EXPECT_EQ(bar.m_pOffsets[0], bar.m_pOffsets[1]);
}

}  // namespace
}  // namespace qel::test
