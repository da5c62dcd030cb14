#pragma once
// What the planes, trains and their places share: the one line along which planes fly and trains
// run, and the first object of a type on the level.
#include "game/scene/Vec2.h"

class cBaseWidget;
class cObject;

// To the right and down the screen, about 23.2 degrees below the horizontal (y grows upwards).
inline constexpr vec2 kTransportLine{0.919146f, -0.393918f};

// The first object of the type in any layer of the scene, or null (also without a scene).
cObject* FirstObjectOfType(const cBaseWidget* pScene, int iType);

class cFlyingIcons;
class cItem;

// The icon flights that bring absent items back: each flight's arrival respawns its item.
void SetRespawnArrival(cFlyingIcons& icons);
