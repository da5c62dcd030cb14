#pragma once
// Stand-ins for the window functions of the profile screens (new profile, first start, selection).
// The profile screens' issue replaces them.
#include "game/screens/BaseWF.h"

class cProfileAddWF : public cBaseWF {};
class cProfileSelectWF : public cBaseWF {};
