#include "game/screens/LevelActions.h"

#include "game/level/MagicWidget.h"
#include "game/shell/Middle.h"

void EscapeLevelAction::Execute() {
  if (g_pGameApplication) g_pGameApplication->SwitchWidget("map", "level");
}

void RestartLevel() {
  if (!g_pLevel) return;
  // The level loads again from its buffer; the loading mode then loads its textures and passes to
  // play by itself.
  g_pLevel->StartLevel();
  g_pLevel->SetMode(kModeLoading);
}

void RestartLevelAction::Execute() { RestartLevel(); }
