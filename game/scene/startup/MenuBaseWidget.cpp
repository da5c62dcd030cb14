/*
 * Keeps the menu level in a buffer of the application services while the widget is out of focus:
 * losing focus writes the level there, and gaining it loads the level back before starting in
 * loading mode.
 */
#include "game/scene/startup/MenuBaseWidget.h"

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
  if (pMenu) {
    qel::cByteWriter writer;
    SaveLevel(writer, g_pAppServices->GetLevelVersion());
    pMenu->GetData() = writer.GetData();
    // Writing replaced the bytes, so the reader goes back to the start for the next OnFocus.
    pMenu->SetPos(0);
  }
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
