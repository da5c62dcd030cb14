#pragma once
// The four fires of a burning building or build place and the shade that darkens it while it burns.
#include <array>

#include "game/scene/particles/Effect.h"

class cObject;

using tFires = std::array<cEffect, 4>;

// The fires made from the preset and stopped, ready to be lit.
void CreateFires(tFires& aFires, const cObject& owner);
// Lights the fires at random places over the owner's frame, a quarter of its height apart from the
// bottom up, inside its hit outline when it has one.
void StartFires(tFires& aFires, const cObject& owner);
void StopFires(tFires& aFires);
void UpdateFires(tFires& aFires);
void DrawFires(tFires& aFires, const cObject& owner);
// One step of the shade: down to 0.3 while burning, back up to 1 otherwise.
void StepShade(float& fShade, bool bBurning);
