#include "game/scene/LevelServices.h"
#include "engine/util/MathConstants.h"

#include <cmath>

cLevelServices* g_pLevelServices = nullptr;

const cLevelRules& CurrentLevelRules() {
  static const cLevelRules kNoRules;
  return g_pLevelServices ? g_pLevelServices->GetRules() : kNoRules;
}

int DirectionSector(vec2 direction, int iSectors) {
  if (iSectors <= 0) return 0;
  const float fStep = qel::kFullTurn / static_cast<float>(iSectors);
  // The half-step is added before truncating, so a sector is centred on its direction.
  float fAngle = std::atan2(direction.y, direction.x) + fStep * 0.5f;
  if (fAngle < 0.0f) fAngle += qel::kFullTurn;
  return static_cast<int>(fAngle / fStep) % iSectors;
}
