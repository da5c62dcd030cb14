#pragma once
// The part of the pause menu that every pause layout shares: Escape and the middle button resume,
// and the options and the level guide open over the frozen level.
#include "game/screens/BaseWF.h"

class cEscapeWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;
};
