#include "game/scene/frontend/MenuBaseWidget.h"

#include "engine/resources/ByteStream.h"
#include "game/scene/AppServices.h"

namespace {
constexpr const char* kMenuSource = "{StaticPath}/level/menu.lvl";  // names the buffer in the log
}  // namespace

void cMenuBaseWidget::OnFocus(qel::cGame*) {
  if (g_pAppServices) {
    if (qel::cByteReader* pMenu = g_pAppServices->GetMenuBuffer()) LoadLevel(*pMenu, kMenuSource);
  }
  Start();
  SetMode(kModeLoading);
}

void cMenuBaseWidget::OnLostFocus() {
  qel::cByteReader* pMenu = g_pAppServices ? g_pAppServices->GetMenuBuffer() : nullptr;
  if (pMenu) SaveLevelInto(*pMenu, g_pAppServices->GetLevelVersion());
  cBaseWidget::OnLostFocus();
}

int cMenuBaseWidget::OnEnterPlay() {
  if (g_pAppServices) g_pAppServices->ShowWindow(m_sReturnWindow, kMenuShowMode);
  m_sReturnWindow = kMenuReturnWindow;
  return cBaseWidget::OnEnterPlay();
}

int cMenuBaseWidget::OnLeavePlay() {
  if (g_pAppServices) g_pAppServices->CloseWindows();
  return 0;
}
