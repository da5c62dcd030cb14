#pragma once
// The window functions of the level screens; stand-ins for the build menus until those screens are
// written. The dialogue's is its own.
#include "game/screens/BaseWF.h"
#include "game/screens/TalkWF.h"
#include "game/screens/level/FinishWF.h"
#include "game/screens/level/GameOverWF.h"
#include "game/screens/level/LevelWF.h"

class cBuildWF : public cBaseWF {};
class cBuildUpdateWF : public cBaseWF {};
