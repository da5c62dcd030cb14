#pragma once
// The application object's general part: the game's shared state between the engine and the
// scenes, the shared random generator, the players (forwarded to cProfiles), the settings file,
// the achievement table and every level file in memory. cGarden fills in the game's constants.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Shell.h"
#include "game/scene/AppServices.h"
#include "game/shell/Achievements.h"
#include "game/shell/LevelFiles.h"
#include "game/shell/LevelSetup.h"
#include "game/shell/Profiles.h"
#include "game/shell/SaveNotice.h"
#include "game/shell/Settings.h"

namespace qel {
class cPath;
class cTexture;
class cWidget;
class cWindow;
class cWindowFunction;
}  // namespace qel

class cMessageBox;
class cScreenEffects;
class MessageBoxAction;

inline constexpr int kMiddleResourceKindCount = 3;  // resource kinds of the engine-side object

// The random seed of a start at that local time of day: its milliseconds at whole-second
// resolution, computed in single precision as the game always has.
std::uint32_t SeedFromTimeOfDay(int iHours, int iMinutes, int iSeconds);

class cMiddle : public qel::cApplication, public cAppServices {
 public:
  cMiddle();  // sets g_pMiddle and g_pAppServices
  ~cMiddle() override;
  cMiddle(const cMiddle&) = delete;
  cMiddle& operator=(const cMiddle&) = delete;

  // First start-up step: the random seed, the user folders and empty level buffers.
  void Init() override;
  // Saves the active player's profile and the player list, then the settings file.
  void SaveSettings() override;
  // Second start-up step, once the splash scene has played: the controls' texture, then the loading
  // scene gets the focus.
  void EndSplash() override;
  // Last start-up step, once the loading queue is empty: the widescreen texture, the screen effects
  // bound to the sprite batch, the player list and its active player, the particle presets, then every
  // level file.
  void FinishInit() override;

  // Windows. LoadWindow creates the window bound to the function (the default handler when null),
  // runs its layout's "FillWindow" on it, translates its texts, anchors its controls and sends the
  // function message 12.
  qel::cWindow* LoadWindow(const std::string& sName, const qel::cPath& layout,
                           std::unique_ptr<qel::cWindowFunction> pFunction) override;

  // The colour behind the splash and loading screens (ARGB, alpha always full); channels 0..1.
  void SetBackColour(float fRed, float fGreen, float fBlue) override;
  uint32_t GetBackColour() const override { return m_uBackColour; }
  qel::cTexture* GetWidescreenTexture() const { return m_pWidescreen; }
  // The screen weather and sparkles every scene draws, updates and clears; never null.
  cScreenEffects* GetScreenEffects() const override { return m_pScreenEffects.get(); }

  // The text centred on the screen point in the font "system9"; its colour codes change the colour,
  // which starts white. Drawn through the engine core's sprite batch at once.
  void DrawSystemText(const std::string& sText, float x, float y) override;

  // Players, forwarded to the profiles (see Profiles.h). LogonPlayer loads the profile of the
  // engine core's last mode.
  virtual bool SaveProfiles();
  virtual std::string NewPlayer(const std::string& sName, const std::string& sModeText);
  virtual int DeletePlayer(const std::string& sId);
  virtual int LogonPlayer(const std::string& sId);
  virtual std::string GetProfilePath(const std::string& sId) const;
  virtual std::string FindPlayerId(const std::string& sName) const;
  cProfiles& GetProfiles() { return m_Profiles; }

  virtual int GetShowMode() const { return m_iShowMode; }

  // The text of the file as the data scripts' "ReadTextFile" reads it; empty when it fails.
  virtual std::string ReadText(const std::string& sPath);

  // Windows. Showing a window asks every other shown window to hide first (CloseWindows), except
  // for the message box, which leaves the screen under it shown; the mode is kept (1 from the
  // menus, 2 from the level screens). Always true: the GUI logs a name it does not know.
  bool ShowWindow(const std::string& sName, int iMode) override;
  // Asks every shown window but the achievement pop-up and an open notice to hide.
  void CloseWindows() override;
  // A window has left the GUI's shown list: for the message box, carries out its command by the
  // answer given.
  virtual void OnWindowRemoved(const std::string& sName);

