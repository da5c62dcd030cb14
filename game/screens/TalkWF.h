#pragma once
// The window function of the dialogue window "talk": a click or a key shows the focused scene's
// next line, or ends the dialogue after the last one; Escape ends it at once.
#include "game/screens/BaseWF.h"

class cTalkWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  // Answers 1: the window takes every click and key while it is shown.
  int MoveOn(bool bEnd);

  // From showing to the end of its dialogue or the hide request: input after that (while the window
  // fades out, or before it was drawn at all) must not end the dialogue twice.
  bool m_bTalking = false;
};
