#include "engine/render/TextureFiles.h"

#include "engine/render/Texture.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/Image.h"
#include "engine/script/Script.h"

namespace qel {

namespace {

constexpr const char* kPictureExtensions[] = {"png", "jpg", "pvr"};  // in the order they are looked for
constexpr const char* kDescriptionExtension = "lua";

cPath WithExtension(const cPath& path, const std::string& sExtension) {
  return cPath(path.GetArchive(), path.GetFolder(), path.GetName(), sExtension);
}

// The path itself when it names a file type, else the picture found for it.
cPath ResolvePicture(const cPath& path) { return path.GetExtension().empty() ? FindImageFile(path) : path; }

// The sprite description beside the picture, when there is one. A description that fails is logged
// by the script host; the texture stays registered.
void RunDescription(const cPath& picture) {
  const cPath description = WithExtension(picture, kDescriptionExtension);
  if (cFileSystem::FileExists(description)) luafile(description);
}

}  // namespace

cPath FindImageFile(const cPath& path) {
  for (const char* pExtension : kPictureExtensions) {
    const cPath candidate = WithExtension(path, pExtension);
    if (cFileSystem::FileExists(candidate)) return candidate;
  }
  return cPath();
}

int LoadTextureFile(const cPath& path, bool bLazy) {
  const cPath picture = ResolvePicture(path);
  if (picture.IsEmpty() || !cFileSystem::FileExists(picture)) return kReadCannotOpen;
  if (bLazy) {
    cTexture::CreateFromFile(picture.GetName(), picture);
  } else {
    cImage image;
    const int iResult = cDataManager::ReadImage(&image, picture);
    if (iResult != kReadDone) return iResult;
    cTexture::CreateFromImage(picture.GetName(), image);
  }
  RunDescription(picture);
  return kReadDone;
}

int LoadTextureToMap(const std::string& sName, const cPath& path) {
  const cPath picture = ResolvePicture(path);
  if (picture.IsEmpty()) return kReadCannotOpen;
  cImage image;
  const int iResult = cDataManager::ReadImage(&image, picture);
  if (iResult != kReadDone) return iResult;
  if (const std::shared_ptr<cTexture> pTexture = FindTexture(sName)) {
    pTexture->ReplaceImage(&image);
  } else {
    cTexture::CreateFromImage(sName, image);
  }
  RunDescription(picture);
  return kReadDone;
}

}  // namespace qel