  // Fills the message box (icon and buttons from the style, the text, the command and the action,
  // which the box takes over) and shows it over the current screen. False without a message box.
  virtual bool ShowMessageBox(int iStyle, const std::string& sText, const std::string& sCommand,
                              MessageBoxAction* pAction);
  // A message box that tells the player of a failure (an error icon and "Ok"): it stays over the
  // screens shown while it is open, so a screen change that follows the failure does not hide it.
  bool ShowNotice(const std::string& sText);
  // A notice box is up and not yet closed.
  bool IsNoticeOpen() const { return m_bNoticeOpen; }
  // What the player was told of failed saves in this run.
  cSaveNotice& GetSaveNotice() { return m_SaveNotice; }
  // The message box's window function, registered with its window at start-up (not owned).
  void SetMessageBoxWF(cMessageBox* pMessageBox) { m_pMessageBoxWF = pMessageBox; }
  cMessageBox* GetMessageBoxWF() const { return m_pMessageBoxWF; }

  // Achievements.
  virtual void AddAchievement(const std::string& sId, const std::string& sIcon,
                              const std::string& sDescription, int iValue);
  virtual int GetAchievementCount() const { return static_cast<int>(m_vAchievements.size()); }
  // Index of the first record with exactly that id; the record count when none has it.
  virtual int FindAchievement(const std::string& sId) const;
  const std::vector<tAchievement>& GetAchievements() const { return m_vAchievements; }
  // Shows the pop-up window "level_achieve" over the shown screens with the icon of
  // kPopupIconAchievement and the text as its name line.
  virtual void PopupAchieveText(const std::string& sText);
  // The same with the achievement's icon and locale name; nothing for an id not in the table. A
  // pop-up window without its "image" or "name", or an icon without a texture, is logged.
  virtual void PopupAchieve(const std::string& sId);
  // Records the achievement in the active profile once, saves the profile, shows the pop-up,
  // plays the unlock sample and hands "achieve=<id>" to the engine core. An id already earned
  // does nothing.
  virtual void UnlockAchievement(const std::string& sId);
  // The active profile's "achieves" entry of the id reads 1 or more (true counts as 1); nothing is
  // added to the profile by asking.
  bool IsAchievementEarned(const std::string& sId) const;

  virtual int GetResourceKindCount() const { return kMiddleResourceKindCount; }

  // Level files (see LevelFiles.h).
  virtual int GetLevelCount() const = 0;
  virtual int GetMaxLevelIndex() const = 0;
  int GetLevelVersion() const override = 0;  // written at the head of every level stream the game saves
  virtual std::string GetLevelName(int iIndex) { return m_Levels.GetLevelName(iIndex); }
  virtual bool LoadLevels();
  virtual bool SaveLevels() { return m_Levels.SaveLevels(); }
  virtual bool SaveMapFile() { return m_Levels.SaveMap(m_bExtraMode); }
  bool SaveMenuFile() override { return m_Levels.SaveMenu(); }
  // Logs the failure and shows it in the message box.
  void ShowEditorSaveFailure() override;
  virtual bool SaveComicsFile() { return m_Levels.SaveComics(); }
  virtual int MoveLevelUp(int iIndex) { return m_Levels.MoveLevelUp(iIndex); }
  virtual int MoveLevelDown(int iIndex) { return m_Levels.MoveLevelDown(iIndex); }
  virtual void ClearLevel(int iIndex) { m_Levels.ClearLevel(iIndex); }
  qel::cByteReader* GetLevelBuffer(int iIndex) { return m_Levels.GetLevel(iIndex); }
  // The map buffer of the campaign being played: the extra map's in extra mode.
  qel::cByteReader* GetCurMapBuffer() { return m_Levels.GetMap(m_bExtraMode); }
  qel::cByteReader* GetMenuBuffer() override { return m_Levels.GetMenu(); }
  qel::cByteReader* GetComicsBuffer() { return m_Levels.GetComics(); }

  // Scenes: cGarden focuses a scene by name when the names differ; the engine core's focused one.
  virtual void SwitchWidget(const std::string& sNew, const std::string& sOld);
  virtual qel::cWidget* GetFocusedWidget() const;

