// The process-wide texture registry and the operations over all of its textures.
#include "engine/render/Texture.h"

namespace qel {

namespace {

// The map is built on the first call, so the registry can be used before main, whatever the order
// in which static objects are set up.
tTextureMap& Registry() {
  static tTextureMap s_Map;
  return s_Map;
}

}  // namespace

const tTextureMap& GetTextureMap() { return Registry(); }

void RegisterTexture(const std::shared_ptr<cTexture>& pTexture) {
  // A texture replaced here is destroyed unless someone else still holds it.
  if (pTexture) Registry()[pTexture->GetName()] = pTexture;
}

std::shared_ptr<cTexture> FindTexture(const std::string& sName) {
  const auto it = Registry().find(sName);
  return it == Registry().end() ? nullptr : it->second;
}

void UnregisterTexture(const std::string& sName) { Registry().erase(sName); }

void ClearTextureMap() { Registry().clear(); }

void RecreateDeviceTextures() {
  for (const auto& [sName, pTexture] : Registry()) {
    // The image goes first: Apply returns false for a texture without a file.
    if (pTexture->GetImage())
      pTexture->OnCreateContext();
    else if (pTexture->IsLoadRequested())
      pTexture->Apply();
  }
}

void ReleaseDeviceTextures() {
  // Textures without a file read their pixels back here, so the device must still work.
  for (const auto& [sName, pTexture] : Registry()) pTexture->OnDeleteContext();
}

}  // namespace qel
