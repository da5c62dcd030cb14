// The game's entry point: the shell on the SDL platform, with the game's application object. The
// one option, "--developer", opens the level editor and the developer keys; others are ignored.
#include <string_view>

#include "engine/platform/Shell.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/startup/Garden.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == kDeveloperOption) cGarden::SetDeveloperRequested(true);
  qel::cSdlPlatform platform;
  return qel::RunShell(platform, CreateGarden);
}
