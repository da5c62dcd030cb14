#pragma once
// Segments against rectangles: whether a segment crosses a rectangle's edges, and where a line
// through a point leaves a rectangle.
#include "game/scene/Rect.h"
#include "game/scene/Vec2.h"

// Whether the segment a-b properly crosses one of the rectangle's edges (touching does not count; a
// segment wholly inside does not cross).
bool SegmentHitsRect(vec2 a, vec2 b, const rect& area);

// The point where the line from the point along the direction (a unit vector) leaves the rectangle
// going forwards; the point itself when the direction is zero or the point lies outside.
vec2 ExitPoint(const rect& area, vec2 point, vec2 direction);
