#pragma once
// An engine core with a shell on the null platform over the bundled data, with {AppPath} in a temporary folder
// and the log recorded; the paths, the locale and the textures are put back afterwards.
#include <memory>
#include <string>

#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/platform/Shell.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Texture.h"
#include "engine/util/PathValues.h"
#include "tests/support/RecordingLog.h"
#include "tests/support/TempFolder.h"

namespace qel::test {

class cBundledGame {
 public:
  cBundledGame() : m_sSavedStaticPath(g_sStaticPath), m_sSavedAppPath(g_sAppPath) {
    g_sStaticPath = BRIMWALD_DATA;
    g_sAppPath = m_Folder / "app";
    m_pGame = std::make_unique<cGame>();
    m_pLog = std::make_unique<cScopedRecordingLog>();
    g_sAppPath = m_Folder / "app";
  }
  cBundledGame(const cBundledGame&) = delete;
  cBundledGame& operator=(const cBundledGame&) = delete;
  ~cBundledGame() {
    m_pLog.reset();
    m_pGame.reset();
    ResetLocaleTable();
    ClearTextureMap();
    g_sStaticPath = m_sSavedStaticPath;
    g_sAppPath = m_sSavedAppPath;
  }

  std::string m_sSavedStaticPath;
  std::string m_sSavedAppPath;
  cTempFolder m_Folder;
  cNullPlatform m_Platform;
  cShell m_Shell{m_Platform, nullptr};
  std::unique_ptr<cGame> m_pGame;
  std::unique_ptr<cScopedRecordingLog> m_pLog;
};

}  // namespace qel::test