  // The shared generator: min + (15 bits after a step) mod (max - min + 1); an empty range
  // (max below min) gives min without a step.
  int Random(int iMin, int iMax);
  // Objects step the shared seed themselves with DrawRandom15.
  std::uint32_t& GetRandomSeed() override { return m_uRandomSeed; }

  // The extra campaign is being played: its profile keys and its map buffer are used.
  bool IsExtraMode() const { return m_bExtraMode; }
  void SetExtraMode(bool bExtra) { m_bExtraMode = bExtra; }
  bool GetGuideReturn() const { return m_bGuideReturn; }
  void SetGuideReturn(bool bReturn) { m_bGuideReturn = bReturn; }
  // The credits are to play before the menu once the level scene is left.
  bool IsCreditsPending() const { return m_bCreditsPending; }
  void SetCreditsPending(bool bPending) { m_bCreditsPending = bPending; }
  // Index of the level buffer whose file holds the named level (cLevelFiles::FindLevel); -1 when no
  // file brought it.
  int FindLevelIndex(const std::string& sName);
  bool HasLevel(const std::string& sName) { return FindLevelIndex(sName) >= 0; }
  // Index of the level that the profile's current level of the campaign names: 0 while it names
  // none yet, -1 when it names a level without a file.
  int GetCurLevelIndex();
  // Focuses the level scene on the profile's current level, from the scene named. A level that
  // cannot be loaded is refused with a log line, and nothing changes: no record, no scene.
  bool PlayCurrentLevel(const std::string& sFromScene);
  // Stores the name of level i as the profile's current level of the campaign.
  void SetCurLevelIndex(int iIndex);
  // The level being played.
  int GetLevelIndex() const { return m_iLevelIndex; }
  void SetLevelIndex(int iIndex) { m_iLevelIndex = iIndex; }
  int GetDeveloperSwitch() const override { return m_iDeveloper; }
  // The night parameters of the level set-up (LevelSetup.h).
  float GetNightParam(int iIndex) const { return GetLevelSetup().m_afNight[iIndex == 0 ? 0 : 1]; }
  void SetNightParams(float fFirst, float fSecond) {
    GetLevelSetup().m_afNight[0] = fFirst, GetLevelSetup().m_afNight[1] = fSecond;
  }
  int GetStarsGained() const { return m_iStarsGained; }
  void SetStarsGained(int iStars) { m_iStarsGained = iStars; }
  bool GetExtrasRefresh() const { return m_Profiles.GetExtrasRefresh(); }
  void SetExtrasRefresh(bool bRefresh) { m_Profiles.SetExtrasRefresh(bRefresh); }

 protected:
  // The six settings as the shell, the engine core and the sound output hold them now.
  static tSettings CurrentSettings();

  int m_iShowMode = 0;
  int m_iDeveloper = 0;

 private:
  // Fills the pop-up window with the icon of the record at that index and the name line and shows
  // it; an index past the table shows nothing.
  void ShowAchievePopup(int iRecord, const std::string& sName);
  const char* CurLevelKey() const { return IsExtraMode() ? "extra_cur_level" : "cur_level"; }
  // The one place where a level start is turned down.
  void RefuseLevel(const std::string& sName, const char* pReason);

  bool m_bExtraMode = false;
  bool m_bGuideReturn = false;
  bool m_bCreditsPending = false;
  int m_iLevelIndex = 0;
  std::uint32_t m_uRandomSeed = 0;
  cProfiles m_Profiles;
  std::vector<tAchievement> m_vAchievements;
  cLevelFiles m_Levels;
  int m_iStarsGained = 0;
  cMessageBox* m_pMessageBoxWF = nullptr;
  bool m_bNoticeOpen = false;
  cSaveNotice m_SaveNotice;
  uint32_t m_uBackColour = kDefaultBackColour;
  qel::cTexture* m_pWidescreen = nullptr;  // owned by the texture map
  std::unique_ptr<cScreenEffects> m_pScreenEffects;
};

extern cMiddle* g_pMiddle;
// The game's own application object (cGarden, which sets it) through its base; null under any
// other application object.
extern cMiddle* g_pGameApplication;
