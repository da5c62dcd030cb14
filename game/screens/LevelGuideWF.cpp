/*
 * Ties the guide page to the place it was opened from: the guide flag held by g_pMiddle decides
 * whether a show raises the pause and which window Back returns to. Escape only posts a click on
 * btBack, so the key and the button both end in Back.
 */
#include "game/screens/LevelGuideWF.h"

#include "engine/gui/WindowMessages.h"
#include "engine/platform/api/Keys.h"
#include "game/scene/AppServices.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/screens/ScreenPause.h"
#include "game/shell/Middle.h"

namespace {

constexpr const char* kBackButton = "btBack";

bool OpenedFromLevel() { return g_pMiddle && g_pMiddle->GetGuideReturn(); }

void Back() {
  if (!g_pMiddle) return;
  if (!OpenedFromLevel()) {
    g_pMiddle->ShowWindow("extraContent", kMenuShowMode);
    return;
  }
  g_pMiddle->ShowWindow("level", kLevelShowMode);
  // The counterpart of the raise at the show message; a page opened from the extras raised no
  // pause and lowers none.
  if (OpenedFromLevel()) LowerScreenPause();
}

}  // namespace

int cLevelGuideWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive()) {
    if (iMessage == qel::kMsgShown && OpenedFromLevel()) RaiseScreenPause();
    if (iMessage == qel::kMsgKeyDown && uParam == qel::kKeyEscape) ClickControl(pWindow, kBackButton);
    if (iMessage == qel::kMsgClicked && IsControl(pWindow, uData, kBackButton)) Back();
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}
