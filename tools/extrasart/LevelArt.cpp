/*
 * Builds the atlases of level icons and level pictures. BuildLevelArt loads the frames and locked
 * pictures, has cLevelShots draw each level, and keeps an icon and a picture per level in one
 * vector. ArtOfShot cuts and shrinks a shot into that pair, while a level without a file gets
 * copies of the locked pair. WriteAtlas then packs pointers into that vector, first all icons into
 * one atlas, then the pictures in groups, and writes a PNG and a Lua description for each. The
 * first error ends the run, and atlases written before it stay.
 */
#include "tools/extrasart/LevelArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/Image.h"
#include "engine/util/Format.h"
#include "tools/extrasart/LevelShots.h"
#include "tools/extrasart/Pictures.h"
#include "tools/spriteatlas/AtlasOutput.h"
#include "tools/spriteatlas/AtlasPacker.h"
#include "tools/spriteatlas/SpriteSeries.h"

namespace extrasart {

namespace {

using spriteatlas::tPixels;

// Added to the level index in the area names: index 12 becomes "lvlicon612" and "lvlimage612".
constexpr int kFirstLevelId = 600;  // the guide's id of level 0
constexpr int kIconWidth = 136;     // pixels of a level icon
constexpr int kIconHeight = 96;
// With this zoom an icon shows 136 * 4 = 544 by 96 * 4 = 384 level pixels. A shot must be at least
// that large, since std::clamp in ArtOfShot needs an upper bound that is not below 0.
constexpr int kIconZoom = 4;      // level pixels an icon pixel shows, each way
constexpr int kImageWidth = 400;  // pixels of a level picture
constexpr int kImageHeight = 225;
constexpr int kImagesPerAtlas = 10;    // level pictures an atlas holds
constexpr int kIconAtlasWidth = 1024;  // pixels
constexpr int kImageAtlasWidth = 2048;
constexpr int kPadding = 2;            // transparent pixels between pictures
constexpr int kMaxAtlasHeight = 4096;  // pixels
constexpr const char* kOutputFolder = "texture/extra/levels";

struct tLevelArt {
  tPixels m_Icon;
  tPixels m_Image;
};

// The frame drawn over a level's icon or picture, or the locked picture of a level not there yet.
struct tArtPieces {
  tPixels m_IconFrame, m_ImageFrame, m_IconLocked, m_ImageLocked;
};

// Stops at the first drawing that fails, with that drawing's error. At scale 1.0 the drawing's own
// size becomes the pixel size, so the frames must be drawn at 136 by 96 and 400 by 225 for LayOver
// to accept them.
bool LoadPieces(const std::string& sArtFolder, tArtPieces* pPieces, std::string* pError) {
  const std::string sFolder = sArtFolder + "/" + kLevelArtFolder + "/";
  return RenderWhole(sFolder + "icon_frame.svg", 1.0, &pPieces->m_IconFrame, pError) &&
         RenderWhole(sFolder + "image_frame.svg", 1.0, &pPieces->m_ImageFrame, pError) &&
         RenderWhole(sFolder + "icon_locked.svg", 1.0, &pPieces->m_IconLocked, pError) &&
         RenderWhole(sFolder + "image_locked.svg", 1.0, &pPieces->m_ImageLocked, pError);
}

// The icon shows the part of the level round the middle of its objects, the picture the whole of it.
bool ArtOfShot(const tPixels& shot, spriteatlas::tPoint middle, const tArtPieces& pieces, tLevelArt* pArt,
               std::string* pError) {
  const int iCropWidth = kIconWidth * kIconZoom, iCropHeight = kIconHeight * kIconZoom;
  // Centres the crop on the middle but keeps it inside the shot: a middle at x = 100 would start
  // at 100 - 272 = -172 and is moved to 0.
  const int x0 =
      std::clamp(static_cast<int>(std::lround(middle.x)) - iCropWidth / 2, 0, kShotWidth - iCropWidth);
  const int y0 =
      std::clamp(static_cast<int>(std::lround(middle.y)) - iCropHeight / 2, 0, kShotHeight - iCropHeight);
  // Four level pixels to one each way, so an icon pixel is the plain average of a 4 by 4 block.
  pArt->m_Icon = Shrink(shot, x0, y0, iCropWidth, iCropHeight, kIconWidth, kIconHeight);
  pArt->m_Image = Shrink(shot, 0, 0, kShotWidth, kShotHeight, kImageWidth, kImageHeight);
  // LayOver changes the art in place and refuses a frame of another size, which is how a wrongly
  // sized drawing is noticed.
  if (LayOver(pieces.m_IconFrame, &pArt->m_Icon) && LayOver(pieces.m_ImageFrame, &pArt->m_Image)) return true;
  *pError = "the frames do not have the sizes of an icon and a picture";
  return false;
}

// One atlas of whole pictures, each area's anchor in its middle, written as picture and description.
bool WriteAtlas(const std::string& sName, int iWidth, const std::vector<std::string>& vAreas,
                const std::vector<const tPixels*>& vPictures, const std::string& sOutFolder,
                std::string* pError) {
  spriteatlas::cFrameList frames;
  std::vector<spriteatlas::tArea> vList;
  for (size_t i = 0; i < vAreas.size(); ++i) {
    const tPixels& picture = *vPictures[i];
    spriteatlas::tArea area;
    area.m_sName = vAreas[i];
    // Divided by 2.0 to keep halves: a 400 by 225 picture has its anchor at 200, 112.5. The value
    // Add returns is what ties the area to its frame.
    area.m_vFrames.push_back(
        frames.Add(spriteatlas::WholeFrame(picture, picture.m_iWidth / 2.0, picture.m_iHeight / 2.0)));
    vList.push_back(std::move(area));
  }
  // Sizes are taken from the frame list and not from vPictures, because the placements are later
  // used together with that same list and must match it entry by entry.
  std::vector<spriteatlas::tSize> vSizes;
  for (const spriteatlas::tFrame& frame : frames.GetFrames())
    vSizes.push_back({frame.m_Pixels.m_iWidth, frame.m_Pixels.m_iHeight});
  std::vector<spriteatlas::tPlacement> vPlacements;
  int iHeight = 0;
  // Also yields the atlas height, which the composing and the description below need. A failure
  // here returns before any folder or file is made.
  if (!spriteatlas::PackShelves(vSizes, iWidth, kPadding, kMaxAtlasHeight, &vPlacements, &iHeight)) {
    *pError = sName + ": the pictures do not fit an atlas of width " + std::to_string(iWidth);
    return false;
  }
  const std::string sFolder = sOutFolder + "/" + kOutputFolder;
  qel::cFileSystem::CreateFolders(sFolder);
  const std::string sBase = sFolder + "/" + sName;
  const qel::cImage image = spriteatlas::ComposeAtlas(frames.GetFrames(), vPlacements, iWidth, iHeight);
  const std::string sHeader =
      spriteatlas::DescriptionHeader(sName, "extrasart", "the level files",
                                     "Run \"extrasart levels\" again when a level changes or is added.");
  const std::string sText =
      spriteatlas::WriteDescription(sName, sHeader, vList, frames.GetFrames(), vPlacements, iWidth, iHeight);
  // The description is written only after the picture has been, so a failed PNG leaves the
  // description of an earlier run as it was.
  if (qel::cDataManager::WritePNG(image, qel::cPath(sBase + ".png")) != qel::kReadDone ||
      qel::cDataManager::WriteText(sText, qel::cPath(sBase + ".lua")) != qel::kReadDone) {
    *pError = "cannot write " + sBase;
    return false;
  }
  std::printf("extrasart: %s.png %ix%i, %zu areas\n", sBase.c_str(), iWidth, iHeight, vAreas.size());
  return true;
}

}  // namespace

// pError must be empty on entry, because the loop over the levels takes any text in it as a
// failure.
bool BuildLevelArt(const std::string& sArtFolder, const std::string& sDataFolder,
                   const std::string& sOutFolder, std::string* pError) {
  tArtPieces pieces;
  if (!LoadPieces(sArtFolder, &pieces, pError)) return false;
  cLevelShots shots;
  if (!shots.Start(sDataFolder, pError)) return false;
  const int iLevels = shots.GetLevelCount();
  // Sized once and not resized later, as the atlas lists below keep pointers to its elements.
  std::vector<tLevelArt> vArt(static_cast<size_t>(iLevels));
  int iDrawn = 0;
  for (int i = 0; i < iLevels; ++i) {
    tPixels shot;
    spriteatlas::tPoint middle;
    const bool bShipped = shots.Shoot(i, &shot, &middle, pError);
    // Shoot returns false both for a level without a file and for a failure; only the error text
    // tells them apart, so this test has to come before bShipped is used.
    if (!pError->empty()) return false;
    if (bShipped && !ArtOfShot(shot, middle, pieces, &vArt[i], pError)) return false;
    // The locked pair is used as rendered, with no frame laid over it.
    if (!bShipped) vArt[i] = {pieces.m_IconLocked, pieces.m_ImageLocked};
    iDrawn += bShipped;
  }
  std::vector<std::string> vIconAreas;
  std::vector<const tPixels*> vIcons;
  for (int i = 0; i < iLevels; ++i) {
    vIconAreas.push_back(qel::Format("lvlicon%i", kFirstLevelId + i));
    vIcons.push_back(&vArt[i].m_Icon);
  }
  if (!WriteAtlas("extras_lvlicons", kIconAtlasWidth, vIconAreas, vIcons, sOutFolder, pError)) return false;
  // The last group may be shorter: 25 levels give the groups 0 to 9, 10 to 19 and 20 to 24. Level
  // 23 is then area "lvlimage623" in "extras_lvlimages2".
  for (int iFirst = 0; iFirst < iLevels; iFirst += kImagesPerAtlas) {
    std::vector<std::string> vAreas;
    std::vector<const tPixels*> vImages;
    for (int i = iFirst; i < std::min(iLevels, iFirst + kImagesPerAtlas); ++i) {
      vAreas.push_back(qel::Format("lvlimage%i", kFirstLevelId + i));
      vImages.push_back(&vArt[i].m_Image);
    }
    if (!WriteAtlas(qel::Format("extras_lvlimages%i", iFirst / kImagesPerAtlas), kImageAtlasWidth, vAreas,
                    vImages, sOutFolder, pError))
      return false;
  }
  std::printf("extrasart: %i of %i levels drawn from their files\n", iDrawn, iLevels);
  return true;
}

}  // namespace extrasart
