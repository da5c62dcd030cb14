#pragma once
// Every window the game registers at the end of start-up, in the order it registers them: its name,
// its layout under {StaticPath}/gui/ and the class of its window function. The window "loading" is
// not among them: the loading scene makes it.
#include <memory>
#include <span>

#include "engine/gui/WindowFunction.h"

inline constexpr const char* kMessageBoxWindowName = "messagebox";

struct tGameWindow {
  const char* m_pName;
  const char* m_pLayout;
  std::unique_ptr<qel::cWindowFunction> (*m_pMakeFunction)();
};

std::span<const tGameWindow> GetGameWindows();
