#pragma once
// Stand-ins for the window functions of the level screens: the level interface, the results, game
// over and the build menus, until those screens are written. The dialogue's is its own.
#include "game/screens/BaseWF.h"
#include "game/screens/TalkWF.h"

class cLevelWF : public cBaseWF {};
class cFinishWF : public cBaseWF {};
class cGameOverWF : public cBaseWF {};
class cBuildWF : public cBaseWF {};
class cBuildUpdateWF : public cBaseWF {};
