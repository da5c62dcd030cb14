#pragma once
// Stand-ins for the window functions of the level screens: the level interface, the dialogue, the
// results, game over and the build menus. The level screens' issue replaces them.
#include "game/screens/BaseWF.h"

class cLevelWF : public cBaseWF {};
class cTalkWF : public cBaseWF {};
class cFinishWF : public cBaseWF {};
class cGameOverWF : public cBaseWF {};
class cBuildWF : public cBaseWF {};
class cBuildUpdateWF : public cBaseWF {};
