/*
 * Moves the menu scene between its level buffer and live objects: gaining the focus loads the
 * buffer, and losing it writes the objects back before the base class clears them. Without
 * application services the buffer, window and file work is skipped and the rest still runs.
 */
#include "game/scene/frontend/MenuBaseWidget.h"

#include "engine/resources/ByteStream.h"
#include "game/scene/AppServices.h"
#include "game/scene/SceneEditor.h"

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

int cMenuBaseWidget::OnEditorCommand(int iType, const std::string& sCommand, int iIndex) {
  if (iType == 0 && sCommand == kCommandSave && g_pAppServices) {
    qel::cByteReader* pMenu = g_pAppServices->GetMenuBuffer();
    // The steps chain: the menu file is written only after the scene went into the buffer, and the
    // first step that fails shows the failure notice.
    if (!pMenu || !SaveEditedScene(*pMenu) || !g_pAppServices->SaveMenuFile())
      g_pAppServices->ShowEditorSaveFailure();
  }
  return cBaseWidget::OnEditorCommand(iType, sCommand, iIndex);
}
