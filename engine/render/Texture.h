#pragma once
// Named textures the renderer can bind. A texture owns at most one device texture; one made from an
// image keeps its pixels in an image while it has no device texture, one made from a file reads the
// file when it is wanted. Every texture lives in one registry by name, so that all device textures
// can be released before the device goes away and made again afterwards.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/util/Path.h"

namespace qel {

class cImage;
struct tDeviceTexture;

class cTexture {
 public:
  // Registers (replacing any texture of that name) a texture holding a copy of the image and makes
  // its device texture at once (later, when there is no device yet).
  static std::shared_ptr<cTexture> CreateFromImage(const std::string& sName, const cImage& image);
  // Registers a texture that reads the file when it is requested and applied; nothing is read now.
  static std::shared_ptr<cTexture> CreateFromFile(const std::string& sName, const cPath& path);

  explicit cTexture(const std::string& sName);
  ~cTexture();
  cTexture(const cTexture&) = delete;
  cTexture& operator=(const cTexture&) = delete;

  // Makes the device texture from the image and frees the image. False when a device texture exists
  // already (logged), when there is no image, or when there is no device to make it on yet.
  bool OnCreateContext();
  // Releases the device texture; a texture without a file reads its pixels back into an image first.
  // Without one, a requested texture warns only when its device texture was released before and not
  // made again: one whose load is still to come has nothing to lose.
  void OnDeleteContext();
  // Loads or unloads a file texture to match its load request; true when it did something (a load,
  // a failed load or a release).
  bool Apply();
  // The texture takes a new picture (a copy of it), or none; it is no longer a file texture.
  void ReplaceImage(const cImage* pImage);

  // One line of the texture list: name, size, format and device memory; the device bytes of level 0
  // (0 without a device texture) go to iByteSize for the total.
  std::string DumpLine(size_t& iByteSize) const;

  const std::string& GetName() const { return m_sName; }
  // The device texture to bind, or null (the texture then draws as untextured).
  const tDeviceTexture* GetDeviceTexture() const { return m_pDeviceTexture; }
  const cImage* GetImage() const { return m_pImage.get(); }
  const cPath& GetFilePath() const { return m_FilePath; }
  // Size from the device texture, else from the image (a side of 0 counts as 1); 0 without either.
  int GetWidth() const;
  int GetHeight() const;

  bool IsLoadRequested() const { return m_bLoadRequested; }
  void SetLoadRequested(bool bRequested) {
    m_bLoadRequested = bRequested;
    if (!bRequested) m_bDeviceGone = false;
  }
  // tAddress for U, V and W, on the texture and its device texture.
  uint32_t GetAddressMode() const { return m_uAddressMode; }
  void SetAddressMode(uint32_t uMode);

 private:
  void ReleaseDeviceTexture();
  void ReadBackPixels();

  std::string m_sName;
  tDeviceTexture* m_pDeviceTexture = nullptr;
  int m_iDeviceFormat = 0;      // image format id of the device texture's pixels
  uint32_t m_uAddressMode = 1;  // kAddressWrap
  std::unique_ptr<cImage> m_pImage;
  cPath m_FilePath;
  bool m_bLoadRequested = false;
  bool m_bDeviceGone = false;  // the requested device texture was released and not made again
};

// The registry, in name order.
using tTextureMap = std::map<std::string, std::shared_ptr<cTexture>>;
const tTextureMap& GetTextureMap();
// Adds the texture under its name, replacing the one registered there.
void RegisterTexture(const std::shared_ptr<cTexture>& pTexture);
std::shared_ptr<cTexture> FindTexture(const std::string& sName);  // null when not registered
void UnregisterTexture(const std::string& sName);
// Empties the registry (the engine core's destruction); textures still held elsewhere live on.
void ClearTextureMap();

// Over the whole registry, for the device's creation and reset, and before it is released: image
// textures get their device texture back, requested file textures are loaded again.
void RecreateDeviceTextures();
void ReleaseDeviceTextures();

}  // namespace qel
