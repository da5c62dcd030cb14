#pragma once
// The window functions of the main menu, the pause menu, the options and the credits. The credits
// are still a stand-in that shows and hides its window like every screen.
#include "game/screens/BaseWF.h"
#include "game/screens/EscapePXWF.h"
#include "game/screens/MainPXWF.h"
#include "game/screens/OptionsWF.h"

class cCreditsWF : public cBaseWF {};
