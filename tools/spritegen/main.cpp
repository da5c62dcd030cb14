// Builds the game's texture atlases and their sprite descriptions from the SVG art in the repository.
// Usage: spritegen ART_FOLDER DATA_FOLDER
// Every folder ART_FOLDER/<atlas>/ with an atlas.lua manifest becomes DATA_FOLDER/<folder>/<name>.png
// and .lua, the same bytes on every run.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "tools/spritegen/AtlasOutput.h"
#include "tools/spritegen/AtlasPacker.h"
#include "tools/spritegen/Manifest.h"
#include "tools/spritegen/SpriteSeries.h"

namespace {

constexpr int kMaxAtlasHeight = 4096;  // pixels
constexpr const char* kManifestName = "atlas.lua";

std::string LastComponent(const std::string& sPath) {
  const size_t iSlash = sPath.find_last_of('/');
  return iSlash == std::string::npos ? sPath : sPath.substr(iSlash + 1);
}

bool BuildAtlas(const std::string& sArtFolder, const std::string& sDataFolder, std::string* pError) {
  spritegen::tAtlasSpec atlas;
  if (!spritegen::ReadManifest(sArtFolder + "/" + kManifestName, &atlas, pError)) return false;
  spritegen::cFrameList frames;
  std::vector<spritegen::tArea> vAreas;
  for (const spritegen::tSpriteSpec& sprite : atlas.m_vSprites) {
    if (!spritegen::BuildSpriteAreas(sprite, sArtFolder, &frames, &vAreas, pError)) return false;
  }
  std::vector<spritegen::tSize> vSizes;
  for (const spritegen::tFrame& frame : frames.GetFrames())
    vSizes.push_back({frame.m_Pixels.m_iWidth, frame.m_Pixels.m_iHeight});
  std::vector<spritegen::tPlacement> vPlacements;
  int iHeight = 0;
  if (!spritegen::PackShelves(vSizes, atlas.m_iWidth, atlas.m_iPadding, kMaxAtlasHeight, &vPlacements,
                              &iHeight)) {
    *pError = atlas.m_sName + ": the frames do not fit an atlas of width " + std::to_string(atlas.m_iWidth);
    return false;
  }

  const std::string sFolder = sDataFolder + "/" + atlas.m_sFolder;
  qel::cFileSystem::CreateFolders(sFolder);
  const std::string sBase = sFolder + "/" + atlas.m_sName;
  const qel::cImage image = spritegen::ComposeAtlas(frames.GetFrames(), vPlacements, atlas.m_iWidth, iHeight);
  if (qel::cDataManager::WritePNG(image, qel::cPath(sBase + ".png")) != qel::kReadDone) {
    *pError = "cannot write " + sBase + ".png";
    return false;
  }
  const std::string sDescription =
      spritegen::WriteDescription(atlas.m_sName, "art/" + LastComponent(sArtFolder), vAreas,
                                  frames.GetFrames(), vPlacements, atlas.m_iWidth, iHeight);
  if (qel::cDataManager::WriteText(sDescription, qel::cPath(sBase + ".lua")) != qel::kReadDone) {
    *pError = "cannot write " + sBase + ".lua";
    return false;
  }
  std::printf("spritegen: %s.png %ix%i, %zu areas, %zu frames\n", sBase.c_str(), atlas.m_iWidth, iHeight,
              vAreas.size(), frames.GetFrames().size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: spritegen ART_FOLDER DATA_FOLDER\n");
    return 2;
  }
  const std::string sArt = argv[1];
  const std::string sData = argv[2];
  qel::cFileSystem listing;
  int iBuilt = 0;
  for (qel::cPath entry = listing.FindFirst(qel::cPath(sArt + "/")); !entry.IsEmpty();
       entry = listing.FindNext()) {
    if (!qel::cFileSystem::FileExists(qel::cPath(entry.GetFull() + "/" + kManifestName))) continue;
    std::string sError;
    if (!BuildAtlas(entry.GetFull(), sData, &sError)) {
      std::fprintf(stderr, "spritegen: %s\n", sError.c_str());
      return 1;
    }
    ++iBuilt;
  }
  if (iBuilt == 0) {
    std::fprintf(stderr, "spritegen: no %s below %s\n", kManifestName, sArt.c_str());
    return 1;
  }
  return 0;
}
