#pragma once
// Stand-ins for the window functions of the world map and of its shop pages, until the world map
// and the shop are written.
#include "game/screens/BaseWF.h"

class cMapWF : public cBaseWF {};
class cShopPXWF : public cBaseWF {};
