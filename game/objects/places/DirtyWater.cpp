/*
 * Draws one quad whose corners are either at the patch's current opacity or fully clear, so that
 * neighbouring patches can blend into soft edges. Show only sets the direction of the fade; Update
 * moves the opacity by fixed steps and stops the fade at 0 or 1. Draw reads that opacity together
 * with the corner digits of the group. When a fade-out ends, the whole scene is searched for
 * patches still left, and the achievement is unlocked if there are none.
 */
#include "game/objects/places/DirtyWater.h"

#include <algorithm>

#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"
#include "game/objects/ObjectFeedback.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/SceneLayers.h"

namespace {
constexpr int kCornerCount = 4;
constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;
// The decimal place of each corner's digit in the group: bottom-left, bottom-right, top-right, top-left.
constexpr int kCornerPlaces[kCornerCount] = {1000, 100, 10, 1};

// Whether any patch of the scene still shows or is fading.
bool IsAnyPatchLeft(const cBaseWidget& scene) {
  for (const cObject* pObject : scene.FindObjectsByType(kTypeDirtyWater, -1)) {
    const auto* pPatch = static_cast<const cDirtyWater*>(pObject);
    // A patch at zero opacity with a fade rate set still counts, because it may just be starting
    // to fade in.
    if (pPatch->GetOpacity() > 0.0f || pPatch->GetFadeRate() != 0.0f) return true;
  }
  return false;
}
}  // namespace

cDirtyWater::cDirtyWater(cBaseWidget* pScene) : cObject(pScene) { SetLayer(kSpriteLayer); }

int cDirtyWater::GetType() const { return kTypeDirtyWater; }

bool cDirtyWater::IsKindOf(int iType) const { return iType == kTypeDirtyWater || cObject::IsKindOf(iType); }

void cDirtyWater::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  AddSprite("base", "water3");
  SetAnimation("base", cFrameAnim::kLoop);
}

void cDirtyWater::Show(bool bVisible) { m_fFadeRate = bVisible ? 1.0f : -1.0f; }

bool cDirtyWater::IsCornerOpaque(int iCorner) const {
  // A negative group counts as 0, which makes all four corners clear. Any digit but 0 means
  // opaque: group 1011 gives 1, 10, 101 and 1011 after the divisions, whose last digits 1, 0, 1, 1
  // leave only the bottom-right corner clear.
  const int iGroup = std::max(GetGroup(), 0);
  return (iGroup / kCornerPlaces[iCorner]) % 10 != 0;
}

void cDirtyWater::Update() {
  cObject::Update();
  // A patch at rest stops here, so the search for remaining patches runs only on the step that
  // ends a fade-out.
  if (m_fFadeRate == 0.0f) return;
  m_fOpacity += m_fFadeRate * kFixedStep;
  if (m_fOpacity <= 0.0f) {
    // Both values are settled before the search, because it can come across this patch too and
    // must not count it as left.
    m_fOpacity = 0.0f;
    m_fFadeRate = 0.0f;
    if (GetScene() && !IsAnyPatchLeft(*GetScene())) UnlockObjectAchievement("achieve_012");
  } else if (m_fOpacity >= 1.0f) {
    m_fOpacity = 1.0f;
    m_fFadeRate = 0.0f;
  }
}

void cDirtyWater::Draw() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  const cObjectTransform frame = GetRenderInfo();
  if (m_fOpacity <= 0.0f || !pBatch || !frame.m_pTexture) return;
  qel::tSpriteVertex* v = pBatch->Reserve(frame.m_pTexture.get(), 6);
  if (!v) return;
  const tFrameQuad quad = GetFrameQuad();
  const rect& uv = frame.m_TextureRect;
  const float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;
  const float aU[kCornerCount] = {u0, u1, u1, u0};
  const float aV[kCornerCount] = {v0, v0, v1, v1};
  const std::uint32_t uOpaque = (GetColor() & kRgbMask) | (qel::ColourByte(m_fOpacity) << 24);
  qel::tSpriteVertex corners[kCornerCount];
  for (int i = 0; i < kCornerCount; ++i) {
    // A clear corner keeps the same red, green and blue and loses only its alpha, so the colour
    // does not shift across the quad.
    const std::uint32_t uColour = IsCornerOpaque(i) ? uOpaque : GetColor() & kRgbMask;
    corners[i] = {
        quad[static_cast<size_t>(i)].x, quad[static_cast<size_t>(i)].y, 0.0f, uColour, aU[i], aV[i]};
  }
  // Triangles 0-1-3 and 3-1-2.
  const int aOrder[6] = {0, 1, 3, 3, 1, 2};
  for (int i = 0; i < 6; ++i) v[i] = corners[aOrder[i]];
}
