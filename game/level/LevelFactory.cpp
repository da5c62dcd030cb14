// The level's object factory: the game's object types by id. An id whose class is not part of the
// game yet makes nothing, and the level loading logs it as an invalid type.
#include <algorithm>
#include <array>

#include "game/level/LevelTypes.h"
#include "game/level/MagicWidget.h"

namespace {
using tCreate = cObject* (*)(cBaseWidget* pScene);

struct tFactoryEntry {
  int m_iType;
  const char* m_pClass;
  tCreate m_pCreate;  // null until the class is part of the game
};

// Stand-in until the level objects are built: every entry's creator is null; each class's entry
// gets [](cBaseWidget* p) -> cObject* { return new cClass(p); } when it joins.
constexpr std::array<tFactoryEntry, 42> kFactory = {{
    {kTypeBuild, "cBuild", nullptr},
    {kTypeBarrier, "cBarrier", nullptr},
    {kTypeWorker, "cWorker", nullptr},
    {kTypeAnimal, "cAnimal", nullptr},
    {kTypeItem, "cItem", nullptr},
    {kTypePerson, "cPerson", nullptr},
    {kTypeWorkerBase, "cWorkerBase", nullptr},
    {kTypeHelicopter, "cHelicopter", nullptr},
    {kTypeHeliport, "cHeliport", nullptr},
    {kTypeBoat, "cBoat", nullptr},
    {kTypeSeaport, "cSeaport", nullptr},
    {kTypeMedic, "cMedic", nullptr},
    {kTypeHospital, "cHospital", nullptr},
    {kTypeTerminal, "cTerminal", nullptr},
    {kTypeTrain, "cTrain", nullptr},
    {kTypeMarauder, "cMarauder", nullptr},
    {kTypeDen, "cDen", nullptr},
    {kTypeCop, "cCop", nullptr},
    {kTypePoliceStation, "cPoliceStation", nullptr},
    {kTypeFirefighter, "cFirefighter", nullptr},
    {kTypeFireStation, "cFireStation", nullptr},
    {kTypeTap, "cTap", nullptr},
    {kTypeCrowd, "cCrowd", nullptr},
    {kTypeMedicPlacePlane, "cMedicPlacePlane", nullptr},
    {kTypeBonfire, "cBonfire", nullptr},
    {kTypePlane, "cPlane", nullptr},
    {kTypeDeliverPlacePlane, "cDeliverPlacePlane", nullptr},
    {kTypeGenerator, "cGenerator", nullptr},
    {kTypeBuildPlace, "cBuildPlace", nullptr},
    {kTypeBonus, "cBonus", nullptr},
    {kTypeFinishBase, "cFinishBase", nullptr},
    {kTypeBeacon, "cBeacon", nullptr},
    {kTypeDirtyWater, "cDirtyWater", nullptr},
    {kTypeTrigger, "cTrigger", nullptr},
    {kTypeOffroad, "cOffroad", nullptr},
    {kTypeGarage, "cGarage", nullptr},
    {kTypeKennel, "cKennel", nullptr},
    {kTypeRescueDog, "cRescueDog", nullptr},
    {kTypeGoaf, "cGoaf", nullptr},
    {kTypeCrane, "cCrane", nullptr},
    {kTypeCraneBase, "cCraneBase", nullptr},
    {kTypeSnake, "cSnake", nullptr},
}};
}  // namespace

cObject* cMagicWidget::CreateObject(int iType, int iId) {
  if (cObject* pObject = cLevelWidget::CreateObject(iType, iId)) return pObject;
  const auto it = std::find_if(kFactory.begin(), kFactory.end(),
                               [iType](const tFactoryEntry& entry) { return entry.m_iType == iType; });
  if (it == kFactory.end() || !it->m_pCreate) return nullptr;
  cObject* pObject = it->m_pCreate(this);
  AddObject(pObject, iId);
  return pObject;
}
