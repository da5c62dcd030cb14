#pragma once
// The object type ids of the level's objects, by which level files and factories name their classes
// (the road graph, 18, and the highlight, 13, are the scene's own types).
enum tLevelObjectType : int {
  kTypeBuild = 101,
  kTypeBarrier = 102,
  kTypeMan = 103,
  kTypeWorker = 104,
  kTypeAnimal = 105,
  kTypeBase = 106,
  kTypeItem = 108,
  kTypePerson = 109,
  kTypeWorkerBase = 110,
  kTypeHelicopter = 111,
  kTypeHeliport = 112,
  kTypeBoat = 113,
  kTypeSeaport = 114,
  kTypeMedic = 116,
  kTypeHospital = 117,
  kTypeRailwayStation = 118,
  kTypeTrain = 119,
  kTypeMarauder = 121,
  kTypeDen = 122,
  kTypeCop = 123,
  kTypePoliceStation = 124,
  kTypeFirefighter = 125,
  kTypeFireStation = 126,
  kTypeTap = 128,
  kTypeCrowd = 132,
  kTypeMedicPlacePlane = 134,
  kTypeBonfire = 140,
  kTypePlane = 141,
  kTypeGenerator = 144,
  kTypePlaneDeliveryPlace = 142,
  kTypeBuildPlace = 146,
  kTypeBonus = 147,
  kTypeFinishBase = 149,
  kTypeBeacon = 150,
  kTypeDirtyWater = 151,
  kTypeTrigger = 152,
  kTypeOffroad = 153,
  kTypeGarage = 154,
  kTypeKennel = 155,
  kTypeRescueDog = 156,
  kTypeGoaf = 157,
  kTypeCrane = 158,
  kTypeCraneBase = 159,
  kTypeSnake = 160,
};

// Pseudo-types of the level's tasks that count no objects, also the values of their recount events.
enum tTaskPseudoType : int {
  kTaskFires = 1000,     // burning buildings, build places and barriers
  kTaskTrainWay = 1001,  // the train has reached the end of its track
  kTaskPlaneAway = 1002, // the plane has left the screen on the right
};
