#pragma once
// The strategy guide's page of a level. Opened from the pause menu (the guide flag set), it holds
// the level's pause while it is up and Back returns to the level; opened from the extras, Back
// returns to them. Escape does what Back does. The page's content comes with the bonus content.
#include "game/screens/BaseWF.h"

class cLevelGuideWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;
};
