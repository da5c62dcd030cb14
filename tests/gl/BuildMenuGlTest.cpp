// The build and upgrade menus drawn on the OpenGL device over the level of the real objects
// (art/levels/objects_level.txt) in the started game with its level interface. With
// QEL_BUILD_MENU_SCREENSHOT or QEL_UPGRADE_MENU_SCREENSHOT set to a file path the frame is also
// written there as a PNG file, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/render/TextureFiles.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Build.h"
#include "tests/gl/GameGlFixture.h"
#include "tests/support/ObjectsLevel.h"

namespace qel::test {
namespace {

constexpr int kSettleFrames = 30;  // the interface and the menu have faded in
constexpr uint32_t kGrass = 0xFF5E8A4A;

class GlBuildMenu : public GlGameFixture {
 protected:
  void SetUp() override {
    GlGameFixture::SetUp();
    // The level objects' atlases read at once, as the level's preload does.
    for (const char* pTexture : {"texture/units/crew", "texture/props/buildings", "texture/props/bases",
                                 "texture/props/barriers"}) {
      ASSERT_EQ(LoadTextureFile(cPath(std::string(BRIMWALD_DATA) + "/" + pTexture), false), kReadDone) << pTexture;
    }
    PlayObjectsLevel();
  }
  // The level of the real objects in play under its interface, with a stock that pays for some of
  // the options only.
  void PlayObjectsLevel() {
    PlayLevel();
    g_pLevel->Clear();
    std::string sError;
    ASSERT_TRUE(ReadObjectsLevel(*g_pLevel, m_Folder.GetPath(), "", sError)) << sError;
    g_pLevel->SetNoAutoFinish(true);
    g_pLevel->SetMode(kModePlay);
    g_pLevel->Start();
    g_pLevel->SetStock(cResources{30, 70, 120, 5, 12});
    m_pGarden->ShowWindow("level", 2);
    Step(kSettleFrames);
  }
  cGameObject* FirstOfType(int iType) const {
    const tObjectList vFound = g_pLevel->FindObjectsByType(iType, -1);
    return vFound.empty() ? nullptr : static_cast<cGameObject*>(vFound.front());
  }
  cBuild* House(int iLevel) const { return qel::test::FindHouse(*g_pLevel, iLevel); }
  // The frame over grass, with the pointer resting on the control.
  void DrawWithPointerOn(const std::string& sWindow, const std::string& sHovered) {
    int x = 0, y = 0;
    PixelCentre(sWindow, sHovered, x, y);
    m_pGame->OnMouseMove(x, kScreenHeight - y);
    Step(kSettleFrames);
    ASSERT_TRUE(g_pRender->Begin());
    g_pRender->SetClearColor(kGrass);
    g_pRender->Clear();
    m_pGame->Draw();
    PresentAndCapture();
  }
  // The centre of a control in pixels of the picture (rows from the bottom, as the virtual screen).
  void PixelCentre(const std::string& sWindow, const std::string& sControl, int& x, int& y) const {
    cWindow* pWindow = m_pGame->GetGUI()->GetWindow(sWindow);
    const tCtrlRect rc = pWindow->GetControl(pWindow->GetControlIndex(sControl))->GetRect();
    x = static_cast<int>(rc.m_fX + rc.m_fWidth / 2.0f);
    y = static_cast<int>(rc.m_fY + rc.m_fHeight / 2.0f);
  }
};

TEST_F(GlBuildMenu, DrawsTheRingOfOptionsAboutTheBuildPlace) {
  cGameObject* pPlace = FirstOfType(kTypeBuildPlace);
  ASSERT_NE(pPlace, nullptr);
  // In the middle of the screen, on the workers' road.
  pPlace->SetPosition(560.0f, 140.0f);
  g_pLevel->AttachToRoad(pPlace);
  pPlace->MarkRouteCheck();
  g_pLevel->SetGrantedMask(kGrantedAll & ~kGrantedDogFood);
  g_pLevel->OnObjectClick(pPlace);
  Step(kSettleFrames);
  ASSERT_TRUE(m_pGame->GetGUI()->IsWindowShown("build"));
  DrawWithPointerOn("build", "bt_house");
  SaveTo("QEL_BUILD_MENU_SCREENSHOT");
  // The burger's bun in the middle of its disc, and the padlock's gold on the dog food's.
  int x = 0, y = 0;
  PixelCentre("build", "img_burger", x, y);
  EXPECT_TRUE(Holds(x, y + 8, 1, 1, tRgb{0xE0, 0x9A, 0x3A}, 60));
  PixelCentre("build", "lock_dogfood", x, y);
  EXPECT_TRUE(Holds(x, y, 1, 1, tRgb{0xE8, 0xB0, 0x20}, 60));
}

TEST_F(GlBuildMenu, DrawsTheUpdateAndTheDestroyOverTheBuilding) {
  cBuild* pHouse = House(0);
  ASSERT_NE(pHouse, nullptr);
  g_pLevel->OnObjectClick(pHouse);
  Step(kSettleFrames);
  ASSERT_TRUE(m_pGame->GetGUI()->IsWindowShown("build_update"));
  DrawWithPointerOn("build_update", "update");
  SaveTo("QEL_UPGRADE_MENU_SCREENSHOT");
  // The green of the upgrade arrow.
  int x = 0, y = 0;
  PixelCentre("build_update", "img_update", x, y);
  EXPECT_TRUE(Holds(x, y, 1, 1, tRgb{0x6C, 0xC0, 0x4A}, 60));
}

}  // namespace
}  // namespace qel::test
