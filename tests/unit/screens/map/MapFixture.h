#pragma once
// The application object started on a fresh player's profile, an engine core on the null platform
// for the windows, and the world-map scene, made before the engine core so that the test owns it.
#include <memory>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/null/NullPlatform.h"
#include "game/screens/map/MapWidget.h"
#include "game/shell/ProfileValue.h"
#include "tests/unit/startup/GardenFixture.h"

namespace maptest {

class cMapFixture : public shelltest::cGardenTest {
 protected:
  cMapFixture() {
    Start();
    m_pMap = std::make_unique<cMapWidget>();
    m_pGame = std::make_unique<qel::cGame>();
  }

  qel::cGUI& GUI() const { return *m_pGame->GetGUI(); }
  // Fixed steps of the engine core: each delivers the queued messages.
  void Step(int iSteps = 1) {
    for (int i = 0; i < iSteps; ++i) m_pGame->Update(qel::kFixedStep);
  }
  static std::string Text(const char* pKey) { return GetProfileValue(pKey).AsString(); }

  qel::cNullPlatform m_Platform;
  qel::cShell m_Shell{m_Platform, nullptr};
  std::unique_ptr<cMapWidget> m_pMap;
  std::unique_ptr<qel::cGame> m_pGame;
};

}  // namespace maptest
