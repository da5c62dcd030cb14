#pragma once
// Stand-in for the game's application object until the real one lands: it takes part in the
// shell's start-up and shutdown order and does nothing else.
#include "engine/platform/Shell.h"

class cGarden : public qel::cApplication {
 public:
  cGarden();
  ~cGarden() override;

  void Init() override;
  void SaveSettings() override;
};

extern cGarden* g_pGarden;

// What the shell calls to make the application object.
qel::cApplication* CreateGarden();
