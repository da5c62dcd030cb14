// The drawing of a building: its sprite (shaken, pulsing or plain), smoke and fires, and its overlay
// of the occupant icon, the burn bar, the level stars and the repair icon.
#include <algorithm>
#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "game/objects/ObjectHints.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/ItemLinks.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

namespace {
// Shake sets |a| + |b| to 0.6 and every step multiplies it by 0.9, so 24 steps later it is about
// 0.048 and the plain drawing takes over.
constexpr float kShakenVisible = 0.05f;  // radians of |a| + |b| from which the swing is drawn
constexpr vec2 kStarOffset{-25.0f, -25.0f};
constexpr float kStarStep = 15.0f;
constexpr vec2 kBarOffset{0.0f, -32.0f};
}  // namespace

uint32_t cBuild::GetColor() const { return ShadeColour(cGameObject::GetColor(), m_fShade); }

void cBuild::Draw() {
  if (m_bPaused) return;
  // The swing takes precedence over the bonus pulse. Smoke and fires follow in every case, so they
  // lie over the sprite.
  if (std::abs(m_fShakeA) + std::abs(m_fShakeB) > kShakenVisible) {
    DrawShaken();
  } else if (m_bBonusEffect && !IsWorking()) {
    DrawBatched();
  } else {
    cGameObject::Draw();
  }
  if (GetScene()) m_BuildSmoke.Draw(GetScene()->GetCamera().GetMatrix());
  DrawFires(m_aFires, *this);
}

void cBuild::DrawShaken() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  const cObjectTransform frame = GetRenderInfo();
  // The reserve below asks for exactly six vertices of this texture, so both the batch and the
  // texture must exist first.
  if (!pBatch || !frame.m_pTexture) return;
  qel::tSpriteVertex* pVertices = pBatch->Reserve(frame.m_pTexture.get(), 6);
  if (!pVertices) return;
  const rect r = GetFrameRect();
  const vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  const float fAngle = GetShakeAngle();
  const float fCos = std::cos(fAngle), fSin = std::sin(fAngle);
  const float hw = r.w * 0.5f, hh = r.h * 0.5f;
  const vec2 upperLeft{r.x, r.y}, upperRight{r.x + r.w, r.y};
  // The offsets (-hw, hh) and (hw, hh) are rotated by the angle while the upper corners stay put,
  // which makes the building sway on a fixed top edge. With hw = hh = 50 and an angle of 0.3 the
  // lower left lands at about (-62.5, 33) from the centre and the lower right at (33, 62.5).
  const vec2 lowerLeft{c.x - hw * fCos - hh * fSin, c.y - hw * fSin + hh * fCos};
  const vec2 lowerRight{c.x + hw * fCos - hh * fSin, c.y + hw * fSin + hh * fCos};
  const rect& uv = frame.m_TextureRect;
  struct tCorner {
    vec2 m_Point;
    vec2 m_UV;
  };
  // Both triangles share the edge from upper right to lower left. The texture coordinates stay
  // those of the unswung frame, so the picture stretches with the corners.
  const tCorner aCorners[6] = {{upperLeft, {uv.x, uv.y}},         {upperRight, {uv.x + uv.w, uv.y}},
                               {lowerLeft, {uv.x, uv.y + uv.h}},  {lowerLeft, {uv.x, uv.y + uv.h}},
                               {upperRight, {uv.x + uv.w, uv.y}}, {lowerRight, {uv.x + uv.w, uv.y + uv.h}}};
  const uint32_t uColour = GetColor();
  for (int i = 0; i < 6; ++i)
    pVertices[i] = {aCorners[i].m_Point.x, aCorners[i].m_Point.y, 0.0f, uColour, aCorners[i].m_UV.x, aCorners[i].m_UV.y};
}

void cBuild::DrawOverlay() {
  cBaseWidget* pScene = GetScene();
  qel::cSpriteBatch* pBatch = pScene ? pScene->GetSpriteBatch() : nullptr;
  if (m_bPaused || GetRemainingWork() > 0.0f || !pBatch) {
    cGameObject::DrawOverlay();
    return;
  }
  const vec2 screen = pScene->SceneToScreen(GetPosition());
  // The three branches exclude each other: an occupant hides the burn bar, and either of them
  // hides the stars and the repair icon.
  if (m_pOccupant) {
    const rect frame = GetFrameRect();
    const float fIcon = m_OccupantIcon.GetFrameRect(m_OccupantIcon.m_Anim.GetFrame(), {}).h;
    if (m_OccupantIcon.HasTexture())
      DrawSpriteFrame(m_OccupantIcon, pBatch, pScene->SceneToScreen({GetPosition().x, frame.y + frame.h - fIcon}),
                      0xFFFFFFFF);
  } else if (m_bBurning) {
    // The bar shows the time left, so it shrinks: 25 s left of 100 gives 0.25. The test on the
    // burn time also keeps the division from zero.
    if (m_fBurnTime > 0.0f && m_fBurnTimer > 0.0f && g_pLevelServices)
      g_pLevelServices->DrawProgressBar(pScene->SceneToScreen(GetPosition() + kBarOffset), m_fBurnTimer / m_fBurnTime);
  } else {
    // Levels -1 and 0 show no star; level 2 shows two, at x offsets -25 and -10.
    for (int i = 0; i < m_iLevel && m_StarIcon.HasTexture(); ++i)
      DrawSpriteFrame(m_StarIcon, pBatch, screen + kStarOffset + vec2{kStarStep * static_cast<float>(i), 0.0f},
                      0xFFFFFFFF);
    const int iSend = m_iLevel == kBuildNotBuilt ? CanSendUnit() : kSendNothingToDo;
    if ((iSend == kSendOk || iSend == kSendShortOfResources) && m_RepairIcon.HasTexture()) {
      // The fixed frame is set on a copy, so the looping animation of the member is not disturbed.
      cAnimSprite icon = m_RepairIcon;
      // Frame 1 means a unit can be sent, frame 0 that resources are short. A sprite with a single
      // frame falls back to 0 in both cases.
      icon.m_Anim.SetFrame(iSend == kSendOk ? std::min(1, std::max(icon.m_Info.m_iFrameCount - 1, 0)) : 0);
      // The doubled angle in y traces a lying figure of eight: (8, 0) at angle 0, the middle at a
      // quarter turn, (-8, 0) at half a turn.
      const vec2 bob{8.0f * std::cos(m_fPulseAngle), 4.0f * std::sin(2.0f * m_fPulseAngle)};
      DrawSpriteFrame(icon, pBatch, screen + bob, 0xFFFFFFFF);
    }
  }
  cGameObject::DrawOverlay();
}

void cBuild::DrawDebug() {
  cGameObject::DrawDebug();
  DrawItemLines(*this, m_vItems);
}

vec2 cBuild::FindNearest(vec2 point) const {
  vec2 marker;
  // The marker is only read when the search reports that it found one; otherwise the base class
  // chooses the point.
  if (GetChildren().empty() && FindNearestRedMarker(*this, point, marker)) return marker;
  return cGameObject::FindNearest(point);
}
