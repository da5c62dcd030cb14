#pragma once
// Stand-ins for the window functions of the world map and of its shop pages. The world map's and
// the shop's issues replace them.
#include "game/screens/BaseWF.h"

class cMapWF : public cBaseWF {};
class cShopPXWF : public cBaseWF {};
