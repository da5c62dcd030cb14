// The bonus-content screens drawn on the OpenGL device from the bundled data over the started game:
// every tab of the extras menu, the download's message, a soundtrack playing, a level's guide page,
// a character's page and an art preview at full size. With QEL_EXTRAS_SCREENSHOTS set to a folder the
// frames are also written there ("extras_guide.png", ...).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/util/PathValues.h"
#include "game/screens/ClickControl.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/screens/extras/ArtConceptImageCtrl.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/screens/extras/SoundTrackItemCtrl.h"
#include "tests/gl/GameGlFixture.h"

namespace qel::test {
namespace {

constexpr int kSettleSteps = 30;  // fixed steps for a screen to fade in

class GlExtras : public GlGameFixture {
 protected:
  void SetUp() override {
    GlGameFixture::SetUp();
    m_sSavedDocuments = g_sMyDocuments;
    g_sMyDocuments = m_Folder / "Documents";
    ResetExtrasState();
    Step(kSettleSteps);
  }
  void TearDown() override {
    ResetExtrasState();
    g_sMyDocuments = m_sSavedDocuments;
    GlGameFixture::TearDown();
  }
  void Shoot(const std::string& sName) {
    Step(kSettleSteps);
    DrawFrame();
    Save(m_Folder / (sName + ".png"));
    if (const char* pFolder = std::getenv("QEL_EXTRAS_SCREENSHOTS")) Save(std::string(pFolder) + "/" + sName + ".png");
  }
  void Click(const std::string& sWindow, const std::string& sControl) {
    ClickControl(m_pGame->GetGUI()->GetWindow(sWindow), sControl);
    Step(1);
  }
  cSmoothListCtrl& List() const {
    qel::cWindow* pWindow = m_pGame->GetGUI()->GetWindow("extraContent");
    return *dynamic_cast<cSmoothListCtrl*>(pWindow->GetControl(pWindow->GetControlIndex("list0")));
  }
  // The pointer on the button, pressed and released there, as the list passes it on.
  static void Press(cSmoothListItemCtrl& item, const CustomButton& button) {
    const uint32_t uAt = PackPosition(static_cast<int>(button.GetX()), static_cast<int>(button.GetY()));
    for (int iMessage : {kMsgMouseMove, kMsgLeftDown, kMsgLeftUp}) item.OnMessage(iMessage, 0, uAt);
  }

  std::string m_sSavedDocuments;
};

TEST_F(GlExtras, DrawsEveryTabAndPage) {
  Json::Value& profile = *m_pGarden->GetProfiles().GetActiveProfile();
  profile["max_level"] = "604";
  profile["levels"]["600"]["stars"] = 3;
  profile["levels"]["600"]["best_time"] = 75.5;
  profile["sticker_1"] = 1;
  m_pGarden->ShowWindow("extraContent", 1);
  Shoot("extras_guide");
  // The first level's icon shows the level's grass; the sixth, locked, its navy veil.
  EXPECT_TRUE(Holds(560, 515, 20, 20, tRgb{0x7C, 0xB0, 0x4C}, 40));
  EXPECT_TRUE(Holds(880, 365, 20, 20, tRgb{0x3A, 0x48, 0x3A}, 40));
  for (const char* pTab : {"btConceptArt", "btMusic", "btStickers", "btPersonages"}) {
    Click("extraContent", pTab);
    Shoot(std::string("extras_") + pTab);
  }

  Click("extraContent", "btConceptArt");
  Step(kSettleSteps);
  for (int iArt : {2, 5}) {
    List().EnsureVisible(iArt);
    auto* pArt = dynamic_cast<cArtConceptImageCtrl*>(List().GetItem(iArt));
    ASSERT_NE(pArt, nullptr);
    Press(*pArt, pArt->GetTickBox().GetTick());
  }
  Shoot("extras_ticked");
  Click("extraContent", "btDownload");
  Shoot("extras_download");
  Click("messagebox", "ok");
  Step(kSettleSteps);

  Click("extraContent", "btMusic");
  Step(kSettleSteps);
  auto* pTrack = dynamic_cast<cSoundTrackItemCtrl*>(List().GetItem(1));
  ASSERT_NE(pTrack, nullptr);
  Press(*pTrack, pTrack->GetPlayButton());
  Shoot("extras_playing");
  EXPECT_EQ(g_pPlayingTrackItem, pTrack);

  g_iExtraIndex = 0;
  m_pGarden->ShowWindow("persGuide", 1);
  Shoot("extras_persGuide");
  g_iExtraIndex = 0;
  m_pGarden->ShowWindow("levelGuide", 1);
  Shoot("extras_levelGuide");
  // The three stars of the level's best result, gold on the panel.
  EXPECT_TRUE(Holds(905, 525, 30, 30, tRgb{0xF4, 0xC4, 0x30}, 60));
  g_iExtraIndex = 2;
  m_pGarden->ShowWindow("imagePreview", 1);
  Shoot("extras_imagePreview");
  ASSERT_NE(g_pPreviewTexture, nullptr);
  EXPECT_EQ(g_pPreviewTexture->GetWidth(), 960);
  EXPECT_EQ(g_pPreviewTexture->GetHeight(), 540);
  // The picture fills the preview's list from its top: the fire scene's evening sky at the top left.
  EXPECT_TRUE(Holds(215, 680, 20, 15, tRgb{0xE8, 0x74, 0x4A}, 30));
}

}  // namespace
}  // namespace qel::test
