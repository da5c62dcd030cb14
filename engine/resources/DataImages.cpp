// The data manager's picture files: each file is read whole and handed to its decoder.
#include <filesystem>
#include <string>

#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodecs.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

using tDecoder = int (*)(const uint8_t*, size_t, cImage*, const std::string&);

// Provisional: a plain disk test until the file system (cFileSystem::FileExists) lands.
bool FileExists(const cPath& path) {
  std::error_code error;
  return std::filesystem::exists(path.GetFull(), error);
}

int DecodeFile(cImage* pImage, const cPath& path, tDecoder decode) {
  if (!pImage) return kReadNoOutput;
  std::vector<uint8_t> vFile;
  // An empty file goes to the decoder, which refuses it in its own terms.
  if (cDataManager::ReadBuffer(&vFile, path, false) == kReadCannotOpen) return kReadCannotOpen;
  return decode(vFile.data(), vFile.size(), pImage, path.GetFull());
}

tDecoder DecoderOfExtension(const std::string& sExtension) {
  if (sExtension == "png") return DecodePng;
  if (sExtension == "jpg") return DecodeJpeg;
  if (sExtension == "pvr") return DecodePvr;
  return nullptr;
}

// The path of the transparency picture beside a picture: its extension replaced by "alpha".
cPath AlphaMaskPath(const cPath& path) {
  const std::string& sFull = path.GetFull();
  return cPath(sFull.substr(0, sFull.size() - path.GetExtension().size()) + "alpha");
}

}  // namespace

int cDataManager::ReadImage(cImage* pImage, const cPath& path) {
  if (!pImage) return kReadNoOutput;
  const tDecoder decode = DecoderOfExtension(path.GetExtension());
  if (!decode) return kReadEmpty;
  const int iResult = DecodeFile(pImage, path, decode);
  if (iResult != kReadDone) return iResult;

  const cPath maskPath = AlphaMaskPath(path);
  if (FileExists(maskPath)) {
    cImage mask;
    if (ReadJPEG(&mask, maskPath) == kReadDone && !pImage->MergeAlpha(mask)) {
      LogWarning("Data Manager", "Alpha mask %s does not fit its picture", maskPath.GetFull());
    }
  }
  pImage->SwapRedBlue();
  pImage->ExpandRGBToRGBX();
  return kReadDone;
}

int cDataManager::ReadPNG(cImage* pImage, const cPath& path) { return DecodeFile(pImage, path, DecodePng); }

int cDataManager::ReadJPEG(cImage* pImage, const cPath& path) { return DecodeFile(pImage, path, DecodeJpeg); }

int cDataManager::ReadPVR(cImage* pImage, const cPath& path) { return DecodeFile(pImage, path, DecodePvr); }

int cDataManager::WritePNG(const cImage& image, const cPath& path) {
  std::vector<uint8_t> vFile;
  const int iResult = EncodePng(image, &vFile);
  if (iResult != kReadDone) return iResult;
  return WriteBuffer(vFile, path, false) == kReadDone ? int{kReadDone} : int{kWritePngCannotOpen};
}

}  // namespace qel
