// The sheet of the level objects' art (art/levels/objects_sheet.txt) drawn from the built atlases on
// the OpenGL device, one screen per page, and saved as PNG pictures. With QEL_SHEET_SCREENSHOT set to
// a file path the pages are also written there ("<path>" and "<path>.2.png"), to be looked at.
#include <cstdlib>
#include <string>

#include "engine/render/SpriteBatch.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"
#include "tests/gl/AtlasFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/levelbuild/LevelText.h"

namespace qel::test {
namespace {

constexpr int kSceneWidth = 1366;  // window and back buffer, pixels: one page of the sheet
constexpr int kSceneHeight = 768;
constexpr int kPages = 2;
constexpr uint32_t kGrass = 0xFF5E8A4A;
constexpr const char* kFramePrefix = "frame";  // a decoration named "frame<N>" shows frame N

// The level scene's look without its interface: the objects draw into the test's batch.
class cSheetScene : public cBaseWidget {
 public:
  cSheetScene() : cBaseWidget("objects_sheet") {}
  cSpriteBatch* GetSpriteBatch() override { return &m_Batch; }
  uint32_t GetColor() const override { return 0xFFFFFFFF; }
  int GetLayerBlending(int iLayer) const override { return iLayer == 0 ? 0 : 1; }

  cSpriteBatch m_Batch;
};

class GlObjectsSheet : public GlAtlasFixture {
 protected:
  void SetUp() override {
    StartWithAtlases(kSceneWidth, kSceneHeight,
                     {"texture/units/crew", "texture/props/buildings", "texture/props/bases", "texture/props/barriers",
                      "texture/gui/items", "texture/gui/level_signs"});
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
    scene.m_Batch.Flush();
    PresentAndCapture();
  }

  // Whether a pixel other than grass lies inside the rectangle, moved down to its page.
  bool DrawsInside(const rect& frame, int iPageBottom) const {
    for (int y = static_cast<int>(frame.y) + 1; y < static_cast<int>(frame.y + frame.h); ++y) {
      for (int x = static_cast<int>(frame.x) + 1; x < static_cast<int>(frame.x + frame.w); ++x) {
        const int iRow = y - iPageBottom;
        if (x < 0 || x >= kSceneWidth || iRow < 0 || iRow >= kSceneHeight) continue;
        const tRgb pixel = Pixel(x, iRow);
        if (pixel.r != 0x5E || pixel.g != 0x8A || pixel.b != 0x4A) return true;
      }
    }
    return false;
  }

  void SavePage(const std::string& sPath) const {
    cImage shot(tPixelFormat::kFormatR8G8B8, kSceneWidth, kSceneHeight, 1);
    std::copy(m_vFrame.begin(), m_vFrame.end(), shot.GetLevel(0));
    EXPECT_EQ(cDataManager::WritePNG(shot, cPath(sPath)), kReadDone) << sPath;
  }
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
  }

  cTempFolder folder;
  const char* pOut = std::getenv("QEL_SHEET_SCREENSHOT");
  for (int iPage = 0; iPage < kPages; ++iPage) {
    DrawPage(scene, iPage);
    // Each sprite is drawn: something other than grass shows inside its frame.
    for (cObject* pObject : vObjects) {
      const rect frame = pObject->GetFrameRect();
      const int iPageOf = static_cast<int>(pObject->GetPosition().y) / kSceneHeight;
      if (iPageOf != iPage) continue;
      EXPECT_TRUE(DrawsInside(frame, iPage * kSceneHeight)) << pObject->GetKind() << " frame " << pObject->GetFrame();
    }
    const std::string sSuffix = iPage == 0 ? "" : "." + std::to_string(iPage + 1) + ".png";
    SavePage(folder / ("sheet" + std::to_string(iPage + 1) + ".png"));
    if (pOut) SavePage(pOut + sSuffix);
  }
}

}  // namespace
}  // namespace qel::test
