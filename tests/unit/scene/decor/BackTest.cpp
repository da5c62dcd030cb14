// The background: its tiles from the data folder by kind, laid out in two columns, shared by every
// background, released with it, and a background that neither moves, turns nor scales.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Device.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/util/PathValues.h"
#include "game/scene/decor/Back.h"
#include "tests/support/ObjectScene.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/render/RenderFixture.h"

namespace qel::test {
namespace {

class BackTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    StartDevice();
    m_sSavedStaticPath = g_sStaticPath;
    g_sStaticPath = m_Folder.GetPath();
  }
  void TearDown() override {
    g_sStaticPath = m_sSavedStaticPath;
    ClearTextureMap();
    RenderFixture::TearDown();
  }

  // A picture of the size as the tile of the kind.
  void WriteTile(const std::string& sKind, int iTile, int iWidth, int iHeight) {
    m_Folder.Write("texture/back/.keep", "");
    cImage image(kFormatR8G8B8A8, iWidth, iHeight, 1);
    ASSERT_EQ(cDataManager::WritePNG(
                  image, cPath(m_Folder / ("texture/back/" + sKind + "_" + std::to_string(iTile) + ".png"))),
              0);
  }

  // The rectangles of the quads drawn, in order.
  std::vector<tFloatRect> DrawnTiles(cBack& back) {
    m_Scene.m_Batch.Clear();
    back.Draw();
    std::vector<tFloatRect> vRects;
    const tSpriteVertex* v = m_Scene.m_Batch.GetVertices();
    for (int i = 0; i < m_Scene.m_Batch.GetVertexCount(); i += 6)
      vRects.push_back({v[i].m_fX, v[i].m_fY, v[i + 5].m_fX - v[i].m_fX, v[i + 5].m_fY - v[i].m_fY});
    return vRects;
  }

  cTempFolder m_Folder;
  std::string m_sSavedStaticPath;
  cObjectScene m_Scene;
};

struct tLayoutCase {
  std::vector<int> m_vTiles;  // which of the four exist: tile i is 64 + 16 i wide, 32 + 8 i high
  std::vector<tFloatRect> m_vDrawn;
};

TEST_F(BackTest, TilesFormALeftAndARightColumn) {
  const tLayoutCase kCases[] = {
      {{0, 1, 2, 3}, {{0, 0, 64, 32}, {0, 32, 80, 40}, {80, 0, 96, 48}, {80, 48, 112, 56}}},
      {{0, 1}, {{0, 0, 64, 32}, {0, 32, 80, 40}}},
      {{0, 2}, {{0, 0, 64, 32}, {64, 0, 96, 48}}},  // the corner moves by tile 0's width
      {{3}, {{0, 0, 112, 56}}},
      {{}, {}},
  };
  int iCase = 0;
  for (const tLayoutCase& c : kCases) {
    const std::string sKind = "case" + std::to_string(iCase++);
    for (int i : c.m_vTiles) WriteTile(sKind, i, 64 + 16 * i, 32 + 8 * i);
    cBack back(&m_Scene);
    back.SetKind(sKind);
    EXPECT_EQ(DrawnTiles(back), c.m_vDrawn) << sKind;
  }
}

TEST_F(BackTest, TilesAreRegisteredClampedAndReleasedWithTheBackground) {
  WriteTile("meadow", 0, 64, 32);
  {
    cBack back(&m_Scene);
    back.SetKind("meadow");
    const std::shared_ptr<cTexture> pTile = FindTexture("_background0_");
    ASSERT_NE(pTile, nullptr);
    EXPECT_EQ(GetBackTiles()[0], pTile);
    EXPECT_EQ(pTile->GetAddressMode(), static_cast<uint32_t>(kAddressClamp));
    EXPECT_NE(pTile->GetDeviceTexture(), nullptr);  // loaded at once
    EXPECT_EQ(FindTexture("_background1_"), nullptr);
  }
  EXPECT_EQ(FindTexture("_background0_"), nullptr);
  EXPECT_EQ(GetBackTiles()[0], nullptr);
}

TEST_F(BackTest, TheSameKindAgainLoadsNothing) {
  WriteTile("meadow", 0, 64, 32);
  cBack back(&m_Scene);
  back.SetKind("meadow");
  const std::shared_ptr<cTexture> pFirst = FindTexture("_background0_");
  back.SetKind("meadow");
  EXPECT_EQ(FindTexture("_background0_"), pFirst);
}

// The slots are shared: a second background takes them, and the first one going does not take
// the second one's picture with it.
TEST_F(BackTest, ASecondBackgroundKeepsItsTilesWhenTheFirstGoes) {
  WriteTile("meadow", 0, 64, 32);
  WriteTile("desert", 0, 32, 16);
  auto pFirst = std::make_unique<cBack>(&m_Scene);
  pFirst->SetKind("meadow");
  cBack second(&m_Scene);
  second.SetKind("desert");
  EXPECT_EQ(DrawnTiles(*pFirst), (std::vector<tFloatRect>{{0, 0, 32, 16}}));
  pFirst.reset();
  EXPECT_EQ(DrawnTiles(second), (std::vector<tFloatRect>{{0, 0, 32, 16}}));
  EXPECT_NE(FindTexture("_background0_"), nullptr);
}

TEST_F(BackTest, ABackgroundNeitherMovesTurnsNorScales) {
  cBack back(&m_Scene);
  EXPECT_EQ(back.GetLayer(), kBackLayer);
  back.SetPosition(10.0f, 20.0f);
  back.MoveByXY(5.0f, 5.0f);
  back.SetAngle(1.0f);
  back.SetScaleXY(2.0f, 3.0f);
  EXPECT_EQ(back.GetPosition(), (vec2{}));
  EXPECT_EQ(back.GetDrawPosition(), (vec2{}));
  EXPECT_EQ(back.GetAngle(), 0.0f);
  EXPECT_EQ(back.GetScale(), (vec2{1.0f, 1.0f}));
  EXPECT_EQ(back.GetFrameRect(), (rect{0.0f, 0.0f, 1366.0f, 768.0f}));
  const tFrameQuad quad = back.GetFrameQuad();
  EXPECT_EQ(quad[0], (vec2{0.0f, 0.0f}));
  EXPECT_EQ(quad[2], (vec2{1366.0f, 768.0f}));
}

}  // namespace
}  // namespace qel::test
