// The level's settings and its script: the defaults of every level, then the globals of the level's
// Lua script, its tasks and talk lines, the title, blend modes, time limit, ambient sound and weather.
// The script's globals live in the program's one Lua state: a global that a later script does not
// set keeps the value an earlier one left.
#include <array>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/platform/QuitSignals.h"
#include "engine/resources/FileSystem.h"
#include "engine/script/Script.h"
#include "engine/script/ScriptLimits.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "engine/util/Path.h"
#include "game/level/MagicWidget.h"
#include "game/shell/LevelSetup.h"
#include "game/shell/Middle.h"

namespace {
constexpr const char* kDefaultMusic = "music1";
constexpr float kDefaultMaxTime = 300.0f;     // seconds of a level without max_time
constexpr float kThreeStarShare = 0.6666667f; // the share of the time limit that keeps three stars
constexpr int kLastMainLevel = 49;            // higher indexes are levels of the extra campaign

struct tGrantGlobal {
  const char* m_pName;
  int m_iBit;
};

// Read in this order; true or absent grants the kind, false takes it away.
constexpr std::array<tGrantGlobal, 5> kGrantGlobals = {{
    {"DerrickGranted", kGrantedDerrick},
    {"BurgerGranted", kGrantedBurger},
    {"SawmillGranted", kGrantedSawmill},
    {"DogFoodGranted", kGrantedDogFood},
    {"MoneyHouseGranted", kGrantedHouse},
}};

void ShowTitle() {
  qel::cCtrl* pTitle = FindControl(kLevelWindow, "level_name", true);
  if (!pTitle) return;
  const int iIndex = g_pGameApplication ? g_pGameApplication->GetLevelIndex() : 0;
  const std::string sText =
      iIndex <= kLastMainLevel
          ? qel::FormatString(qel::GetLocaleString("LevelName"), iIndex + 1)
          : qel::FormatString(qel::GetLocaleString("ExtraLevelName"), iIndex - kLastMainLevel);
  pTitle->SetText(sText, 0);
}
}  // namespace

void cMagicWidget::InitLevel(const std::string& sLevelName) {
  ShowTitle();
  cLevelSetup& setup = GetLevelSetup();
  setup.Reset();
  if (qel::g_pGame) qel::g_pGame->SetLocale(qel::g_pGame->GetLocale());
  cLevelWidget::InitLevel(sLevelName);

  m_sMusic = kDefaultMusic;
  SetStock(cResources());
  SetLayerBlending(kSpriteLayer, kLayerBlendAlpha);
  SetLayerBlending(kGlowLayer, kLayerBlendAlpha);
  m_iBuildMaxUp = 0;
  m_fTimeLimit = kDefaultMaxTime;
  SetShowLevelWindow(true);
  setup.m_afNight[0] = setup.m_afNight[1] = 0.0f;
  setup.m_FireSpread.m_uSet = 0;
  setup.m_pTrainingStep = nullptr;
  std::string sWeather;
  const qel::cPath script(qel::Format("{StaticPath}/level/level%s.lua", sLevelName));
  const bool bScript = qel::cFileSystem::FileExists(script);
  qel::tScriptStop eStop = qel::kScriptNotStopped;
  if (bScript) {
    // Under limits, in the one state: a runaway script is stopped and leaves the globals as they
    // were; the quit signals end the game at once meanwhile.
    const qel::cQuitAtOnce quitAtOnce;
    qel::luafile(script, qel::kLevelScriptLimits, &eStop);
  }
  if (eStop != qel::kScriptNotStopped) {
    // Stopped by a limit (logged): the level plays on its defaults, as without a script.
    setup.Reset();
  } else if (bScript) {
    using qel::cScript;
    SetShowLevelWindow(cScript::GetBool("ShowLevelGUI", true));
    cResources stock;
    stock.Set(kResourceFood, cScript::GetInt("start_food", 0));
    stock.Set(kResourceWood, cScript::GetInt("start_wood", 0));
    stock.Set(kResourceGas, cScript::GetInt("start_gas", 0));
    stock.Set(kResourceBone, cScript::GetInt("start_bone", 0));
    stock.Set(kResourceMoney, cScript::GetInt("start_money", 0));
    SetStock(stock);
    sWeather = cScript::GetString("start_weather", "");
    m_sMusic = cScript::GetString("ambient_music", "");
    m_fTimeLimit = cScript::GetFloat("max_time", kDefaultMaxTime);
    m_iBuildMaxUp = cScript::GetInt("BuildMaxUp", 0);
    for (const tScriptTask& task : setup.m_vTasks) AddTaskByName(task);
    for (const tTalkMessage& line : setup.m_vTalkMessages)
      AddTalkLine(line.m_iSide, line.m_sSpeaker, line.m_sTextKey);
    m_bBuildDestroyEnabled = cScript::GetBool("BuildDestroyEnabled", true);
    for (const tGrantGlobal& grant : kGrantGlobals) {
      if (cScript::GetBool(grant.m_pName, true)) {
        m_iGranted |= grant.m_iBit;
      } else {
        m_iGranted &= ~grant.m_iBit;
      }
    }
    if (setup.m_afNight[0] != 0.0f || setup.m_afNight[1] != 0.0f) {
      SetLayerBlending(kGlowLayer, kLayerBlendAdditive);
      SetNightParams(setup.m_afNight[0], setup.m_afNight[1]);
    }
  }
  if (GetRules().Has(kRuleAdditiveSprites)) SetLayerBlending(kSpriteLayer, kLayerBlendAdditive);
  PreloadSprites();
  m_fTimeLimit /= kThreeStarShare;
  qel::cSound::StopAndDelete(m_pAmbient);
  if (sWeather == "rain") {
    m_pAmbient = qel::PlayLoopedSound("ambient_rain");
  } else if (m_sMusic.size() >= 2) {
    m_pAmbient = qel::PlayLoopedSound(std::string("ambient") + m_sMusic[m_sMusic.size() - 2]);
  }
  SetWeather(sWeather);
}
