// The level scene's objects: its base's own types first, then the game's factory table.
#include "game/level/MagicWidget.h"
#include "game/objects/LevelObjects.h"

cObject* cMagicWidget::CreateObject(int iType, int iId) {
  if (cObject* pObject = cLevelWidget::CreateObject(iType, iId)) return pObject;
  return AddLevelObject(*this, iType, iId);
}
