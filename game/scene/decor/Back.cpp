/*
 * Loads a background's tiles by kind into slots held outside the object and draws them as two
 * columns. The slots remember which background filled them, and that owner decides whether SetKind
 * must load again and whether the destructor may release. The position, angle and scale getters
 * give constants and their setters do nothing, so the picture stays fixed.
 */
#include "game/scene/decor/Back.h"

#include <algorithm>

#include "engine/render/Device.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFiles.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Camera.h"

namespace {

constexpr const char* kFolder = "{StaticPath}/texture/back/";

struct tSharedTiles {
  tBackTiles m_aTiles;
  const cBack* m_pOwner = nullptr;  // the background whose kind filled the slots
};

tSharedTiles& Shared() {
  static tSharedTiles tiles;
  return tiles;
}

std::string TileTextureName(int i) { return "_background" + std::to_string(i) + "_"; }

// Empties each slot and clears the owner, so a caller that takes the slots has to set itself as
// owner afterwards.
void ReleaseTiles() {
  tSharedTiles& shared = Shared();
  for (int i = 0; i < kBackTiles; ++i) {
    std::shared_ptr<qel::cTexture>& pTile = shared.m_aTiles[static_cast<size_t>(i)];
    if (!pTile) continue;
    // Only the registry's entry of this tile: a texture registered under the name since stays.
    if (qel::FindTexture(TileTextureName(i)) == pTile) qel::UnregisterTexture(TileTextureName(i));
    pTile.reset();
  }
  shared.m_pOwner = nullptr;
}

}  // namespace

const tBackTiles& GetBackTiles() { return Shared().m_aTiles; }

cBack::cBack(cBaseWidget* pScene) : cObject(pScene) { SetLayer(kBackLayer); }

cBack::~cBack() {
  // Another background that took the slots since keeps its picture.
  if (Shared().m_pOwner == this) ReleaseTiles();
}

int cBack::GetType() const { return kTypeBack; }

bool cBack::IsKindOf(int iType) const { return iType == kTypeBack || cObject::IsKindOf(iType); }

void cBack::SetKind(const std::string& sKind) {
  // The kind alone is not enough: when another background has taken the slots since, the same kind
  // must be loaded again.
  if (sKind == GetKind() && Shared().m_pOwner == this) return;
  cObject::SetKind(sKind);
  // Released before loading because the new tiles use the same texture names. It also leaves a
  // slot empty when its image is not found below.
  ReleaseTiles();
  tSharedTiles& shared = Shared();
  shared.m_pOwner = this;
  for (int i = 0; i < kBackTiles; ++i) {
    // Kind "forest" looks for "forest_0" to "forest_3" in the folder.
    const qel::cPath file = qel::FindImageFile(qel::cPath(kFolder + sKind + "_" + std::to_string(i)));
    if (file.IsEmpty()) continue;
    std::shared_ptr<qel::cTexture> pTile = qel::cTexture::CreateFromFile(TileTextureName(i), file);
    pTile->SetLoadRequested(true);
    pTile->Apply();
    pTile->SetAddressMode(qel::kAddressClamp);  // the tiles' edges must not wrap
    shared.m_aTiles[static_cast<size_t>(i)] = std::move(pTile);
  }
}

void cBack::Draw() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  const uint32_t uColour = GetColor();
  // The corner moves by the size of the last tile drawn, also past a missing tile.
  vec2 corner, size;
  for (int i = 0; i < kBackTiles; ++i) {
    const qel::cTexture* pTile = Shared().m_aTiles[static_cast<size_t>(i)].get();
    if (pTile) {
      // A width or height of 0 counts as 1, so the quad keeps an area and the corner still moves.
      size = {static_cast<float>(std::max(pTile->GetWidth(), 1)),
              static_cast<float>(std::max(pTile->GetHeight(), 1))};
      pBatch->AddQuad(pTile, qel::kWholeTexture, {corner.x, corner.y, size.x, size.y}, uColour);
    }
    // Four tiles of 512 by 512 land at (0, 0), (0, 512), (512, 0) and (512, 512). The right column
    // starts at the width of the last tile drawn in the left one.
    if (i == 0 || i == 2) corner.y = size.y;         // the next tile above
    if (i == 1) corner = {corner.x + size.x, 0.0f};  // the right column
  }
}

vec2 cBack::GetDrawPosition() const { return {}; }
rect cBack::GetFrameRect(int) const { return {0.0f, 0.0f, kScreenWidth, kScreenHeight}; }
float cBack::GetAngle() const { return 0.0f; }
vec2 cBack::GetScale() const { return {1.0f, 1.0f}; }

// Corners run counter-clockwise from the bottom left, with y up.
tFrameQuad cBack::GetFrameQuad(int) const {
  return {vec2{0.0f, 0.0f}, vec2{kScreenWidth, 0.0f}, vec2{kScreenWidth, kScreenHeight},
          vec2{0.0f, kScreenHeight}};
}

void cBack::SetScale(vec2) {}
void cBack::SetPositionV(vec2) {}
void cBack::MoveBy(vec2) {}
void cBack::SetAngle(float) {}
void cBack::SetDrawOffset(vec2) {}
void cBack::SetUVShift(vec2) {}
