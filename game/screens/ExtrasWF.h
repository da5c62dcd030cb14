#pragma once
// Stand-ins for the window functions of the bonus content, the strategy and character guides, the
// art preview and the achievement list and pop-up, until the bonus content and the achievement
// screens are written.
#include "game/screens/BaseWF.h"

class cExtraContentWF : public cBaseWF {};
class cLevelGuideWF : public cBaseWF {};
class cImagePreviewWF : public cBaseWF {};
class cPersGuideWF : public cBaseWF {};
class cAchieveWF : public cBaseWF {};
class cAchievePopupWF : public cBaseWF {};
