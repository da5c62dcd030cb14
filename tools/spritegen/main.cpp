// Builds the game's texture atlases and their sprite descriptions from the SVG art in the repository.
// Usage: spritegen ART_FOLDER DATA_FOLDER
// Every folder below ART_FOLDER with an atlas.lua manifest (ART_FOLDER/<atlas>/, or grouped as
// ART_FOLDER/<group>/<atlas>/) becomes DATA_FOLDER/<folder>/<name>.png and .lua, the same bytes on every run.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "tools/spriteatlas/AtlasOutput.h"
#include "tools/spriteatlas/AtlasPacker.h"
#include "tools/spriteatlas/Manifest.h"
#include "tools/spriteatlas/SpriteSeries.h"

namespace {

constexpr int kMaxAtlasHeight = 4096;  // pixels
constexpr const char* kManifestName = "atlas.lua";

// The art folder itself is level 0, so ART_FOLDER/a/b/c/d is the deepest place a manifest is
// found.
constexpr int kMaxFolderDepth = 4;  // folder levels searched for manifests below the art folder

// sSource names the art folder in the description's header, e.g. "art/props".
bool BuildAtlas(const std::string& sArtFolder, const std::string& sSource, const std::string& sDataFolder,
                std::string* pError) {
  spriteatlas::tAtlasSpec atlas;
  if (!spriteatlas::ReadManifest(sArtFolder + "/" + kManifestName, &atlas, pError)) return false;
  // One frame list and one area list pass through all the sprites, so the whole atlas is packed
  // together.
  spriteatlas::cFrameList frames;
  std::vector<spriteatlas::tArea> vAreas;
  for (const spriteatlas::tSpriteSpec& sprite : atlas.m_vSprites) {
    if (!spriteatlas::BuildSpriteAreas(sprite, sArtFolder, atlas, &frames, &vAreas, pError))
      return false;
  }
  // Sizes go in frame order, so index i here stands for frame i.
  std::vector<spriteatlas::tSize> vSizes;
  for (const spriteatlas::tFrame& frame : frames.GetFrames())
    vSizes.push_back({frame.m_Pixels.m_iWidth, frame.m_Pixels.m_iHeight});
  std::vector<spriteatlas::tPlacement> vPlacements;
  int iHeight = 0;
  if (!spriteatlas::PackShelves(vSizes, atlas.m_iWidth, atlas.m_iPadding, kMaxAtlasHeight, &vPlacements,
                                &iHeight)) {
    *pError = atlas.m_sName + ": the frames do not fit an atlas of width " + std::to_string(atlas.m_iWidth);
    return false;
  }
  // A cell atlas must be filled by whole rows. With width 256 and cell 64 there are 4 columns, so
  // 7 frames round up to 2 rows and need a height of exactly 128; 9 frames need 3 rows, or 192,
  // which is no power of two.
  if (atlas.m_iCell > 0) {
    const int iColumns = atlas.m_iWidth / atlas.m_iCell;
    const int iRows = (static_cast<int>(frames.GetFrames().size()) + iColumns - 1) / iColumns;
    if (iRows * atlas.m_iCell != iHeight) {
      *pError = atlas.m_sName + ": the cells do not fill a picture whose height is a power of two";
      return false;
    }
  }

  // The manifest, frame, packing and cell checks have all returned by now, so an atlas they refuse
  // does not reach the writes below.
  const std::string sFolder = sDataFolder + "/" + atlas.m_sFolder;
  qel::cFileSystem::CreateFolders(sFolder);
  const std::string sBase = sFolder + "/" + atlas.m_sName;
  const qel::cImage image =
      spriteatlas::ComposeAtlas(frames.GetFrames(), vPlacements, atlas.m_iWidth, iHeight);
  if (qel::cDataManager::WritePNG(image, qel::cPath(sBase + ".png")) != qel::kReadDone) {
    *pError = "cannot write " + sBase + ".png";
    return false;
  }
  // The description gets the same frames, placements and size as the picture, so its areas match
  // the pixels just written.
  const std::string sDescription = spriteatlas::WriteDescription(
      atlas.m_sName,
      spriteatlas::DescriptionHeader(atlas.m_sName, "spritegen", sSource, "Edit the art and rebuild."),
      vAreas, frames.GetFrames(), vPlacements, atlas.m_iWidth, iHeight);
  if (qel::cDataManager::WriteText(sDescription, qel::cPath(sBase + ".lua")) != qel::kReadDone) {
    *pError = "cannot write " + sBase + ".lua";
    return false;
  }
  std::printf("spritegen: %s.png %ix%i, %zu areas, %zu frames\n", sBase.c_str(), atlas.m_iWidth, iHeight,
              vAreas.size(), frames.GetFrames().size());
  return true;
}

// Builds the atlas of every manifest in or below the folder; false on the first that fails.
bool BuildFolder(const std::string& sFolder, const std::string& sSource, const std::string& sDataFolder,
                 int iDepth, int* pBuilt) {
  // A folder with a manifest ends the search on its branch: it is built and its subfolders are not
  // visited.
  if (qel::cFileSystem::FileExists(qel::cPath(sFolder + "/" + kManifestName))) {
    std::string sError;
    if (!BuildAtlas(sFolder, sSource, sDataFolder, &sError)) {
      std::fprintf(stderr, "spritegen: %s\n", sError.c_str());
      return false;
    }
    ++*pBuilt;
    return true;
  }
  // Tested after the manifest check, so a folder at the last level is still built but not searched
  // further.
  if (iDepth == kMaxFolderDepth) return true;
  qel::cFileSystem listing;
  // The listing is read to its end before any subfolder is built, so building does not run in the
  // middle of it. Plain files are left out.
  std::vector<std::string> vNames;
  for (qel::cPath entry = listing.FindFirst(qel::cPath(sFolder + "/")); !entry.IsEmpty();
       entry = listing.FindNext())
    if (qel::cFileSystem::FolderExists(entry)) vNames.push_back(entry.GetFull());
  for (const std::string& sPath : vNames) {
    // Without a slash, find_last_of gives npos, and adding 1 wraps to 0, so the whole string is
    // the name. The source grows with each level, as in art/props/crates.
    const std::string sName = sPath.substr(sPath.find_last_of('/') + 1);
    if (!BuildFolder(sPath, sSource + "/" + sName, sDataFolder, iDepth + 1, pBuilt)) return false;
  }
  return true;
}

}  // namespace

// Exits with 2 for wrong arguments, 1 for a failed build and 0 for success. Atlases finished
// before a failure stay on disk, since the search stops there without undoing them.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: spritegen ART_FOLDER DATA_FOLDER\n");
    return 2;
  }
  const std::string sArt = argv[1];
  const std::string sData = argv[2];
  int iBuilt = 0;
  if (!BuildFolder(sArt, "art", sData, 0, &iBuilt)) return 1;
  // Finding no manifest counts as a failure, so a mistyped art folder does not pass as a finished
  // build.
  if (iBuilt == 0) {
    std::fprintf(stderr, "spritegen: no %s below %s\n", kManifestName, sArt.c_str());
    return 1;
  }
  return 0;
}
