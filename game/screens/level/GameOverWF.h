#pragma once
// The game-over screen of a lost level: the level scene writes the reason into its text; "restart"
// plays the level again from its start, "map" leaves for the world map. Keys and clicks count at
// any time, also while the screen fades.
#include <cstdint>

#include "game/screens/BaseWF.h"

class cGameOverWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;
};
