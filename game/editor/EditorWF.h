#pragma once
// Stand-ins for the level editor's window functions of the windows "freeze", "object" and "name".
// The level editor's issue replaces them.
#include "engine/gui/WindowFunction.h"

class cFreezeWF : public qel::cWindowFunction {};
class cObjectWF : public qel::cWindowFunction {};
class cNameWF : public qel::cWindowFunction {};
