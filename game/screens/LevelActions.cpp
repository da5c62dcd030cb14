#include "game/screens/LevelActions.h"

#include "game/level/MagicWidget.h"
#include "game/shell/Middle.h"

void EscapeLevelAction::Execute() {
  if (g_pGameApplication) g_pGameApplication->SwitchWidget("map", "level");
}

void RestartLevelAction::Execute() {
  if (!g_pLevel) return;
  // Stand-in: the level scene cannot start its level again yet (that comes with the level start);
  // until then the scene only enters its loading mode, loads its textures and plays on.
  g_pLevel->SetMode(kModeLoading);
}
