// The game's entry point: the shell on the SDL platform, with the game's application object.
#include "engine/platform/Shell.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "game/startup/Garden.h"

int main() {
  qel::cSdlPlatform platform;
  return qel::RunShell(platform, CreateGarden);
}
