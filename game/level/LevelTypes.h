#pragma once
// The type ids of the level's units, bases and special objects that the level's rules name, beside
// those of game/objects/ObjectTypes.h.
#include "game/objects/ObjectTypes.h"

enum tLevelUnitType : int {
  kTypeWorker = 104,
  kTypeWorkerBase = 110,
  kTypeSeaport = 114,
  kTypeMedic = 116,
  kTypeHospital = 117,
  kTypeTerminal = 118,
  kTypeTrain = 119,
  kTypeMarauder = 121,
  kTypeDen = 122,
  kTypeCop = 123,
  kTypePoliceStation = 124,
  kTypeFirefighter = 125,
  kTypeFireStation = 126,
  kTypeMedicPlacePlane = 134,
  kTypeDeliverPlacePlane = 142,
  kTypeFinishBase = 149,
  kTypeBeacon = 150,
  kTypeDirtyWater = 151,
  kTypeTrigger = 152,
  kTypeOffroad = 153,
  kTypeGarage = 154,
  kTypeKennel = 155,
  kTypeRescueDog = 156,
  kTypeCrane = 158,
  kTypeCraneBase = 159,
  kTypeSnake = 160,
};

// The states of units that the level's rules set or test.
enum tLevelUnitState : int {
  kUnitInBase = 1,
  kUnitToTarget = 2,
  kUnitIdle = 4,
  kUnitToBase = 5,
  kUnitNoBase = 6,
  kUnitSick = 7,
  kUnitOnHeli = 8,
  kUnitOnBoat = 9,
  kUnitOnRoof = 10,
  kUnitCarried = 11,
  kUnitOffroad = 14,
  kUnitRescueDog = 15,
  kUnitRescueDogWater = 16,
  kUnitBlocksRoad = 17,
  kUnitInBuilding = 19,
};
