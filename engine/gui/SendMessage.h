#pragma once
// A message handed at once to the window function of a window named by the caller.
#include <cstdint>
#include <string>

// The answer of the named window's function, 0 when the window has none. A name the GUI does not
// hold is logged as a warning and answers 0.
int SendMessage(const std::string& sWindow, int iMessage, uint32_t uParam, uint32_t uData);
