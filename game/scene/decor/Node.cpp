/*
 * Gives a point object a square of 12 units around its draw position. GetFrameQuad and DrawPass2
 * both build on GetFrameRect, so the corners and the drawn square agree.
 */
#include "game/scene/decor/Node.h"

#include "engine/render/SpriteBatch.h"
#include "game/scene/BaseWidget.h"

cNode::cNode(cBaseWidget* pScene) : cObject(pScene) { SetLayer(kNodeLayer); }

void cNode::Update() {}

void cNode::UpdateBlend(float) {}

void cNode::Draw() {}

int cNode::GetType() const { return kTypeNode; }

bool cNode::IsKindOf(int iType) const { return iType == kTypeNode || cObject::IsKindOf(iType); }

rect cNode::GetFrameRect(int) const {
  const vec2 position = GetDrawPosition();
  return {position.x - kHalfSide, position.y - kHalfSide, 2.0f * kHalfSide, 2.0f * kHalfSide};
}

tFrameQuad cNode::GetFrameQuad(int) const {
  const rect r = GetFrameRect(-1);
  // Corners run around the square from the smallest x and y, along x first.
  return {vec2{r.x, r.y}, vec2{r.x + r.w, r.y}, vec2{r.x + r.w, r.y + r.h}, vec2{r.x, r.y + r.h}};
}

// The owner is tested first, so an attached node with a tag still gets the attached colour.
uint32_t cNode::GetEditorColour() const {
  if (GetOwner()) return kAttachedColour;
  return GetTag().empty() ? kFreeColour : kTaggedColour;
}

void cNode::DrawPass2() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  const rect r = GetFrameRect(-1);
  pBatch->AddQuad(nullptr, qel::kWholeTexture, {r.x, r.y, r.w, r.h}, GetEditorColour());
}
