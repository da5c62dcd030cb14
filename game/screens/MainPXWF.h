#pragma once
// The main menu "menu": the three game modes with their start buttons, the mode in view chosen by
// the arrows (the engine core's last mode), the extra campaign once the profile unlocks it, hints
// over the modes, the profile line centred under the logo and the blinking dog. Start buttons load
// the mode's profile and leave for the world map.
#include "game/screens/MainWF.h"
#include "game/shell/GameMode.h"

inline constexpr int kDefaultLastMode = kGameModeMulti;  // for a settings file without "lastMode"
inline constexpr float kProfileGap = 8;                  // virtual units between the profile label and link
inline constexpr int kEyesShownSteps = 10;               // the eyes show for one step more than this
inline constexpr int kEyesHiddenSteps = 100;             // and stay hidden for one step more than this

class cMainPXWF : public cMainWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;
};

// Loads the active player's profile of that mode and leaves the menu for the world map of the
// campaign being played; a damaged profile is reported first and play goes on from an empty one.
void StartGameMode(int iMode);
