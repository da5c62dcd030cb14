#pragma once
// Stand-ins for the level editor's window functions of the windows "freeze", "object" and "name".
// They do nothing until the level editor is written.
#include "engine/gui/WindowFunction.h"

class cFreezeWF : public qel::cWindowFunction {};
class cObjectWF : public qel::cWindowFunction {};
class cNameWF : public qel::cWindowFunction {};
