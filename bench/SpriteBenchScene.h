#pragma once
// The scene of the sprite benchmark: a 256 x 256 atlas (an opaque background picture over its top
// half, 32 soft 32 x 32 sprites below), a full-screen background quad and N blended sprites that
// drift a little every frame. Every way of drawing it walks the same quads.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/SpriteBatch.h"
#include "engine/resources/Image.h"

namespace qel::bench {

constexpr int kScreenWidth = 1366;  // back buffer, pixels
constexpr int kScreenHeight = 768;
constexpr int kAtlasSide = 256;   // texels
constexpr int kSpriteSide = 32;   // texels and pixels
constexpr int kSpriteCells = 32;  // 8 x 4 cells under the background picture

// The atlas in the texture byte order (B, G, R, A), rows from the top.
inline cImage MakeAtlas() {
  cImage image(kFormatR8G8B8A8, kAtlasSide, kAtlasSide, 1);
  uint8_t* p = image.GetLevel(0);
  for (int y = 0; y < kAtlasSide; ++y)
    for (int x = 0; x < kAtlasSide; ++x, p += 4) {
      if (y < kAtlasSide / 2) {  // background: an opaque gradient with soft stripes
        p[0] = static_cast<uint8_t>(90 + y / 2);
        p[1] = static_cast<uint8_t>(40 + x / 4 + 20 * ((x / 16 + y / 16) % 2));
        p[2] = static_cast<uint8_t>(20 + x / 8);
        p[3] = 255;
        continue;
      }
      const int iCell = (y - kAtlasSide / 2) / kSpriteSide * 8 + x / kSpriteSide;
      const float fx = static_cast<float>(x % kSpriteSide) - 15.5f,
                  fy = static_cast<float>(y % kSpriteSide) - 15.5f;
      const float fDistance = std::sqrt(fx * fx + fy * fy) / 16.0f;
      const float fAlpha = std::fmax(0.0f, 1.0f - fDistance * fDistance);
      p[0] = static_cast<uint8_t>(255 - iCell * 6);
      p[1] = static_cast<uint8_t>(80 + iCell * 5);
      p[2] = static_cast<uint8_t>(iCell * 8);
      p[3] = static_cast<uint8_t>(fAlpha * 255.0f);
    }
  return image;
}

struct tBenchSprite {
  float m_fX;
  float m_fY;
  int m_iCell;
  uint32_t m_uColour;
};

// Sprites at fixed pseudo-random places, cells and tints.
inline std::vector<tBenchSprite> MakeSprites(int iCount) {
  std::vector<tBenchSprite> vSprites;
  uint32_t uSeed = 12345;
  const auto next = [&uSeed] {
    uSeed = uSeed * 69069u + 1u;
    return (uSeed >> 8) & 0xFFFF;
  };
  for (int i = 0; i < iCount; ++i) {
    const float x = static_cast<float>(next() % (kScreenWidth - kSpriteSide));
    const float y = static_cast<float>(next() % (kScreenHeight - kSpriteSide));
    vSprites.push_back({x, y, static_cast<int>(next() % kSpriteCells), 0xC0000000u | (next() << 8) | 0xFF});
  }
  return vSprites;
}

// Calls quad(rect, texture rectangle, colour) for the background and then every sprite of the frame.
template <typename tQuad>
void ForEachQuad(const std::vector<tBenchSprite>& vSprites, int iFrame, tQuad quad) {
  constexpr float kTexel = 1.0f / kAtlasSide;
  quad(tFloatRect{0, 0, kScreenWidth, kScreenHeight},
       tFloatRect{kTexel, 0.5f + kTexel, 1 - 2 * kTexel, 0.5f - 2 * kTexel}, 0xFFFFFFFFu);
  const float fDrift = static_cast<float>(iFrame % 16);  // units the sprites move right, so frames differ
  for (const tBenchSprite& sprite : vSprites) {
    const float u = static_cast<float>(sprite.m_iCell % 8) * kSpriteSide * kTexel;
    const float v = 0.5f - static_cast<float>(sprite.m_iCell / 8 + 1) * kSpriteSide * kTexel;
    quad(tFloatRect{sprite.m_fX + fDrift, sprite.m_fY, kSpriteSide, kSpriteSide},
         tFloatRect{u, v, kSpriteSide * kTexel, kSpriteSide * kTexel}, sprite.m_uColour);
  }
}

// Appends a quad's two triangles in the sprite batch's vertex order, each vertex made by
// vertex(x, y, u, v).
template <typename tVertex, typename tMakeVertex>
void AppendQuad(std::vector<tVertex>& vVertices, const tFloatRect& rect, const tFloatRect& uv,
                tMakeVertex vertex) {
  const float x0 = rect.m_fX, x1 = x0 + rect.m_fWidth, y0 = rect.m_fY, y1 = y0 + rect.m_fHeight;
  const float u0 = uv.m_fX, u1 = u0 + uv.m_fWidth, v0 = uv.m_fY, v1 = v0 + uv.m_fHeight;
  vVertices.insert(vVertices.end(), {vertex(x0, y0, u0, v0), vertex(x1, y0, u1, v0), vertex(x0, y1, u0, v1),
                                     vertex(x0, y1, u0, v1), vertex(x1, y0, u1, v0), vertex(x1, y1, u1, v1)});
}

}  // namespace qel::bench
