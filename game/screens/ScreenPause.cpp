#include "game/screens/ScreenPause.h"

#include "engine/platform/Game.h"

void RaiseScreenPause() {
  if (qel::g_pGame && qel::g_pGame->GetPauseCounter() == 0) qel::g_pGame->SetPauseCounter(1);
}

void LowerScreenPause() {
  // The counter's setter keeps it at 0 or above.
  if (qel::g_pGame) qel::g_pGame->SetPauseCounter(qel::g_pGame->GetPauseCounter() - 1);
}
