#include "game/objects/LevelObjects.h"

#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/items/Bonus.h"
#include "game/objects/items/Item.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Worker.h"
#include "game/scene/BaseWidget.h"

namespace {
cObject* NewLevelObject(cBaseWidget& scene, int iType) {
  switch (iType) {
    case kTypeBuild:
      return new cBuild(&scene);
    case kTypeBuildPlace:
      return new cBuildPlace(&scene);
    case kTypeBarrier:
      return new cBarrier(&scene);
    case kTypeWorker:
      return new cWorker(&scene);
    case kTypeItem:
      return new cItem(&scene);
    case kTypeBonus:
      return new cBonus(&scene);
    default:
      return NewBase(iType, &scene);
  }
}
}  // namespace

cObject* AddLevelObject(cBaseWidget& scene, int iType, int iId) {
  cObject* pObject = NewLevelObject(scene, iType);
  if (pObject) scene.AddObject(pObject, iId);
  return pObject;
}
