#pragma once
// The window functions of the main menu, the pause menu and the options.
#include "game/screens/EscapePXWF.h"
#include "game/screens/MainPXWF.h"
#include "game/screens/OptionsWF.h"
