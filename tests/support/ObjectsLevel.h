#pragma once
// The small level of the real level objects (art/levels/objects_level.txt) read into a scene, with its
// script (and the lines a test adds to it) lying where the game looks for it, beside the level read:
// reading the level starts the level of its name. Needs BRIMWALD_ART and the levelbuild reader.
#include <string>

#include "engine/platform/Game.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/util/PathValues.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Build.h"
#include "tools/levelbuild/LevelText.h"

namespace qel::test {

// The scene is filled from the level; false with the reason in sError. The static path is the
// folder's while the level is read and back as it was afterwards.
inline bool ReadObjectsLevel(cBaseWidget& scene, const std::string& sFolder, const std::string& sScriptMore,
                             std::string& sError) {
  std::string sText;
  const std::string sScript = std::string(BRIMWALD_ART) + "/levels/objects_level.lua";
  if (cDataManager::ReadText(&sText, cPath(sScript)) != kReadDone) {
    sError = sScript + ": not read";
    return false;
  }
  sText += sScriptMore;
  if (!cFileSystem::CreateFolders(sFolder + "/level") ||
      cDataManager::WriteText(sText, cPath(sFolder + "/level/levelobjects_level.lua")) != 0) {
    sError = sFolder + ": the level's script not written";
    return false;
  }
  const std::string sLevel = std::string(BRIMWALD_ART) + "/levels/objects_level.txt";
  if (cDataManager::ReadText(&sText, cPath(sLevel)) != kReadDone) {
    sError = sLevel + ": not read";
    return false;
  }
  const std::string sSavedStaticPath = g_sStaticPath;
  g_sStaticPath = sFolder;
  int iVersion = 0;
  const bool bRead = levelbuild::ReadLevelText(sText, sLevel, scene, iVersion, sError);
  g_sStaticPath = sSavedStaticPath;
  // The level's start read the locale again, from the folder: it is read back from the data.
  if (g_pGame) g_pGame->SetLocale(g_pGame->GetLocale());
  return bRead;
}

// The level's unnamed house at the upgrade level (the named ones burn), or null.
inline cBuild* FindHouse(const cBaseWidget& scene, int iLevel) {
  for (cObject* pObject : scene.FindObjectsByType(kTypeBuild, -1)) {
    auto* pHouse = static_cast<cBuild*>(pObject);
    if (pHouse->GetName().empty() && pHouse->GetLevel() == iLevel) return pHouse;
  }
  return nullptr;
}

}  // namespace qel::test
