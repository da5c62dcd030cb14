#include "game/screens/LevelActions.h"

#include "game/level/MagicWidget.h"
#include "game/shell/Middle.h"

void EscapeLevelAction::Execute() {
  if (g_pMiddle) g_pMiddle->SwitchWidget("map", "level");
}

void RestartLevelAction::Execute() {
  if (g_pLevel) g_pLevel->SetMode(kModeLoading);
}
