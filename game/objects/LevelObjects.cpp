#include "game/objects/LevelObjects.h"

#include <algorithm>
#include <array>

#include "game/objects/animals/Animal.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/objects/items/Bonus.h"
#include "game/objects/items/Item.h"
#include "game/objects/machines/Generator.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Raider.h"
#include "game/objects/units/Worker.h"
#include "game/scene/BaseWidget.h"

namespace {
template <typename tClass>
cObject* Create(cBaseWidget* pScene) {
  return new tClass(pScene);
}

// The classes still to come have no creator.
constexpr std::array<tLevelObjectClass, 42> kClasses = {{
    {kTypeBuild, "cBuild", Create<cBuild>},
    {kTypeBarrier, "cBarrier", Create<cBarrier>},
    {kTypeWorker, "cWorker", Create<cWorker>},
    {kTypeAnimal, "cAnimal", Create<cAnimal>},
    {kTypeItem, "cItem", Create<cItem>},
    {kTypePerson, "cPerson", nullptr},
    {kTypeWorkerBase, "cWorkerBase", Create<cWorkerBase>},
    {kTypeHelicopter, "cHelicopter", nullptr},
    {kTypeHeliport, "cHeliport", nullptr},
    {kTypeBoat, "cBoat", nullptr},
    {kTypeSeaport, "cSeaport", Create<cSeaport>},
    {kTypeMedic, "cMedic", nullptr},
    {kTypeHospital, "cHospital", Create<cHospital>},
    {kTypeRailwayStation, "cTerminal", nullptr},
    {kTypeTrain, "cTrain", nullptr},
    {kTypeMarauder, "cMarauder", Create<cMarauder>},
    {kTypeDen, "cDen", Create<cDen>},
    {kTypeCop, "cCop", nullptr},
    {kTypePoliceStation, "cPoliceStation", Create<cPoliceStation>},
    {kTypeFirefighter, "cFirefighter", nullptr},
    {kTypeFireStation, "cFireStation", Create<cFireStation>},
    {kTypeTap, "cTap", nullptr},
    {kTypeCrowd, "cCrowd", nullptr},
    {kTypeMedicPlacePlane, "cMedicPlacePlane", nullptr},
    {kTypeBonfire, "cBonfire", Create<cBonfire>},
    {kTypePlane, "cPlane", nullptr},
    {kTypePlaneDeliveryPlace, "cDeliverPlacePlane", nullptr},
    {kTypeGenerator, "cGenerator", Create<cGenerator>},
    {kTypeBuildPlace, "cBuildPlace", Create<cBuildPlace>},
    {kTypeBonus, "cBonus", Create<cBonus>},
    {kTypeFinishBase, "cFinishBase", Create<cFinishBase>},
    {kTypeBeacon, "cBeacon", nullptr},
    {kTypeDirtyWater, "cDirtyWater", nullptr},
    {kTypeTrigger, "cTrigger", nullptr},
    {kTypeOffroad, "cOffroad", nullptr},
    {kTypeGarage, "cGarage", Create<cGarage>},
    {kTypeKennel, "cKennel", Create<cKennel>},
    {kTypeRescueDog, "cRescueDog", nullptr},
    {kTypeGoaf, "cGoaf", nullptr},
    {kTypeCrane, "cCrane", nullptr},
    {kTypeCraneBase, "cCraneBase", Create<cCraneBase>},
    {kTypeSnake, "cSnake", Create<cSnake>},
}};
}  // namespace

std::span<const tLevelObjectClass> GetLevelObjectClasses() { return kClasses; }

cObject* AddLevelObject(cBaseWidget& scene, int iType, int iId) {
  const auto it = std::find_if(kClasses.begin(), kClasses.end(),
                               [iType](const tLevelObjectClass& entry) { return entry.m_iType == iType; });
  if (it == kClasses.end() || !it->m_pCreate) return nullptr;
  cObject* pObject = it->m_pCreate(&scene);
  scene.AddObject(pObject, iId);
  return pObject;
}
