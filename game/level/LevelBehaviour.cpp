// The level's own rules, run once at the end of its start and then on every step of its tick: the
// start alarms of its script, the fire spread its script asked for, then the behaviour of the named
// levels (rules/).
#include "game/level/MagicWidget.h"
#include "game/shell/LevelSetup.h"

namespace {
constexpr float kAlarmSeconds = 5.0f;  // a start alarm highlights its objects this long
}  // namespace

void cMagicWidget::UpdateLevelScript() {
  if (m_iFinishFlags & kFinishedBit) return;
  cLevelSetup& setup = GetLevelSetup();
  for (const tGroundAlarm& alarm : setup.m_vGroundAlarms)
    if (alarm.m_iValue != 0) HighlightObjects(alarm.m_sName, kAlarmSeconds);
  setup.m_vGroundAlarms.clear();
  const tFireSpread& fire = setup.m_FireSpread;
  if (fire.m_uSet != 0) UpdateFire(fire.m_fValue, fire.m_uFirst != 0, fire.m_uSecond != 0);
  // A level's own case sees its first step only when the fire above did not take it.
  if (GetRules().Has(kRuleTrainEvacuation)) {
    const bool bFirstStep = m_bFirstStep;
    // The level's own fires: lit on the first step, never spreading (a period of 0). A fire spread
    // of the script already lit them and runs its own timer.
    if (GetRules().Has(kRuleFiresFromStart) && fire.m_uSet == 0) UpdateFire(0.0f, false, false);
    m_bFirstStep = false;
    UpdateTrainEvacuation(bFirstStep);
  }
  RunLevelCases();
}

bool cMagicWidget::TakeFirstStep() {
  const bool bFirst = m_bFirstStep;
  m_bFirstStep = false;
  return bFirst;
}
