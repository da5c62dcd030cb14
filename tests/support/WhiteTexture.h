#pragma once
// A small all-white texture under the name, for sprite areas that tests make in code.
#include <cstring>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/resources/Image.h"

namespace qel::test {

inline std::shared_ptr<cTexture> MakeWhiteTexture(const std::string& sName) {
  cImage image(kFormatR8G8B8A8, 8, 8, 1);
  std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
  return cTexture::CreateFromImage(sName, image);
}

}  // namespace qel::test
