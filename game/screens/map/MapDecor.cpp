/*
 * Draws the map's water as two textures sliding in opposite directions over one square, and
 * switches a second kind of map object between two frames on a state message. The water moves only
 * through the time that Update adds and Draw reads; the other object picks its frame when a
 * message arrives.
 */
#include "game/screens/map/MapDecor.h"

#include <cmath>
#include <limits>

#include "engine/render/SpriteBatch.h"
#include "game/scene/BaseWidget.h"
#include "game/screens/map/MapObjectTypes.h"

namespace {
constexpr float kWaterStep = 1.0f / 3000.0f;  // texture units per fixed step
constexpr float kWaterHalf = 128.0f;          // the water covers 256 x 256 around its position
}  // namespace

tFrameQuad RectQuad(const rect& r) {
  return {vec2{r.x, r.y}, vec2{r.x + r.w, r.y}, vec2{r.x + r.w, r.y + r.h}, vec2{r.x, r.y + r.h}};
}

int cMapWater::GetType() const { return kTypeMapWater; }

bool cMapWater::IsKindOf(int iType) const { return iType == kTypeMapWater || cObject::IsKindOf(iType); }

// The layers take the pictures map_water0 and map_water1 whatever the kind is; Draw skips a layer
// that has no texture.
void cMapWater::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  // The editor shows a new water at once; the game loads it with the scene.
  const bool bNow = GetScene() && GetScene()->IsEditorMode();
  for (size_t i = 0; i < m_aLayers.size(); ++i)
    m_aLayers[i].Set("map_water" + std::to_string(i), cFrameAnim::kStopped, bNow);
}

void cMapWater::Update() {
  m_fTime = m_fTime >= std::numeric_limits<float>::max() ? 0.0f : m_fTime + kWaterStep;
}

rect cMapWater::GetFrameRect(int) const {
  const vec2 p = GetDrawPosition();
  return {p.x - kWaterHalf, p.y - kWaterHalf, 2.0f * kWaterHalf, 2.0f * kWaterHalf};
}

tFrameQuad cMapWater::GetFrameQuad(int iFrame) const { return RectQuad(GetFrameRect(iFrame)); }

void cMapWater::Draw() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  const rect r = GetFrameRect();
  const qel::tFloatRect quad{r.x, r.y, r.w, r.h};
  // The time shifts the texture by its full width in 3000 steps, while the sine sways it by at
  // most 0.01 of its height, about once in 171 steps.
  if (m_aLayers[0].HasTexture())
    pBatch->AddQuad(m_aLayers[0].m_Info.m_pTexture, {m_fTime, std::sin(110.0f * m_fTime) * 0.01f, 1.0f, 1.0f},
                    quad, 0x3FFFFFFFu);
  if (m_aLayers[1].HasTexture())
    pBatch->AddQuad(m_aLayers[1].m_Info.m_pTexture, {-m_fTime, std::cos(70.0f * m_fTime) * 0.01f, 1.0f, 1.0f},
                    quad, 0x7FFFFFFFu);
}

int cMapDestr::GetType() const { return kTypeMapDestr; }

bool cMapDestr::IsKindOf(int iType) const { return iType == kTypeMapDestr || cObject::IsKindOf(iType); }

void cMapDestr::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  AddSprite("base", sKind);
  SetAnimation("base", cFrameAnim::kStopped);
}

int cMapDestr::OnMessage(int iMessage, tMessageParam param) {
  if (iMessage != kMsgStateChange) return cObject::OnMessage(iMessage, param);
  const int iState = reinterpret_cast<const tStateChange*>(param)->m_iNewState;
  // States 1 and 2 both end on frame 1 and differ only in the blend time; a number outside 0 to 2
  // is dropped without reaching the base.
  if (iState < 0 || iState > 2) return 0;
  SetBlendTime(iState == 1 ? 2.0f : 0.0f);
  SetFrame(iState == 0 ? 0 : 1);
  return 0;
}
