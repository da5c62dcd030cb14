// Level 623: the fire spreads every 27.5 s and kills the people it reaches; three helicopters in the
// air at once earn the level's three-star achievement.
#include "game/level/MagicWidget.h"
#include "game/level/rules/SceneScan.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/vehicles/Helicopter.h"

namespace {
constexpr float kSpreadSeconds = 27.5f;  // of running clock between two spread passes
constexpr int kHelicoptersForStars = 3;  // in the air at once
}  // namespace

void cMagicWidget::UpdateDeadlyFire() { UpdateFire(kSpreadSeconds, false, true); }

void cMagicWidget::CountHelicoptersInAir() {
  int iFlying = 0;
  ForEachSceneObject(*this, [&](const cObject* pObject) {
    if (pObject->GetType() == kTypeHelicopter && static_cast<const cHelicopter*>(pObject)->GetHeight() > 0.0f)
      ++iFlying;
  });
  if (iFlying >= kHelicoptersForStars) m_bThreeStarFlag = true;
}
