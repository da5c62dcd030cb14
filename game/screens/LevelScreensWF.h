#pragma once
// The window functions of the level screens.
#include "game/screens/BaseWF.h"
#include "game/screens/TalkWF.h"
#include "game/screens/build/BuildUpdateWF.h"
#include "game/screens/build/BuildWF.h"
#include "game/screens/level/FinishWF.h"
#include "game/screens/level/GameOverWF.h"
#include "game/screens/level/LevelWF.h"
