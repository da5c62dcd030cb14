#pragma once
// The game's application object: the game's constants over cMiddle, its achievements, its start-up
// and the current level of each campaign.
#include <string>

#include "game/scene/BaseWidget.h"
#include "game/shell/Middle.h"

class cMenuWidget;

inline constexpr int kGardenLevelCount = 70;        // level buffers of both campaigns
inline constexpr int kGardenMaxLevelIndex = 100;    // kept for the level editor; nothing reads it
inline constexpr int kGardenResourceKindCount = 5;  // food, wood, money, gas, bone

class cGarden : public cMiddle {
 public:
  cGarden();  // sets g_pGarden and g_pGameApplication
  ~cGarden() override;

  // First start-up step: the base's, the Lua functions, the settings the engine read at start, the
  // achievement table; then the splash scene gets the focus.
  void Init() override;
  // Last start-up step: the locale from the settings, the base's step, every window, the scenes, the
  // level's pop-up style and the start-up scripts; then the menu scene gets the focus.
  void FinishInit() override;

  int GetResourceKindCount() const override { return kGardenResourceKindCount; }
  int GetLevelCount() const override { return kGardenLevelCount; }
  int GetMaxLevelIndex() const override { return kGardenMaxLevelIndex; }
  int GetLevelVersion() const override { return kLevelVersion; }

  void SwitchWidget(const std::string& sNew, const std::string& sOld) override;

  cMenuWidget* GetMenuWidget() const { return m_pMenuWidget; }

  // The command line's "--developer": the developer switch is set once the start-up scripts ran
  // (they clear it), which opens the level editor (Tab) and the developer keys.
  static void SetDeveloperRequested(bool bRequested) { s_bDeveloperRequested = bRequested; }
  static bool IsDeveloperRequested() { return s_bDeveloperRequested; }

 private:
  void RegisterWindows();
  void CreateScenes();

  cMenuWidget* m_pMenuWidget = nullptr;  // owned by the engine core
  static inline bool s_bDeveloperRequested = false;
};

extern cGarden* g_pGarden;

// What the shell calls to make the application object.
qel::cApplication* CreateGarden();

inline constexpr const char* kDeveloperOption = "--developer";  // the command line's developer switch
