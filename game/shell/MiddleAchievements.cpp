// The achievements of the application object: the table, the unlock into the active profile and
// the pop-up that announces it.
#include <json/value.h>

#include <string>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/render/Texture.h"
#include "engine/sound/Sound.h"
#include "engine/util/Log.h"
#include "game/scene/SpriteAreas.h"
#include "game/shell/Middle.h"
#include "game/shell/ProfileValue.h"

namespace {

constexpr const char* kPopupSender = "cBaseWidget::PopupAchieve";
constexpr const char* kPopupWindow = "level_achieve";
constexpr const char* kPopupImage = "image";
constexpr const char* kPopupName = "name";
constexpr const char* kEarnedKey = "achieves";
constexpr const char* kNewKey = "achieves_new";

}  // namespace

void cMiddle::AddAchievement(const std::string& sId, const std::string& sIcon,
                             const std::string& sDescription, int iValue) {
  m_vAchievements.push_back({sId, sIcon, sDescription, iValue});
}

int cMiddle::FindAchievement(const std::string& sId) const {
  int iIndex = 0;
  while (iIndex < GetAchievementCount() && m_vAchievements[static_cast<size_t>(iIndex)].m_sId != sId)
    ++iIndex;
  return iIndex;
}

bool cMiddle::IsAchievementEarned(const std::string& sId) const {
  const Json::Value* pProfile = m_Profiles.GetActiveProfile();
  if (!pProfile) return false;
  const Json::Value& earned = (*pProfile)[kEarnedKey];  // a const look-up adds nothing
  if (!earned.isObject() || !earned.isMember(sId)) return false;
  Json::Value entry = earned[sId];  // a copy, so that the read-only handle below cannot change the profile
  return cProfileValue(&entry).AsUInt() >= 1;
}

void cMiddle::PopupAchieveText(const std::string& sText) {
  ShowAchievePopup(FindAchievement(kPopupIconAchievement), sText);
}

void cMiddle::PopupAchieve(const std::string& sId) {
  ShowAchievePopup(FindAchievement(sId), qel::GetLocaleString(sId));
}

void cMiddle::ShowAchievePopup(int iRecord, const std::string& sName) {
  qel::cCtrl* pImage = FindControl(kPopupWindow, kPopupImage, true);
  qel::cCtrl* pName = FindControl(kPopupWindow, kPopupName, true);
  if (!pImage || !pName) {
    qel::LogWarning(kPopupSender, "can't find some of window's elements");
    return;
  }
  if (iRecord < 0 || iRecord >= GetAchievementCount()) return;
  const tSpriteInfoEx icon =
      GetSpriteAreas().GetSpriteInfoEx(m_vAchievements[static_cast<size_t>(iRecord)].m_sIcon, true);
  if (!icon.m_pTexture || icon.m_iFrameCount < 1) {
    qel::LogWarning(kPopupSender, "icon not found");
    return;
  }
  // A texture read from its file on demand is asked for and read now, before the pop-up draws it.
  if (!icon.m_pTexture->GetFilePath().IsEmpty()) icon.m_pTexture->SetLoadRequested(true);
  icon.m_pTexture->Apply();
  const rect& uv = icon.m_pFrames[0];
  pImage->SetTexture(icon.m_pTexture->GetName(), 0);
  pImage->SetUVRect({uv.x, uv.y, uv.w, uv.h}, 0);
  pName->SetText(sName, 0);
  // Straight through the GUI: the screens stay up and the show mode stays as it is.
  if (qel::g_pGUI) qel::g_pGUI->ShowWindow(kPopupWindow);
}

void cMiddle::UnlockAchievement(const std::string& sId) {
  if (IsAchievementEarned(sId)) return;
  GetProfileValue(kEarnedKey, sId).SetInt(1);
  GetProfileValue(kNewKey, sId).SetInt(1);
  if (cPlayer* pPlayer = m_Profiles.GetActivePlayer()) pPlayer->Save();
  PopupAchieve(sId);
  qel::PlaySoundOnce(kAchievementSound);
  if (qel::g_pGame) qel::g_pGame->ExecCommand("achieve=" + sId);
}
