/*
 * Loads one concept-art picture into the shared preview texture and shows it as the single item of
 * a smooth list. The file path is built from g_iExtraIndex at each showing, so the index has to be
 * set before the window is shown. Layout has to come first too, because showing uses the list
 * pointer found there. The texture is global and outlives one showing: the next load or the
 * destroy message releases it.
 */
#include "game/screens/extras/ImagePreviewWF.h"

#include <memory>

#include "engine/gui/FindControl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/platform/api/Keys.h"
#include "engine/render/Texture.h"
#include "engine/util/Format.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/screens/extras/ArtConceptImageCtrl.h"
#include "game/screens/extras/ExtrasFiles.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/shell/Middle.h"

void LoadArtPreview(const std::string& sPath) {
  ReleaseArtPreview();
  g_pPreviewTexture =
      qel::cTexture::CreateFromFile(qel::Format("artpreview_%i", g_iExtraIndex), qel::cPath(sPath));
  g_pPreviewTexture->SetLoadRequested(true);
  g_pPreviewTexture->Apply();
}

int cImagePreviewWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  // This stands outside the IsActive() test, so the texture is released even if the screen is
  // inactive when its window is destroyed.
  if (iMessage == qel::kMsgGuiDestroyed) {
    // The picture goes with the screens, before the engine core and its textures do.
    m_pList = nullptr;
    ReleaseArtPreview();
  }
  if (IsActive()) {
    switch (iMessage) {
      case qel::kMsgLaidOut:
        m_pList = dynamic_cast<cSmoothListCtrl*>(GetControl(pWindow, "list0"));
        if (!m_pList) return Block(pWindow, "Some controls not found");
        break;
      case qel::kMsgShown:
        LoadArtPreview(qel::Format("{StaticPath}%s/artpreview_%i.png", kExtrasArtFolder, g_iExtraIndex));
        m_pList->BeginUpdate();
        // The list keeps its items between showings, so the earlier picture item has to go before
        // the new one is added.
        m_pList->Clear();
        m_pList->InsertItem(-1, std::make_unique<cArtConceptImageCtrl>(0, false, ""));
        m_pList->EndUpdate();
        m_pList->SetScroll(0.0f);
        break;
      case qel::kMsgKeyDown:
        if (uParam == qel::kKeyEscape) ClickControl(pWindow, kBackButton);
        break;
      case qel::kMsgClicked:
        if (IsControl(pWindow, uData, kBackButton) && g_pMiddle)
          g_pMiddle->ShowWindow("extraContent", kMenuShowMode);
        break;
      default:
        break;
    }
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}
