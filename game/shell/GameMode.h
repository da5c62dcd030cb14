#pragma once
// The game modes. Each keeps its own progress: one profile file per player and mode.

enum tGameMode : int {
  kGameModeSingle = 0,
  kGameModeMulti = 1,
  kGameModeRelax = 2,  // no level timer
};

inline constexpr int kGameModeCount = 3;

// The text a profile stores under "game_mode"; null for a number that is no game mode.
constexpr const char* GetGameModeText(int iMode) {
  constexpr const char* kTexts[kGameModeCount] = {"single", "multi", "relax"};
  return iMode >= 0 && iMode < kGameModeCount ? kTexts[iMode] : nullptr;
}

// The mode itself when it is one of the game modes, else the default: a mode read from a file
// names a profile file, so nothing else may pass.
constexpr int KnownGameModeOr(int iMode, int iDefault) { return GetGameModeText(iMode) ? iMode : iDefault; }
