#include "game/shell/Garden.h"

#include "engine/platform/Game.h"
#include "engine/platform/Language.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/Log.h"
#include "game/shell/ProfileValue.h"
#include "game/shell/Resources.h"

cGarden* g_pGarden = nullptr;

namespace {
constexpr const char* kSender = "cGarden";
}  // namespace

cGarden::cGarden() {
  g_pGarden = this;
  cResources::SetKindCount(kGardenResourceKindCount);
}

cGarden::~cGarden() {
  if (g_pGarden == this) g_pGarden = nullptr;
}

void cGarden::Init() {
  cMiddle::Init();
  qel::LogInfo(kSender, "Start game initialization...");
  const tSettings settings = ReadSettings();
  if (qel::g_pSoundManager) {
    qel::g_pSoundManager->SetVolume(settings.m_fSoundVolume, qel::kVolumeSamples);
    qel::g_pSoundManager->SetVolume(settings.m_fMusicVolume, qel::kVolumeMusic);
  }
  if (qel::g_pGame) qel::g_pGame->SetShowTips(settings.m_bShowTips);
  for (const tAchievementEntry& entry : GameAchievements())
    AddAchievement(entry.m_pId, entry.m_pIcon, std::string(entry.m_pId) + "d", kAchievementValue);
  // The splash and loading scenes, the game's Lua functions and its windows are not in the build
  // yet: start-up goes straight to its last step.
  FinishInit();
}

void cGarden::FinishInit() {
  std::string sLocale = ReadSettings().m_sLocale;
  if (sLocale.empty()) sLocale = qel::GetSystemLanguage();
  if (qel::g_pGame) qel::g_pGame->SetLocale(sLocale);
  cMiddle::FinishInit();
  g_sShortageColour = kShortageColourInGame;
  m_iDeveloper = 0;
  if (qel::g_pGame) qel::g_pGame->ExecCommand("OnGameStart");
}

void cGarden::SwitchWidget(const std::string& sNew, const std::string& sOld) {
  if (sNew != sOld && qel::g_pGame) qel::g_pGame->SetFocus(sNew);
}

int cGarden::GetCurLevelIndex() {
  GetProfileValue("cur_level");  // looked up in both campaigns, so the key exists afterwards
  const std::string sName = GetProfileValue(CurLevelKey()).AsString();
  if (sName.empty()) return 0;  // an empty buffer's empty name is no level
  for (int i = 0; i < GetLevelCount(); ++i)
    if (GetLevelName(i) == sName) return i;
  return 0;
}

void cGarden::SetCurLevelIndex(int iIndex) { GetProfileValue(CurLevelKey()).SetString(GetLevelName(iIndex)); }

qel::cApplication* CreateGarden() { return new cGarden; }
