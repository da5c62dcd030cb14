#pragma once
// The pause menu "escape", shown over a running level: it holds the level still while open, resumes
// it, and restarts or leaves it after a question.
#include "game/screens/EscapeWF.h"

class cEscapePXWF : public cEscapeWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;
};
