#pragma once
// The type ids of the world map's objects and the states of its level points.

enum tMapObjectType : int {
  kTypeMapPoint = 135,
  kTypeMapPath = 136,
  kTypeMapDestr = 138,
  kTypeMapWater = 148,
};

enum MapPointState : int {
  kPointLocked = 0,
  kPointOpened = 1,  // newly opened: it squashes in and its rings fade in
  kPointReady = 2,
  kPointJustDone = 3,  // just finished: it drops in and its stars swell in
  kPointFinished = 4,
};
