#pragma once
// Provisional: the smallest base window function of the game's screens until the screens' own lands.
// Hiding removes the window at once (the real one fades it out first); a removed window is reported
// to the application object.
#include "engine/gui/Window.h"
#include "engine/gui/WindowFunction.h"
#include "engine/gui/WindowMessages.h"
#include "game/shell/Middle.h"

class cBaseWF : public qel::cWindowFunction {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override {
    if (pWindow && iMessage == qel::kMsgRemoved && g_pMiddle) g_pMiddle->OnWindowRemoved(pWindow->GetName());
    return qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
  }
};
