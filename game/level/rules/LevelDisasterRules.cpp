// The levels of earthquakes and of meteor showers: while the clock runs, a shower of three meteors
// 45 s after the last one has landed, or an earthquake of 3 s every 50 s.
#include "game/level/MagicWidget.h"
#include "game/scene/Object.h"

namespace {
constexpr float kShowerSeconds = 45.0f;  // of running clock between two showers
constexpr int kShowerMeteors = 3;        // meteors of one shower
constexpr float kQuakeSeconds = 50.0f;   // of running clock between two earthquakes
constexpr int kQuakeSteps = 90;          // steps of one earthquake
}  // namespace

void cMagicWidget::UpdateDisasterRules() {
  const bool bShowers = GetRules().Has(kRuleMeteorShowers);
  const bool bQuakes = GetRules().Has(kRuleEarthquakes);
  if ((!bShowers && !bQuakes) || IsNoOrderYet()) return;
  // A shower still warning (no worker came home yet) or falling holds the next one back: started
  // now, its meteors would join those waiting, shower after shower for as long as the crew is out.
  if (bShowers && (IsMeteorWarning() || IsMeteorFalling())) return;
  if (m_DisasterTimer.IsIdle()) {
    m_DisasterTimer.Reset(0.0f);
    m_DisasterTimer.SetTarget(bShowers ? kShowerSeconds : kQuakeSeconds);
    return;
  }
  if (m_DisasterTimer.Step(kFixedStep) != tween::kReached) return;
  if (bShowers) StartMeteor(kShowerMeteors);
  if (bQuakes) StartEarthquake(kQuakeSteps);
}
