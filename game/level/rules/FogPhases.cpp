// Level 644: the fog "fog0" lifts from the start; every 50 s of running clock the fog moves between
// "fog0" and "fog1", and the smoke "smoke1" rises with the one and settles with the other.
#include "engine/platform/api/FixedStep.h"
#include "game/level/MagicWidget.h"
#include "game/level/rules/SceneScan.h"

namespace {
constexpr float kFadeSeconds = 5.0f;    // of one fog's fade
constexpr float kPhaseSeconds = 50.0f;  // of running clock between two changes
constexpr int kSmokeOff = 2;            // particle decoration states
constexpr int kSmokeOn = 1;
}  // namespace

void cMagicWidget::UpdateFogPhases() {
  if (TakeFirstStep()) {
    FadeObjects("fog0", kFadeSeconds, false);
    m_Case.m_iFogPhase = 0;
    m_Case.m_LevelTimer.Reset(0.0f);
    m_Case.m_LevelTimer.SetTarget(kPhaseSeconds);
    return;
  }
  if (IsNoOrderYet() || m_Case.m_LevelTimer.Step(kFixedStep) != tween::kReached) return;
  const bool bFirstFog = m_Case.m_iFogPhase == 0;
  FadeObjects("fog0", kFadeSeconds, bFirstFog);
  FadeObjects("fog1", kFadeSeconds, !bFirstFog);
  ForEachSceneObject(*this, [&](cObject* pObject) {
    if (pObject->IsKindOf(kTypeParticlesDecor) && pObject->GetName() == "smoke1")
      pObject->SetState(bFirstFog ? kSmokeOff : kSmokeOn);
  });
  m_Case.m_iFogPhase = bFirstFog ? 1 : 0;
  m_Case.m_LevelTimer.Restart();
}
