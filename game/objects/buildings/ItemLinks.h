#pragma once
// What buildings and build places share about their surroundings: the editor's lines to their items
// and the red markers of their sprites where units stand to work.
#include <vector>

#include "game/scene/Vec2.h"

class cItem;
class cObject;

// Red lines from the owner to each of its items in the scene's sprite batch.
void DrawItemLines(const cObject& owner, const std::vector<cItem*>& vItems);
// The owner's red marker point nearest to the point (the first of equal ones); false without one.
bool FindNearestRedMarker(const cObject& owner, vec2 point, vec2& nearest);
