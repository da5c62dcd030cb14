#pragma once
// Stand-ins for the window functions of the main menu, the pause menu and the options:
// they show and hide their windows like every screen. The menu screens' issue replaces them.
#include "game/screens/BaseWF.h"

class cMainPXWF : public cBaseWF {};
class cEscapePXWF : public cBaseWF {};
class cOptionsWF : public cBaseWF {};
