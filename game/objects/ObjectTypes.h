#pragma once
// The object type ids of the level's objects, by which level files and factories name their classes
// (the road graph, 18, is one of the scene's own types).
enum tLevelObjectType : int {
  kTypeHighlight = 13,
  kTypeBuild = 101,
  kTypeBarrier = 102,
  kTypeMan = 103,
  kTypeAnimal = 105,
  kTypeBase = 106,
  kTypeItem = 108,
  kTypePerson = 109,
  kTypeHelicopter = 111,
  kTypeHeliport = 112,
  kTypeBoat = 113,
  kTypeTap = 128,
  kTypeCrowd = 132,
  kTypeBonfire = 140,
  kTypePlane = 141,
  kTypeGenerator = 144,
  kTypeBuildPlace = 146,
  kTypeBonus = 147,
  kTypeGoaf = 157,
};
