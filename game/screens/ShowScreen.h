#pragma once
// Showing a screen that may be missing from the GUI: the screens on show stay when it is.
#include <string>

// Shows the screen through the application object (the others close) when the GUI has it; a missing
// one is logged with its name and changes nothing. True when it was shown.
bool ShowExistingScreen(const std::string& sName, int iMode);
