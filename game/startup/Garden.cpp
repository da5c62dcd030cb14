/*
 * Brings the game up in two steps around the splash and loading scenes. Init prepares what is
 * needed early (Lua functions, volumes, achievements) and shows the splash; FinishInit later sets
 * the locale, loads the windows, makes the scenes, runs the scripts and moves on to the menu. Most
 * engine calls are guarded by g_pGame, so without an engine core those parts are skipped.
 */
#include "game/startup/Garden.h"

#include "engine/platform/Game.h"
#include "engine/platform/Language.h"
#include "engine/script/Script.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/Log.h"
#include "game/level/MagicWidget.h"
#include "game/scene/Resources.h"
#include "game/scene/frontend/LoadingWidget.h"
#include "game/scene/frontend/SplashWidget.h"
#include "game/screens/MenuWidget.h"
#include "game/screens/MessageBoxWF.h"
#include "game/screens/map/MapWidget.h"
#include "game/shell/GameLua.h"
#include "game/startup/GameLuaControls.h"
#include "game/startup/GameWindows.h"
#include "game/shell/ProfileValue.h"

cGarden* g_pGarden = nullptr;

namespace {
constexpr const char* kSender = "cGarden";
constexpr const char* kAutoexecScript = "{StaticPath}/conf/autoexec.lua";
constexpr const char* kShopItemsScript = "{StaticPath}/conf/shopitems.lua";
}  // namespace

cGarden::cGarden() {
  g_pGarden = this;
  g_pGameApplication = this;
  cResources::SetKindCount(kGardenResourceKindCount);
}

cGarden::~cGarden() {
  // Cleared only while it still points here, so destroying an older object does not wipe out the
  // registration of a newer one.
  if (g_pGarden == this) g_pGarden = nullptr;
  if (g_pGameApplication == this) g_pGameApplication = nullptr;
}

void cGarden::Init() {
  cMiddle::Init();
  qel::LogInfo(kSender, "Start game initialization...");
  // Splash and loading go on while the window is in the background.
  if (qel::g_pGame) qel::g_pGame->SetRunWhenInactive(true);
  RegisterGameLuaFunctions();
  const tSettings settings = ReadSettings();
  if (qel::g_pSoundManager) {
    qel::g_pSoundManager->SetVolume(settings.m_fSoundVolume, qel::kVolumeSamples);
    qel::g_pSoundManager->SetVolume(settings.m_fMusicVolume, qel::kVolumeMusic);
  }
  if (qel::g_pGame) qel::g_pGame->SetShowTips(settings.m_bShowTips);
  // The third argument is the id with "d" appended: an id "x" gives "xd".
  for (const tAchievementEntry& entry : GameAchievements())
    AddAchievement(entry.m_pId, entry.m_pIcon, std::string(entry.m_pId) + "d", kAchievementValue);
  if (qel::g_pGame) {
    new cSplashWidget(this);  // the engine core owns every scene from its construction
    qel::g_pGame->SetFocus(kSplashWidgetName);
  }
  qel::LogInfo(kSender, "Show splash screen...");
}

void cGarden::FinishInit() {
  // Read again, since Init kept its settings only in a local variable.
  std::string sLocale = ReadSettings().m_sLocale;
  if (sLocale.empty()) sLocale = qel::GetSystemLanguage();
  if (qel::g_pGame) qel::g_pGame->SetLocale(sLocale);
  cMiddle::FinishInit();
  RegisterWindows();
  CreateScenes();
  // The level scene's object pop-ups look like the window "hint".
  if (g_pLevel) g_pLevel->SetPopupStyle("hint", "text", "frame");
  g_sShortageColour = kShortageColourInGame;
  // Ends the background running that Init switched on for the splash and loading.
  if (qel::g_pGame) qel::g_pGame->SetRunWhenInactive(false);
  qel::luafile(qel::cPath(kAutoexecScript));
  qel::luafile(qel::cPath(kShopItemsScript));
  if (qel::g_pGame) qel::g_pGame->CloseConsole();
  // Has to stay after the two scripts, which clear the switch; set earlier, "--developer" would
  // have no effect.
  m_iDeveloper = s_bDeveloperRequested ? 1 : 0;
  if (m_iDeveloper != 0) qel::LogInfo(kSender, "Developer mode: Tab opens the level editor");
  if (qel::g_pGame) qel::g_pGame->ExecCommand("OnGameStart");
  SwitchWidget(kMenuWidgetName, kLoadingWidgetName);
}

void cGarden::RegisterWindows() {
  for (const tGameWindow& window : GetGameWindows()) {
    std::unique_ptr<qel::cWindowFunction> pFunction = window.m_pMakeFunction();
    // Taken before the move below, which leaves pFunction empty. The cast gives null for a window
    // function that is not a cMessageBox.
    auto* pMessageBox = dynamic_cast<cMessageBox*>(pFunction.get());
    // A window that could not be made takes its function with it: the box is kept only with its window.
    if (LoadWindow(window.m_pName, qel::cPath(window.m_pLayout), std::move(pFunction)) &&
        std::string(window.m_pName) == kMessageBoxWindowName)
      SetMessageBoxWF(pMessageBox);
  }
}

void cGarden::CreateScenes() {
  if (!qel::g_pGame) return;  // scenes live in the engine core
  // Only the menu scene is remembered; the engine core owns all three. Without a core this is not
  // reached and GetMenuWidget stays null.
  m_pMenuWidget = new cMenuWidget;
  new cMapWidget;
  new cMagicWidget;
}

void cGarden::SwitchWidget(const std::string& sNew, const std::string& sOld) {
  // The old name serves only to skip a switch to the same scene; the old scene itself is not
  // touched here.
  if (sNew != sOld && qel::g_pGame) qel::g_pGame->SetFocus(sNew);
}

qel::cApplication* CreateGarden() { return new cGarden; }
