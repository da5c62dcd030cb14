/*
 * Turns a numeric type id into an object in a scene. A constant table pairs ids with class names
 * and creator functions stamped out from one template; AddLevelObject looks the id up, builds the
 * object and adds it to the scene. The same table is handed out read-only, so code that lists the
 * types and code that makes them work from one source. The table is fixed at compile time, so
 * lookups need no set-up call.
 */
#include "game/objects/LevelObjects.h"

#include <algorithm>
#include <array>

#include "game/objects/animals/Animal.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/objects/buildings/Goaf.h"
#include "game/objects/buildings/Heliport.h"
#include "game/objects/hazards/Barrier.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/objects/items/Bonus.h"
#include "game/objects/items/Item.h"
#include "game/objects/machines/Generator.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/people/Person.h"
#include "game/objects/places/DirtyWater.h"
#include "game/objects/places/Tap.h"
#include "game/objects/places/Trigger.h"
#include "game/objects/transport/Beacon.h"
#include "game/objects/transport/DeliverPlacePlane.h"
#include "game/objects/transport/MedicPlacePlane.h"
#include "game/objects/transport/Plane.h"
#include "game/objects/transport/Terminal.h"
#include "game/objects/transport/Train.h"
#include "game/objects/units/Base.h"
#include "game/objects/units/Cop.h"
#include "game/objects/units/Firefighter.h"
#include "game/objects/units/Medic.h"
#include "game/objects/units/Raider.h"
#include "game/objects/units/Worker.h"
#include "game/objects/vehicles/Boat.h"
#include "game/objects/vehicles/Crane.h"
#include "game/objects/vehicles/Helicopter.h"
#include "game/objects/vehicles/Offroad.h"
#include "game/objects/vehicles/RescueDog.h"
#include "game/scene/BaseWidget.h"

namespace {
// One instantiation per class gives the table a plain function pointer of the signature m_pCreate
// wants. A class fits only if it derives from cObject and has a constructor that takes the scene
// pointer; otherwise its row does not compile.
template <typename tClass>
cObject* Create(cBaseWidget* pScene) {
  // The creator does not call AddObject; code that takes m_pCreate straight from the table has to
  // do that itself.
  return new tClass(pScene);
}

// The classes still to come have no creator.
constexpr std::array<tLevelObjectClass, 42> kClasses = {{
    {kTypeBuild, "cBuild", Create<cBuild>},
    {kTypeBarrier, "cBarrier", Create<cBarrier>},
    {kTypeWorker, "cWorker", Create<cWorker>},
    {kTypeAnimal, "cAnimal", Create<cAnimal>},
    {kTypeItem, "cItem", Create<cItem>},
    {kTypePerson, "cPerson", Create<cPerson>},
    {kTypeWorkerBase, "cWorkerBase", Create<cWorkerBase>},
    {kTypeHelicopter, "cHelicopter", Create<cHelicopter>},
    {kTypeHeliport, "cHeliport", Create<cHeliport>},
    {kTypeBoat, "cBoat", Create<cBoat>},
    {kTypeSeaport, "cSeaport", Create<cSeaport>},
    {kTypeMedic, "cMedic", Create<cMedic>},
    {kTypeHospital, "cHospital", Create<cHospital>},
    {kTypeRailwayStation, "cTerminal", Create<cTerminal>},
    {kTypeTrain, "cTrain", Create<cTrain>},
    {kTypeMarauder, "cMarauder", Create<cMarauder>},
    {kTypeDen, "cDen", Create<cDen>},
    {kTypeCop, "cCop", Create<cCop>},
    {kTypePoliceStation, "cPoliceStation", Create<cPoliceStation>},
    {kTypeFirefighter, "cFirefighter", Create<cFirefighter>},
    {kTypeFireStation, "cFireStation", Create<cFireStation>},
    {kTypeTap, "cTap", Create<cTap>},
    {kTypeCrowd, "cCrowd", Create<cCrowd>},
    {kTypeMedicPlacePlane, "cMedicPlacePlane", Create<cMedicPlacePlane>},
    {kTypeBonfire, "cBonfire", Create<cBonfire>},
    {kTypePlane, "cPlane", Create<cPlane>},
    {kTypePlaneDeliveryPlace, "cDeliverPlacePlane", Create<cDeliverPlacePlane>},
    {kTypeGenerator, "cGenerator", Create<cGenerator>},
    {kTypeBuildPlace, "cBuildPlace", Create<cBuildPlace>},
    {kTypeBonus, "cBonus", Create<cBonus>},
    {kTypeFinishBase, "cFinishBase", Create<cFinishBase>},
    {kTypeBeacon, "cBeacon", Create<cBeacon>},
    {kTypeDirtyWater, "cDirtyWater", Create<cDirtyWater>},
    {kTypeTrigger, "cTrigger", Create<cTrigger>},
    {kTypeOffroad, "cOffroad", Create<cOffroad>},
    {kTypeGarage, "cGarage", Create<cGarage>},
    {kTypeKennel, "cKennel", Create<cKennel>},
    {kTypeRescueDog, "cRescueDog", Create<cRescueDog>},
    {kTypeGoaf, "cGoaf", Create<cGoaf>},
    {kTypeCrane, "cCrane", Create<cCrane>},
    {kTypeCraneBase, "cCraneBase", Create<cCraneBase>},
    {kTypeSnake, "cSnake", Create<cSnake>},
}};
}  // namespace

// The span points into an array with static storage, so it stays valid for the whole run.
std::span<const tLevelObjectClass> GetLevelObjectClasses() { return kClasses; }

cObject* AddLevelObject(cBaseWidget& scene, int iType, int iId) {
  // The search stops at the first match, so a second row with the same id would never be used.
  const auto it = std::find_if(kClasses.begin(), kClasses.end(),
                               [iType](const tLevelObjectClass& entry) { return entry.m_iType == iType; });
  // The end test must come first, because only a found row may be read. A null creator counts as
  // unknown too, which lets an id be listed before its class exists.
  if (it == kClasses.end() || !it->m_pCreate) return nullptr;
  cObject* pObject = it->m_pCreate(&scene);
  // The constructor received only the scene; the id is passed here, after it has run.
  scene.AddObject(pObject, iId);
  return pObject;
}
