// Level 622: the bonfire starts nearly cold and both bases are shown.
#include "game/level/MagicWidget.h"
#include "game/objects/hazards/Bonfire.h"

namespace {
constexpr float kColdStart = 0.45f;    // the bonfire's temperature at the start
constexpr float kAlarmSeconds = 5.0f;  // the bases' highlight
}  // namespace

void cMagicWidget::StartColdLevel() {
  if (!TakeFirstStep()) return;
  if (cBonfire* pBonfire = GetBonfire()) pBonfire->SetTemperature(kColdStart);
  HighlightObjects("base0", kAlarmSeconds);
  HighlightObjects("base1", kAlarmSeconds);
}
