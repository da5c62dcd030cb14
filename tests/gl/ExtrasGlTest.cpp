// The bonus-content screens drawn on the OpenGL device from the bundled data over the started game:
// every tab of the extras menu, a level's guide page, a character's page and an art preview. With
// QEL_EXTRAS_SCREENSHOTS set to a folder the frames are also written there ("extras_guide.png", ...).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "game/screens/ClickControl.h"
#include "game/screens/extras/ExtrasState.h"
#include "tests/gl/GameGlFixture.h"

namespace qel::test {
namespace {

constexpr int kSettleSteps = 30;  // fixed steps for a screen to fade in

class GlExtras : public GlGameFixture {
 protected:
  void Shoot(const std::string& sName) {
    Step(kSettleSteps);
    DrawFrame();
    Save(m_Folder / (sName + ".png"));
    if (const char* pFolder = std::getenv("QEL_EXTRAS_SCREENSHOTS"))
      Save(std::string(pFolder) + "/" + sName + ".png");
  }
  void Click(const std::string& sWindow, const std::string& sControl) {
    ClickControl(m_pGame->GetGUI()->GetWindow(sWindow), sControl);
    Step(1);
  }
};

TEST_F(GlExtras, DrawsEveryTabAndPage) {
  Step(kSettleSteps);
  Json::Value& profile = *m_pGarden->GetProfiles().GetActiveProfile();
  profile["max_level"] = "604";
  profile["levels"]["600"]["stars"] = 3;
  profile["levels"]["600"]["best_time"] = 75.5;
  profile["sticker_1"] = 1;
  m_pGarden->ShowWindow("extraContent", 1);
  Shoot("extras_guide");
  for (const char* pTab : {"btConceptArt", "btMusic", "btStickers", "btPersonages"}) {
    Click("extraContent", pTab);
    Shoot(std::string("extras_") + pTab);
  }
  g_iExtraIndex = 0;
  m_pGarden->ShowWindow("persGuide", 1);
  Shoot("extras_persGuide");
  g_iExtraIndex = 0;
  m_pGarden->ShowWindow("levelGuide", 1);
  Shoot("extras_levelGuide");
  g_iExtraIndex = 2;
  m_pGarden->ShowWindow("imagePreview", 1);
  Shoot("extras_imagePreview");
}

}  // namespace
}  // namespace qel::test
