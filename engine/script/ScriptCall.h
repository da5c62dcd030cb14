#pragma once
// Data scripts that define one known Lua function which the program then calls with an object of
// its own ("FillWindow" with the new window, "FillSplash" with the splash scene).
#include "engine/util/Path.h"

namespace qel {

enum tFillResult : int {
  kFillDone = 0,           // the file ran and its function returned
  kFillNoFile = 1,         // the file could not be read or raised an error (logged by luafile)
  kFillNoFunction = 2,     // the file does not define the function
  kFillFunctionError = 3,  // the function raised an error (logged with the file's name)
};

// Clears the global first, so that a file lacking the function never runs the one an earlier file
// defined; runs the file, then calls the function with the object as a light userdata.
int RunFillScript(const cPath& file, const char* pFunction, void* pObject);

}  // namespace qel
