/*
 * Starts the game up in three steps and holds what the scenes share: the random seed, the
 * background colour, the player profiles and the level files. Construction publishes the object
 * through two globals; then Init, EndSplash and FinishInit run in that order, since FinishInit
 * loads into the level storage that Init creates. Player and level calls are forwarded to
 * m_Profiles and m_Levels. The profile keeps the current level as a name, which is turned back
 * into an index on demand, and PlayCurrentLevel checks that index before it switches scenes.
 */
#include "game/shell/Middle.h"

#include <algorithm>
#include <ctime>

#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/Game.h"
#include "engine/render/Device.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFiles.h"
#include "engine/resources/FileSystem.h"
#include "engine/script/ScriptCall.h"
#include "engine/sound/Sound.h"
#include "engine/util/Log.h"
#include "game/scene/LevelServices.h"
#include "game/scene/RandomSeed.h"
#include "game/scene/frontend/LoadingWidget.h"
#include "game/scene/particles/ParticlesLua.h"
#include "game/scene/particles/ScreenEffects.h"
#include "game/shell/GameLua.h"
#include "game/shell/ProfileValue.h"

cMiddle* g_pMiddle = nullptr;
cMiddle* g_pGameApplication = nullptr;

namespace {

constexpr const char* kSender = "cMiddle";
constexpr const char* kConfFolder = "{AppPath}/conf/";
constexpr float kMillisecondsPerSecond = 1000.0f;
constexpr const char* kGuiSystemTexture = "{StaticPath}/texture/system/gui_system";  // the controls' skin
constexpr const char* kWidescreenTexture = "widescreen";      // fills the bands beside a wide picture
constexpr const char* kFillWindow = "FillWindow";             // what every window layout defines
constexpr float kChannelScale = 255.0f;                       // a colour channel 0..1 to its byte


// The fraction is cut off, not rounded: 0.5 gives 127.5 and so 127, and only 1 or more gives 255.
uint32_t ChannelByte(float fChannel) {
  const float fClamped = fChannel > 0.0f ? (fChannel < 1.0f ? fChannel : 1.0f) : 0.0f;  // NaN gives 0
  return static_cast<uint32_t>(fClamped * kChannelScale);
}

void CreateFolder(const char* pFolder) {
  const qel::cPath folder(pFolder);
  if (!qel::cFileSystem::FolderExists(folder) && !qel::cFileSystem::CreateFolders(folder.GetFull()))
    qel::LogError(kSender, "Folder %s cannot be created", folder.GetFull());
}

}  // namespace

// 01:02:03 is 3723 seconds and gives 3723000. The last second of a day gives 86399000, beyond the
// 24 bits a float holds exactly, yet nothing is lost because each product is a multiple of 8.
std::uint32_t SeedFromTimeOfDay(int iHours, int iMinutes, int iSeconds) {
  const float fSeconds = static_cast<float>(iMinutes * 60 + iSeconds + iHours * 3600);
  return static_cast<std::uint32_t>(static_cast<int>(fSeconds * kMillisecondsPerSecond));
}

cMiddle::cMiddle() : m_pScreenEffects(std::make_unique<cScreenEffects>()) {
  g_pMiddle = this;
  g_pAppServices = this;
}

// Each global is cleared only while it still points here, so an object registered later is not
// unregistered by the death of this one.
cMiddle::~cMiddle() {
  if (g_pMiddle == this) g_pMiddle = nullptr;
  if (g_pAppServices == this) g_pAppServices = nullptr;
}

void cMiddle::Init() {
  qel::LogInfo(kSender, "Start game initialization...");
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  m_uRandomSeed = SeedFromTimeOfDay(local.tm_hour, local.tm_min, local.tm_sec);
  CreateFolder(kConfFolder);
  CreateFolder(kProfileFolder);
  // GetLevelCount is pure virtual in this class, so this call has to wait for Init; in the
  // constructor the derived object would not exist yet.
  m_Levels.Create(GetLevelCount());
}

std::string cMiddle::ReadText(const std::string& sPath) {
  std::string sText;
  ReadTextFile(sPath, "", sText);
  return sText;
}

void cMiddle::EndSplash() {
  qel::LogInfo(kSender, "End splash screen");
  const int iResult = qel::LoadTextureFile(qel::cPath(kGuiSystemTexture), false);
  // A missing skin is only logged; start-up goes on to the loading scene.
  if (iResult != 0) qel::LogWarning(kSender, "Texture %s cannot be loaded (%i)", kGuiSystemTexture, iResult);
  if (qel::g_pGame) {
    new cLoadingWidget(this);  // the engine core owns every scene from its construction
    // Focus is given by name, so the widget has to be constructed first.
    qel::g_pGame->SetFocus(kLoadingWidgetName);
  }
  qel::LogInfo(kSender, "Start loading...");
}

void cMiddle::FinishInit() {
  qel::LogInfo(kSender, "Loading complete. Finish game initialization...");
  // A borrowed pointer that stays null when the texture is not found, so users of
  // GetWidescreenTexture must test it.
  m_pWidescreen = qel::FindTexture(kWidescreenTexture).get();
  if (m_pWidescreen) m_pWidescreen->SetAddressMode(qel::kAddressClamp);
  m_pScreenEffects->Init(qel::g_pGame ? qel::g_pGame->GetSpriteBatch() : nullptr);
  m_Profiles.Start(qel::g_pGame ? qel::g_pGame->GetLastMode() : 0);
  LoadParticlePresets();
  LoadLevels();
}

