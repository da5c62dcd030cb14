#include "game/screens/LevelActions.h"

#include "game/level/MagicWidget.h"
#include "game/shell/Middle.h"

void EscapeLevelAction::Execute() {
  if (g_pGameApplication) g_pGameApplication->SwitchWidget("map", "level");
}

void RestartLevel() {
  // The level loads again from its buffer as at its first start; the loading mode then loads its
  // textures and passes to play by itself.
  if (g_pLevel) g_pLevel->BeginLevel();
}

void RestartLevelAction::Execute() { RestartLevel(); }
