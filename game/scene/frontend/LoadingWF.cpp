/*
 * Ties the loading pictures' textures to the life of their window. Creation registers them and
 * counts the numbered ones, layout finds the controls, each show requests the textures in use, and
 * removal releases them. The count from creation decides which picture a show may pick, so
 * registration has to come first.
 */
#include "game/scene/frontend/LoadingWF.h"

#include "engine/gui/Ctrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFiles.h"
#include "engine/util/Format.h"

namespace {

constexpr const char* kBaseTexture = "loading_base";
constexpr const char* kProgressTexture = "loading_progress";
constexpr const char* kPictureFormat = "loading_image%i";
constexpr const char* kSystemFolder = "{StaticPath}/texture/system/";
constexpr int kMaxPictures = 100;  // numbered loading pictures looked for at most

std::string PictureName(int iIndex) { return qel::FormatString(kPictureFormat, iIndex); }

qel::cCtrl* FindIn(qel::cWindow* pWindow, const char* pName) {
  return pWindow->GetControl(pWindow->GetControlIndex(pName));
}

// Sets the texture's load request and brings it in line with it: loaded, or its device texture
// released.
void Request(const std::string& sName, bool bWanted) {
  // A name that is not registered is passed over.
  if (const std::shared_ptr<qel::cTexture> pTexture = qel::FindTexture(sName)) {
    pTexture->SetLoadRequested(bWanted);
    pTexture->Apply();
  }
}

}  // namespace

void cLoadingWF::RegisterPictures() {
  qel::LoadTextureFile(qel::cPath(std::string(kSystemFolder) + kBaseTexture), true);
  qel::LoadTextureFile(qel::cPath(std::string(kSystemFolder) + kProgressTexture), true);
  m_iPictureCount = 0;
  // Counts up from 0 and stops at the first number that fails to register: with 0, 1 and 2 present
  // and 3 absent the count is 3, and a picture 4 is not looked for.
  while (m_iPictureCount < kMaxPictures &&
         qel::LoadTextureFile(qel::cPath(kSystemFolder + PictureName(m_iPictureCount)), true) == 0)
    ++m_iPictureCount;
}

void cLoadingWF::Want(bool bWanted) {
  Request(kBaseTexture, bWanted);
  Request(kProgressTexture, bWanted);
  if (bWanted) {
    if (m_iPictureCount > 0) Request(PictureName(m_iShownPicture), true);
    return;
  }
  // Each show may have requested another picture, so all of them are released, not just the last.
  for (int i = 0; i < m_iPictureCount; ++i) Request(PictureName(i), false);
}

int cLoadingWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (!pWindow) return 0;
  switch (iMessage) {
    case qel::kMsgCreated:
      RegisterPictures();
      break;
    case qel::kMsgShown:
      // With three pictures the index goes from -1 to 0, 1, 2 and back to 0. With none it is -1,
      // which also skips setting the image below.
      m_iShownPicture = m_iPictureCount > 0 ? (m_iShownPicture + 1) % m_iPictureCount : -1;
      Want(true);
      if (m_pImage && m_iShownPicture >= 0) m_pImage->SetTexture(PictureName(m_iShownPicture), 0);
      break;
    case qel::kMsgLaidOut:
      if (auto* pProgress = dynamic_cast<qel::cProgressBarSysCtrl*>(FindIn(pWindow, "progress")))
        pProgress->SetPie(true);
      // Kept for later shows; until the layout has found it, a show loads the picture without
      // setting it.
      m_pImage = FindIn(pWindow, "image");
      break;
    case qel::kMsgRemoved:
      Want(false);
      break;
    default:
      break;
  }
  return qel::cWindowFunction::OnMessage(pWindow, iMessage, uParam, uData);
}