// Returns null without a GUI, in which case the function object is destroyed with the parameter.
// Otherwise the GUI takes it over with the new window.
qel::cWindow* cMiddle::LoadWindow(const std::string& sName, const qel::cPath& layout,
                                  std::unique_ptr<qel::cWindowFunction> pFunction) {
  qel::cGUI* pGUI = qel::g_pGUI;
  if (!pGUI) return nullptr;
  qel::cWindow* pWindow = pGUI->CreateWindow(sName, std::move(pFunction));
  // The order matters: the layout script has to fill the window before there are controls to
  // translate and anchor, and kMsgLaidOut goes out last so that its handler finds them in their
  // final places.
  qel::RunFillScript(layout, kFillWindow, pWindow);
  pWindow->Send(qel::kMsgLocaleChanged);
  const qel::tRect& rcWindow = pGUI->GetWindowRect();
  // The control rectangle is built from left, top, width and height, not from the four edges.
  const qel::tCtrlRect rcScreen{static_cast<float>(rcWindow.m_iLeft), static_cast<float>(rcWindow.m_iTop),
                                static_cast<float>(rcWindow.Width()), static_cast<float>(rcWindow.Height())};
  for (int i = 0; i < pWindow->GetControlCount(); ++i) pWindow->GetControl(i)->ApplyAnchor(rcScreen);
  pWindow->Send(qel::kMsgLaidOut);
  return pWindow;
}

void cMiddle::SetBackColour(float fRed, float fGreen, float fBlue) {
  // Red goes to bits 16 to 23, green to 8 to 15 and blue to the lowest byte: (1, 0.5, 0) gives
  // 0xFFFF7F00.
  m_uBackColour = 0xFF000000u | ChannelByte(fRed) << 16 | ChannelByte(fGreen) << 8 | ChannelByte(fBlue);
}

// Without a shell the game counts as windowed; without the engine's game object the tips, locale
// and mode keep the defaults of tSettings.
tSettings cMiddle::CurrentSettings() {
  tSettings settings;
  settings.m_bRunWindowed = !(qel::g_pShell && qel::g_pShell->IsFullscreen());
  if (qel::g_pGame) {
    settings.m_bShowTips = qel::g_pGame->GetShowTips();
    settings.m_sLocale = qel::g_pGame->GetLocale();
    settings.m_iLastMode = qel::g_pGame->GetLastMode();
  }
  settings.m_fSoundVolume = OutputVolume(qel::kGlobalVolumeSamples);
  settings.m_fMusicVolume = OutputVolume(qel::kGlobalVolumeMusic);
  return settings;
}

void cMiddle::SaveSettings() {
  m_Profiles.SaveActivePlayer();
  SaveSettingsFile(CurrentSettings());
}

bool cMiddle::SaveProfiles() { return m_Profiles.SaveProfiles(); }

std::string cMiddle::NewPlayer(const std::string& sName, const std::string& sModeText) {
  return m_Profiles.NewPlayer(sName, sModeText);
}

int cMiddle::DeletePlayer(const std::string& sId) { return m_Profiles.DeletePlayer(sId); }

int cMiddle::LogonPlayer(const std::string& sId) {
  return m_Profiles.LogonPlayer(sId, qel::g_pGame ? qel::g_pGame->GetLastMode() : 0);
}

// The leading :: picks the free function; without it the member would call itself without end.
std::string cMiddle::GetProfilePath(const std::string& sId) const { return ::GetProfilePath(sId); }

std::string cMiddle::FindPlayerId(const std::string& sName) const { return m_Profiles.FindPlayerId(sName); }

bool cMiddle::LoadLevels() {
  m_Levels.Load();
  return true;
}

// Does nothing at this level, so PlayCurrentLevel changes scenes only through an override.
void cMiddle::SwitchWidget(const std::string&, const std::string&) {}

qel::cWidget* cMiddle::GetFocusedWidget() const {
  return qel::g_pGame ? qel::g_pGame->GetFocusedWidget() : nullptr;
}

int cMiddle::Random(int iMin, int iMax) {
  // Widened before the subtraction, because the span from a very low minimum to a very high
  // maximum does not fit an int.
  const long long iRange = static_cast<long long>(iMax) - iMin + 1;
  if (iRange <= 0) return iMin;
  // Random(1, 6) has a range of 6, so a draw of 32767 leaves remainder 1 and gives 2. Equal bounds
  // give that value but still step the seed.
  return static_cast<int>(iMin + DrawRandom15(m_uRandomSeed) % iRange);
}

int cMiddle::FindLevelIndex(const std::string& sName) { return m_Levels.FindLevel(sName); }

int cMiddle::GetCurLevelIndex() {
  GetProfileValue("cur_level");  // looked up in both campaigns, so the key exists afterwards
  const std::string sName = GetProfileValue(CurLevelKey()).AsString();
  return sName.empty() ? 0 : FindLevelIndex(sName);
}

bool cMiddle::PlayCurrentLevel(const std::string& sFromScene) {
  // Only a negative index is refused. A profile that names no level yet gives 0 and so starts the
  // first one.
  if (GetCurLevelIndex() < 0) {
    RefuseLevel(GetProfileValue(CurLevelKey()).AsString(), "it has no level file");
    return false;
  }
  SwitchWidget(kLevelSceneName, sFromScene);
  return true;
}

void cMiddle::RefuseLevel(const std::string& sName, const char* pReason) {
  qel::LogWarning(kSender, "Level '%s' is not started: %s", sName, pReason);
}

// Writes to the key of the campaign in play, so SetExtraMode must be called before this when the
// campaign changes.
void cMiddle::SetCurLevelIndex(int iIndex) { GetProfileValue(CurLevelKey()).SetString(GetLevelName(iIndex)); }
