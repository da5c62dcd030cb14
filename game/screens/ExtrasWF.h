#pragma once
// Stand-ins for the window functions of the bonus content, the strategy and character guides, the
// art preview and the achievement list and pop-up; the bonus content and the achievement list can
// be left for the main menu, until the bonus content and the achievement screens are written.
#include "game/screens/BackToMenuWF.h"
#include "game/screens/BaseWF.h"

class cExtraContentWF : public cBackToMenuWF {};
class cLevelGuideWF : public cBaseWF {};
class cImagePreviewWF : public cBaseWF {};
class cPersGuideWF : public cBaseWF {};
class cAchieveWF : public cBackToMenuWF {};
class cAchievePopupWF : public cBaseWF {};
