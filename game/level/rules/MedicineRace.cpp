// Levels 618 and 658: the medicine race; the drop place's cure time runs from 32 s at the start.
#include "game/level/MagicWidget.h"
#include "game/objects/transport/MedicPlacePlane.h"

namespace {
constexpr float kRaceSeconds = 32.0f;  // of the cure time at the start
}  // namespace

void cMagicWidget::StartMedicineRace() {
  if (!TakeFirstStep()) return;
  if (cMedicPlacePlane* pPlace = GetMedicPlacePlane()) pPlace->RestartCureTimer(kRaceSeconds);
}
