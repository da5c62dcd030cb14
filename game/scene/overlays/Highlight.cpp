/*
 * Draws a wobbling frame around the ground of the hovered object. Each Update asks the scene for
 * the hovered object again and stores it with its send code, and Draw works from that stored pair,
 * so Update has to run before a change of hover shows.
 */
#include "game/scene/overlays/Highlight.h"

#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/GameObject.h"
#include "engine/util/MathConstants.h"
#include "engine/util/ColourByte.h"

namespace {
constexpr const char* kSprite = "highlight";
constexpr const char* kAnimation = "base";
}  // namespace

cHighlight::cHighlight(cBaseWidget* pScene) : cObject(pScene) { SetLayer(kDecorLayer); }

cHighlight* AddHighlight(cBaseWidget& scene, int iId) {
  auto* pHighlight = new cHighlight(&scene);
  scene.AddObject(pHighlight, iId);
  return pHighlight;
}

int cHighlight::GetType() const { return kTypeHighlight; }

bool cHighlight::IsKindOf(int iType) const { return iType == kTypeHighlight || cObject::IsKindOf(iType); }

void cHighlight::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  AddSprite(kAnimation, kSprite);
  SetAnimation(kAnimation, cFrameAnim::kStopped);
}

// These four stay neutral, because Draw takes its rectangle from the target and not from this
// object's own placement.
vec2 cHighlight::GetDrawPosition() const { return {}; }
rect cHighlight::GetFrameRect(int) const { return {}; }
float cHighlight::GetAngle() const { return 0.0f; }
vec2 cHighlight::GetScale() const { return {1.0f, 1.0f}; }

void cHighlight::Update() {
  cObject::Update();
  m_fPhase += kPhaseStep;
  if (m_fPhase >= qel::kFullTurn) m_fPhase = 0.0f;
  cObject* pHovered = GetScene() ? GetScene()->GetHoveredObject() : nullptr;
  // This check is what permits the cast below; an object of another type counts as no target.
  if (!pHovered || !pHovered->IsKindOf(kGameObjectTypeId)) {
    // The send code keeps its old value, which Draw does not use without a target.
    m_pTarget = nullptr;
    return;
  }
  m_pTarget = static_cast<cGameObject*>(pHovered);
  m_iSendCode = m_pTarget->CanSendUnit();
  SetFrame(m_iSendCode == kSendOk ? kFrameCanSend : kFrameCannotSend);
}

void cHighlight::Draw() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!GetSprite() || !m_pTarget || m_iSendCode < 0 || !pBatch) return;
  const rect ground = m_pTarget->GetGroundRect();
  // At phase 0 a ground of (10, 20, 30, 40) becomes (8, 20, 34, 40), and a quarter turn later (10,
  // 18, 30, 44): the sides swell in turn around a fixed centre.
  const float c = kWobble * std::cos(m_fPhase), s = kWobble * std::sin(m_fPhase);
  const cObjectTransform frame = GetRenderInfo();
  const rect& uv = frame.m_TextureRect;
  pBatch->AddQuad(frame.m_pTexture.get(), {uv.x, uv.y, uv.w, uv.h},
                  {ground.x - c, ground.y - s, ground.w + 2.0f * c, ground.h + 2.0f * s}, qel::kOpaqueWhite);
}

void cHighlight::DrawPass2() {}
