/*
 * Holds the one shared set-up record, built on first use and emptied in place.
 */
#include "game/shell/LevelSetup.h"

void cLevelSetup::Reset() {
  m_vTrainingNodes.clear();
  m_vTasks.clear();
  m_vGroundAlarms.clear();
  m_vTalkMessages.clear();
  // The other fire values keep their old contents.
  m_FireSpread.m_uSet = 0;
  m_afNight[0] = m_afNight[1] = 0.0f;
  m_bTrainingPause = false;
  m_pTrainingStep = nullptr;
}

cLevelSetup& GetLevelSetup() {
  static cLevelSetup s_Setup;
  return s_Setup;
}
