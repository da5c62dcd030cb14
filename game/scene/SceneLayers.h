#pragma once
// The ten object layers of a scene, drawn from 0 up, by what the game keeps in each.
enum tSceneLayer : int {
  kGroundLayer = 0,      // the ground, drawn without blending in the level scenes
  kSpriteLayer = 1,      // dirty water and the level's flat sprites; additive on some levels
  kBackLayer = 2,        // the background; the level's pulse highlights are drawn after it
  kDecorLayer = 3,       // decorations, the hover highlight, trigger areas
  kRoadLayer = 4,        // the road
  kGameObjectLayer = 5,  // game objects
  kUnitLayer = 6,        // units, sorted by depth every step; the world map's points
  kNodeLayer = 7,        // nodes; the firework show is drawn after it
  kGlowLayer = 8,        // the falling meteors and the glow spots are drawn after it
  kTopLayer = 9,         // new plain objects; the weather and the darkness are drawn after it
};
