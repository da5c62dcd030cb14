// cGame's locale switch and the host commands the game sends.
#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Widget.h"
#include "engine/resources/FileSystem.h"
#include "engine/script/Script.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"
#include "engine/util/Path.h"

#ifndef QEL_MORE_GAMES_URL
#define QEL_MORE_GAMES_URL ""
#endif

namespace qel {

namespace {

constexpr const char* kSender = "cGame";
constexpr const char* kFallbackLocale = "en";
constexpr const char* kMoreGamesUrl = QEL_MORE_GAMES_URL;  // a setting of the build

// Locale names go into file names and a Lua text, so only letters, digits, '_' and '-' are taken.
bool IsLocaleName(const std::string& sName) {
  if (sName.empty()) return false;
  for (const char c : sName) {
    const bool bLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!bLetter && !(c >= '0' && c <= '9') && c != '_' && c != '-') return false;
  }
  return true;
}

bool IsWebAddress(const std::string& sUrl) {
  if (sUrl.rfind("https://", 0) != 0 && sUrl.rfind("http://", 0) != 0) return false;
  for (const char c : sUrl) {
    if (static_cast<unsigned char>(c) <= ' ') return false;
  }
  return true;
}

// Runs the data's updateTextures on the locale's folder under the base, or on the "en" one.
void UpdateLocaleTextures(const char* pBase, const std::string& sLocale) {
  const std::string sFolder = Format("%s%s/", pBase, sLocale);
  const std::string sChosen =
      cFileSystem::FolderExists(sFolder) ? sFolder : Format("%s%s/", pBase, kFallbackLocale);
  cScript::DoString("updateTextures('" + sChosen + "')");
}

}  // namespace

void cGame::SetLocale(const std::string& sName) {
  m_sLocale = sName;
  SetLocaleCharWrap(false);
  if (!IsLocaleName(sName) || luafile(Format("{StaticPath}/conf/locale_%s.lua", sName)) != 0) {
    LogWarning(kSender, "Locale with name %s not found, change to en", sName);
    m_sLocale = kFallbackLocale;
    luafile(Format("{StaticPath}/conf/locale_%s.lua", m_sLocale));
  } else {
    const std::string sPrefix = sName.substr(0, 2);
    SetLocaleCharWrap(sPrefix == "ja" || sPrefix == "ko" || sPrefix == "zh");
  }
  UpdateLocaleTextures("{StaticPath}/font/", m_sLocale);
  UpdateLocaleTextures("{StaticPath}/texture/locale/", m_sLocale);
  m_pGUI->OnLocaleChanged();
  for (const auto& pWidget : m_vWidgets) pWidget->OnEvent(kWidgetLocaleChanged, 0);
}

void cGame::SetWindowTitle(const std::string& sText) { ExecCommand("title=" + sText); }

int cGame::ExecCommand(const std::string& sText) {
  const size_t iEquals = sText.find('=');
  const std::string sKey = sText.substr(0, iEquals);
  const std::string sValue = iEquals == std::string::npos ? std::string() : sText.substr(iEquals + 1);

  if (sText == "exit") {
    if (g_pShell) g_pShell->PostQuit();
  } else if (sText == "OnGameStart") {
    SetWindowTitle(GetLocaleString("GameTitleGM"));
  } else if (sKey == "title") {
    if (g_pShell) g_pShell->SetTitle(sValue);
  } else if (sKey == "more_games") {
    if (!IsWebAddress(kMoreGamesUrl)) {
      LogWarning(kSender, "more_games: no web address in this build");
    } else if (g_pShell) {
      g_pShell->GetPlatform().OpenUrl(kMoreGamesUrl);
    }
  }
  // Everything else ("achieve=", "admob=...", "game_center", "dialog=achievements") is accepted
  // and has no effect here.
  return 0;
}

}  // namespace qel
