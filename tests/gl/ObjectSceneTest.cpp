// Scene objects drawn through the sprite batch on the OpenGL device: the crew member from the built
// atlas walking in all 8 headings round two props, and a row of them drawn larger as turned quads;
// captured and saved as a PNG. With QEL_OBJECT_SCREENSHOT set to a file path the picture is also
// written there, to be looked at.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/TextureFiles.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/script/Script.h"
#include "game/scene/Object.h"
#include "game/shell/SpriteAreaLua.h"
#include "game/scene/SpriteAreas.h"
#include "tests/gl/GlFixture.h"
#include "tests/support/ObjectScene.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

constexpr int kSceneWidth = 1366;  // window and back buffer, pixels
constexpr int kSceneHeight = 768;
constexpr int kHeadings = 8;
constexpr float kRingRadius = 230.0f;  // units from the centre to the walking crew
constexpr vec2 kCentre{683.0f, 330.0f};
constexpr uint32_t kGrass = 0xFF5E8A4A;

class GlObjectScene : public GlFixture {
 protected:
  void SetUp() override {
    StartDevice(kSceneWidth, kSceneHeight);
    ASSERT_TRUE(CreateScript());
    RegisterSpriteAreaFunctions(g_pLuaState);
    GetSpriteAreas().Clear();
    for (const char* pTexture : {"texture/units/crew", "texture/props/props"}) {
      ASSERT_EQ(LoadTextureFile(cPath(std::string(BRIMWALD_DATA) + "/" + pTexture), false), kReadDone)
          << pTexture;
    }
  }
  void TearDown() override {
    m_vObjects.clear();
    DestroyScript();
    GetSpriteAreas().Clear();
    ClearTextureMap();
    GlFixture::TearDown();
  }

  cObject* Add(const std::string& sArea, vec2 position, int iMode) {
    m_vObjects.push_back(std::make_unique<cObject>(&m_Scene));
    cObject* pObject = m_vObjects.back().get();
    EXPECT_TRUE(pObject->AddSprite("anim", sArea)) << sArea;
    pObject->SetAnimation("anim", iMode);
    pObject->SetPositionV(position);
    return pObject;
  }

  cObjectScene m_Scene;
  std::vector<std::unique_ptr<cObject>> m_vObjects;
};

TEST_F(GlObjectScene, CrewWalksInEightHeadings) {
  std::vector<cObject*> vRing;
  for (int h = 0; h < kHeadings; ++h) {
    const float a = 2.0f * std::numbers::pi_v<float> * h / kHeadings;
    cObject* pUnit = Add("crew_walk_" + std::to_string(h),
                         kCentre + vec2{std::cos(a), std::sin(a)} * kRingRadius, cFrameAnim::kLoop);
    for (int i = 0; i < h * 2; ++i) pUnit->Update();  // each at another point of its stride
    vRing.push_back(pUnit);
  }
  Add("prop_cone", kCentre + vec2{-60, 0}, cFrameAnim::kStopped);
  cObject* pBeacon = Add("prop_beacon", kCentre + vec2{60, 0}, cFrameAnim::kLoop);
  for (int i = 0; i < 4; ++i) pBeacon->Update();
  std::vector<cObject*> vLarge;
  for (int h = 0; h < kHeadings; ++h) {
    cObject* pUnit = Add("crew_walk_" + std::to_string(h), {120.0f + h * 160.0f, 680.0f}, cFrameAnim::kLoop);
    pUnit->SetScaleXY(2.5f, 2.5f);
    for (int i = 0; i < h * 3; ++i) pUnit->Update();
    vLarge.push_back(pUnit);
  }

  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(kGrass);
  g_pRender->Clear();
  g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
  g_pRender->SetBlendMode(1);
  g_pRender->ResetFrameCounters();
  m_Scene.m_Batch.Clear();
  for (const auto& pObject : m_vObjects) {
    if (pObject->GetScale() == vec2{1.0f, 1.0f}) {
      pObject->Draw();
    } else {
      pObject->DrawBatched();
    }
  }
  m_Scene.m_Batch.Flush();
  EXPECT_LE(g_pRender->GetFrameCounters().m_iDrawCalls, 4);  // one run per texture change
  PresentAndCapture();

  // The red helmet over each unit's position, the orange cone, and grass between them.
  for (const cObject* pUnit : vRing) {
    const tRgb helmet =
        Pixel(static_cast<int>(pUnit->GetPosition().x), static_cast<int>(pUnit->GetPosition().y));
    EXPECT_TRUE(helmet.r > 150 && helmet.g < 110 && helmet.b < 110)
        << "heading at " << pUnit->GetPosition().x << "," << pUnit->GetPosition().y << ": " << helmet.r << " "
        << helmet.g << " " << helmet.b;
  }
  for (const cObject* pUnit : vLarge) {
    const tRgb helmet =
        Pixel(static_cast<int>(pUnit->GetPosition().x), static_cast<int>(pUnit->GetPosition().y));
    EXPECT_TRUE(helmet.r > 150 && helmet.g < 110 && helmet.b < 110) << pUnit->GetPosition().x;
  }
  ExpectPixel(static_cast<int>(kCentre.x), static_cast<int>(kCentre.y + 150), {0x5E, 0x8A, 0x4A}, 1);
  const tRgb cone = Pixel(static_cast<int>(kCentre.x - 60 + 9), static_cast<int>(kCentre.y));
  EXPECT_TRUE(cone.r > 200 && cone.g > 80 && cone.g < 160 && cone.b < 80)
      << cone.r << " " << cone.g << " " << cone.b;

  cImage shot(tPixelFormat::kFormatR8G8B8, kSceneWidth, kSceneHeight, 1);
  std::copy(m_vFrame.begin(), m_vFrame.end(), shot.GetLevel(0));
  cTempFolder folder;
  EXPECT_EQ(cDataManager::WritePNG(shot, cPath(folder / "objects.png")), kReadDone);
  if (const char* pOut = std::getenv("QEL_OBJECT_SCREENSHOT")) {
    EXPECT_EQ(cDataManager::WritePNG(shot, cPath(pOut)), kReadDone);
  }
}

}  // namespace
}  // namespace qel::test
