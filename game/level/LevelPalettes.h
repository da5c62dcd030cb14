#pragma once
// The level editor's palettes by their commands ("second" is the top palette).
#include <string>

class cBaseWidget;

// Whether an object of the type can be placed: a command (0), a type of the scene's own, or a game
// type that the level object factory makes.
bool IsPlaceableType(int iType);
// Fills the scene's palette with the palette of the command; false for a command that names none.
bool ShowLevelPalette(cBaseWidget& scene, const std::string& sCommand);
