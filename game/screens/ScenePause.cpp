/*
 * Raises the game's pause counter for a screen and lowers it again; without a game, both calls do
 * nothing.
 */
#include "game/screens/ScenePause.h"

#include "engine/platform/Game.h"

void HoldScenePause() {
  if (qel::g_pGame && qel::g_pGame->GetPauseCounter() == 0) qel::g_pGame->SetPauseCounter(1);
}

void ReleaseScenePause() {
  if (qel::g_pGame) qel::g_pGame->SetPauseCounter(qel::g_pGame->GetPauseCounter() - 1);
}
