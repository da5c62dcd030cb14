// The data manager's picture files: each file is read whole and handed to its decoder.
#include <string>

#include "engine/resources/DataManager.h"
#include "engine/resources/FileSystem.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageCodecs.h"
#include "engine/util/Log.h"

namespace qel {

namespace {

using tDecoder = int (*)(const uint8_t*, size_t, cImage*, const std::string&, tChannelOrder);

int DecodeFile(cImage* pImage, const cPath& path, tDecoder decode, tChannelOrder eOrder) {
  if (!pImage) return kReadNoOutput;
  std::vector<uint8_t> vFile;
  // An empty file goes to the decoder, which refuses it in its own terms.
  if (cDataManager::ReadBuffer(&vFile, path, false) == kReadCannotOpen) return kReadCannotOpen;
  return decode(vFile.data(), vFile.size(), pImage, path.GetFull(), eOrder);
}

tDecoder DecoderOfExtension(const std::string& sExtension) {
  if (sExtension == "png") return DecodePng;
  if (sExtension == "jpg") return DecodeJpeg;
  if (sExtension == "pvr") return DecodePvr;
  return nullptr;
}

// The transparency picture beside a picture: the same path with the extension "alpha".
cPath AlphaMaskPath(const cPath& path) {
  return cPath(path.GetArchive(), path.GetFolder(), path.GetName(), "alpha");
}

}  // namespace

int cDataManager::ReadImage(cImage* pImage, const cPath& path) {
  if (!pImage) return kReadNoOutput;
  const tDecoder decode = DecoderOfExtension(path.GetExtension());
  if (!decode) return kReadEmpty;
  // The decoders give the texture byte order themselves: the bytes that swapping red and blue and
  // expanding to four bytes would give, without the two extra passes.
  const int iResult = DecodeFile(pImage, path, decode, kChannelsForTextures);
  if (iResult != kReadDone) return iResult;

  const cPath maskPath = AlphaMaskPath(path);
  if (cFileSystem::FileExists(maskPath)) {
    cImage mask;
    if (ReadJPEG(&mask, maskPath) == kReadDone && !pImage->MergeAlpha(mask)) {
      LogWarning("Data Manager", "Alpha mask %s does not fit its picture", maskPath.GetFull());
    }
  }
  return kReadDone;
}

int cDataManager::ReadPNG(cImage* pImage, const cPath& path) {
  return DecodeFile(pImage, path, DecodePng, kChannelsAsFile);
}

int cDataManager::ReadJPEG(cImage* pImage, const cPath& path) {
  return DecodeFile(pImage, path, DecodeJpeg, kChannelsAsFile);
}

int cDataManager::ReadPVR(cImage* pImage, const cPath& path) {
  return DecodeFile(pImage, path, DecodePvr, kChannelsAsFile);
}

int cDataManager::WritePNG(const cImage& image, const cPath& path) {
  std::vector<uint8_t> vFile;
  const int iResult = EncodePng(image, &vFile);
  if (iResult != kReadDone) return iResult;
  return WriteBuffer(vFile, path, false) == kReadDone ? int{kReadDone} : int{kWritePngCannotOpen};
}

}  // namespace qel
