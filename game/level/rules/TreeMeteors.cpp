// Levels 619 and 640: every 80 s of running clock a pair of meteors falls on burnable trees, picked at
// random; with a single such tree one meteor falls.
#include <algorithm>

#include "engine/platform/api/FixedStep.h"
#include "game/level/MagicWidget.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/hazards/Barrier.h"
#include "game/shell/Middle.h"

namespace {
constexpr float kPairSeconds = 80.0f;  // of running clock between two pairs
constexpr int kPairMeteors = 2;
}  // namespace

void cMagicWidget::FindTreeDecor(std::vector<cObject*>& vObjects) {
  std::erase_if(vObjects, [](const cObject* pObject) {
    return pObject->GetKind() != "tree00" || !pObject->IsKindOf(kTypeBarrier) ||
           !static_cast<const cBarrier*>(pObject)->CanCatchFire();
  });
}

void cMagicWidget::UpdateTreeMeteors() {
  if (IsNoOrderYet()) return;
  if (m_Case.m_LevelTimer.IsIdle()) {
    m_Case.m_LevelTimer.Reset(0.0f);
    m_Case.m_LevelTimer.SetTarget(kPairSeconds);
    return;
  }
  if (m_Case.m_LevelTimer.Step(kFixedStep) != tween::kReached) return;
  m_vMeteorTargets.clear();
  tObjectList vTrees = FindObjectsByType(kTypeBarrier, -1);
  FindTreeDecor(vTrees);
  for (int i = 0; i < kPairMeteors && !vTrees.empty(); ++i) {
    const int iLast = static_cast<int>(vTrees.size()) - 1;
    const int iPick = g_pMiddle ? std::clamp(g_pMiddle->Random(0, iLast), 0, iLast) : 0;
    m_vMeteorTargets.push_back(vTrees[static_cast<size_t>(iPick)]);
    vTrees.erase(vTrees.begin() + iPick);
  }
  StartMeteor(static_cast<int>(m_vMeteorTargets.size()));
}
