#include "game/scene/startup/MenuBaseWidget.h"

#include "engine/resources/ByteStream.h"
#include "game/shell/Middle.h"

namespace {
constexpr const char* kMenuSource = "{StaticPath}/level/menu.lvl";  // names the buffer in the log
}  // namespace

void cMenuBaseWidget::OnFocus(qel::cGame*) {
  if (g_pMiddle) {
    if (qel::cByteReader* pMenu = g_pMiddle->GetMenuBuffer()) LoadLevel(*pMenu, kMenuSource);
  }
  Start();
  SetMode(kModeLoading);
}

void cMenuBaseWidget::OnLostFocus() {
  qel::cByteReader* pMenu = g_pMiddle ? g_pMiddle->GetMenuBuffer() : nullptr;
  if (pMenu) {
    qel::cByteWriter writer;
    SaveLevel(writer, g_pMiddle->GetLevelVersion());
    pMenu->GetData() = writer.GetData();
    pMenu->SetPos(0);
  }
  cBaseWidget::OnLostFocus();
}

int cMenuBaseWidget::OnEnterPlay() {
  if (g_pMiddle) g_pMiddle->ShowWindow(m_sReturnWindow, kMenuShowMode);
  m_sReturnWindow = kMenuReturnWindow;
  return cBaseWidget::OnEnterPlay();
}

int cMenuBaseWidget::OnLeavePlay() {
  if (g_pMiddle) g_pMiddle->CloseWindows();
  return 0;
}
