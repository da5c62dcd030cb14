#pragma once
// Stand-ins for the window functions of the bonus content, the character guide and the art preview;
// the bonus content can be left for the main menu, until those screens are written.
#include "game/screens/BackToMenuWF.h"
#include "game/screens/BaseWF.h"

class cExtraContentWF : public cBackToMenuWF {};
class cImagePreviewWF : public cBaseWF {};
class cPersGuideWF : public cBaseWF {};
