#pragma once
// A shipped level in play, as the game plays it: the engine core and the application object started
// over the bundled data (on the renderer that is set up already), a player logged on, the level of
// the index opened from the menu and its clock running, with the scripted player's orders given.
// Its hazards can be forced on: night fallen, rain and a meteor shower falling.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/render/Render.h"
#include "engine/render/Texture.h"
#include "engine/util/PathValues.h"
#include "game/level/MagicWidget.h"
#include "game/scene/AppRandom.h"
#include "game/scene/particles/ParticleRandom.h"
#include "game/shell/Profiles.h"
#include "game/startup/Garden.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TempFolder.h"

class cBundledLevel {
 public:
  static constexpr int kMaxFrames = 1000;    // frames the start and the level's loading may take
  static constexpr int kMeteors = 3;         // meteors of a forced shower
  static constexpr std::uint32_t kSeed = 1;  // of the application's generator
  static constexpr int kWarningSteps = 160;  // a shower's warning of 5 s and the wait for a worker at home

  explicit cBundledLevel(int iIndex)
      : m_sSavedStaticPath(qel::g_sStaticPath), m_sSavedAppPath(qel::g_sAppPath) {
    qel::g_sStaticPath = BRIMWALD_DATA;
    qel::g_sAppPath = m_Folder / "app";
    m_pGame = std::make_unique<qel::cGame>();
    m_pGame->Resize(qel::kVirtualWidth, qel::kVirtualHeight);
    m_pGarden = std::make_unique<cGarden>();
    m_pGarden->Init();
    cProfiles& profiles = m_pGarden->GetProfiles();
    profiles.LogonPlayer(profiles.NewPlayer("Bench", "multi"), 0);
    for (int i = 0; i < kMaxFrames && !IsFocused("menu"); ++i) m_pGame->Update(qel::kFixedStep);
    // The same draws on every run: the application's generator is seeded from the time of day.
    GetAppRandomSeed() = kSeed;
    g_ParticleRandom = {};
    g_RayRandom = {};
    m_pGarden->SetCurLevelIndex(iIndex);
    m_pGarden->SwitchWidget("level", "menu");
    for (int i = 0; i < kMaxFrames && g_pLevel->GetMode() != kModePlay; ++i) m_pGame->Update(qel::kFixedStep);
    g_pLevel->SetNoAutoFinish(true);
    m_pPlayer = std::make_unique<qel::test::cScriptedPlayer>(*g_pLevel);
    m_pPlayer->PlaceOrders();
  }
  cBundledLevel(const cBundledLevel&) = delete;
  cBundledLevel& operator=(const cBundledLevel&) = delete;
  ~cBundledLevel() {
    m_pPlayer.reset();
    m_pGarden.reset();
    m_pGame.reset();
    qel::ResetLocaleTable();
    qel::ClearTextureMap();
    qel::g_sStaticPath = m_sSavedStaticPath;
    qel::g_sAppPath = m_sSavedAppPath;
  }

  // Night fallen with its tint and glow in full.
  void ForceNight() {
    g_pLevel->SetNight(true);
    for (int i = 0; i < kWarningSteps; ++i) g_pLevel->Tick();  // the tint and the glow have turned
  }
  // The night, rain, and the first meteors of a shower in the air.
  void ForceHazards() {
    g_pLevel->SetWeather("rain");
    ForceNight();
    KeepMeteorsFalling();
  }
  // A new shower, past its warning, once the last one has landed.
  void KeepMeteorsFalling() {
    if (g_pLevel->IsMeteorFalling() || g_pLevel->IsMeteorWarning()) return;
    g_pLevel->StartMeteor(kMeteors);
    for (int i = 0; i < kWarningSteps && !g_pLevel->IsMeteorFalling(); ++i) g_pLevel->Tick();
  }
  // The scripted player's look over the level.
  void PlaceOrders() { m_pPlayer->PlaceOrders(); }
  qel::cGame& Game() { return *m_pGame; }

 private:
  bool IsFocused(const std::string& sName) const {
    return m_pGame->GetFocusedWidget() && m_pGame->GetFocusedWidget()->GetName() == sName;
  }

  std::string m_sSavedStaticPath;
  std::string m_sSavedAppPath;
  qel::test::cTempFolder m_Folder;
  std::unique_ptr<qel::cGame> m_pGame;
  std::unique_ptr<cGarden> m_pGarden;
  std::unique_ptr<qel::test::cScriptedPlayer> m_pPlayer;
};
