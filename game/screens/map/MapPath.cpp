#include "game/screens/map/MapPath.h"

#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/anim/Spline.h"
#include "game/screens/map/MapObjectTypes.h"
#include "game/screens/map/MapWidget.h"
#include "game/shell/Middle.h"

namespace {
constexpr int kDotsPerStretch = 5;
}  // namespace

int cMapPath::GetType() const { return kTypeMapPath; }

bool cMapPath::IsKindOf(int iType) const { return iType == kTypeMapPath || cObject::IsKindOf(iType); }

void cMapPath::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  AddSprite("base", "map_pt");
  SetAnimation("base", cFrameAnim::kStopped);
}

void cMapPath::Rebuild() {
  m_vDots.clear();
  auto* pMap = dynamic_cast<cMapWidget*>(GetScene());
  if (!pMap) return;
  // The last point sits at the level count; the points before it one parameter unit each further back.
  curve_CatmullRomSpline spline;
  float t = static_cast<float>(g_pMiddle ? g_pMiddle->GetLevelCount() : 0);
  int iPoints = 0;
  for (cObject* p = pMap->GetLastPoint(); p; p = pMap->GetPrevPoint(p)) {
    spline.AddKey(p->GetDrawPosition(), t);
    t -= 1.0f;
    if (++iPoints > pMap->GetObjectCount()) break;  // a chain that loops back on itself
  }
  if (iPoints < 2) return;
  const int iCount = kDotsPerStretch * (iPoints - 1);
  m_vDots.reserve(static_cast<size_t>(iCount));
  // The dots start at the first point's key, so that they run along the points however many there are.
  const float fFirst = spline.GetKeys().front();
  for (int i = 0; i < iCount; ++i)
    m_vDots.push_back(spline.Evaluate(fFirst + static_cast<float>(i) / static_cast<float>(kDotsPerStretch)));
}

void cMapPath::Draw() {
  const tSpriteInfoEx* pSprite = GetSprite();
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pSprite || !pSprite->m_pTexture || !pBatch || m_vDots.empty()) return;
  const uint32_t uColour = GetColor();
  for (const vec2& dot : m_vDots) DrawAreaFrameSnapped(*pSprite, GetFrame(), pBatch, dot, uColour);
}

void cMapPath::DrawPass2() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  const vec2 p = GetDrawPosition();
  pBatch->AddQuad(nullptr, qel::kWholeTexture, {p.x - 50.0f, p.y - 25.0f, 100.0f, 50.0f}, 0xFF004000u);
}
