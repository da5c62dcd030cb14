/*
 * Renders each concept drawing twice, as a preview PNG that keeps its transparency and as a larger
 * JPEG laid on a paper colour. BuildConceptArt handles one drawing after another and stops at the
 * first failure, leaving the files already written in place. ImageOf turns the rendered rows
 * upside down for the PNG writer.
 */
#include "tools/extrasart/ConceptArt.h"

#include <algorithm>
#include <cstdio>

#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/Image.h"
#include "engine/util/Format.h"
#include "tools/extrasart/JpegFile.h"
#include "tools/extrasart/Pictures.h"

namespace extrasart {

namespace {

constexpr int kConceptArtCount = 9;
constexpr double kPreviewScale = 3.0;   // pixels a unit of the 320 x 180 drawings: 960 x 540
constexpr double kDownloadScale = 5.0;  // 1600 x 900
constexpr int kJpegQuality = 90;
constexpr uint8_t kPaper[3] = {0xF6, 0xEC, 0xD4};  // under the card's round corners, where a JPEG has no transparency

// The picture as an R8G8B8A8 image stored bottom-up, as the PNG writer takes it.
qel::cImage ImageOf(const spriteatlas::tPixels& picture) {
  qel::cImage image(qel::tPixelFormat::kFormatR8G8B8A8, picture.m_iWidth, picture.m_iHeight, 1);
  uint8_t* pOut = image.GetLevel(0);
  const size_t uRow = static_cast<size_t>(picture.m_iWidth) * 4;
  // Output row 0 is taken from the last picture row; rows are packed at 4 bytes a pixel without
  // padding.
  for (int y = 0; y < picture.m_iHeight; ++y)
    std::copy_n(&picture.m_vRgba[(static_cast<size_t>(picture.m_iHeight - 1 - y)) * uRow], uRow,
                pOut + y * uRow);
  return image;
}

}  // namespace

// Returns false on failure; pError must not be null, since a failed PNG write stores its message
// there.
bool BuildConceptArt(const std::string& sArtFolder, const std::string& sOutFolder, std::string* pError) {
  const std::string sFolder = sOutFolder + "/texture/extra/art";
  qel::cFileSystem::CreateFolders(sFolder);
  for (int i = 0; i < kConceptArtCount; ++i) {
    // The drawings are numbered from 0, so nine of them end at concept8.svg.
    const std::string sSvg = qel::Format("%s/extras_art/concept%i.svg", sArtFolder, i);
    spriteatlas::tPixels preview, download;
    if (!RenderWhole(sSvg, kPreviewScale, &preview, pError) ||
        !RenderWhole(sSvg, kDownloadScale, &download, pError))
      return false;
    const std::string sPreview = qel::Format("%s/artpreview_%i.png", sFolder, i);
    if (qel::cDataManager::WritePNG(ImageOf(preview), qel::cPath(sPreview)) != qel::kReadDone) {
      *pError = "cannot write " + sPreview;
      return false;
    }
    // The copy only supplies the right size; the loop overwrites every pixel with opaque paper
    // colour before the drawing goes on top.
    spriteatlas::tPixels paper = download;
    for (size_t p = 0; p < paper.m_vRgba.size(); p += 4) {
      std::copy(kPaper, kPaper + 3, &paper.m_vRgba[p]);
      paper.m_vRgba[p + 3] = 0xFF;
    }
    LayOver(download, &paper);
    if (!WriteJpeg(paper, kJpegQuality, qel::Format("%s/Brimwald_Art_%i.jpg", sFolder, i), pError))
      return false;
  }
  std::printf("extrasart: %i concept-art previews and downloads in %s\n", kConceptArtCount, sFolder.c_str());
  return true;
}

}  // namespace extrasart
