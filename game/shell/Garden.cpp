#include "game/shell/Garden.h"

#include "engine/util/Log.h"

cGarden* g_pGarden = nullptr;

namespace {
constexpr const char* kSender = "cGarden";
}  // namespace

cGarden::cGarden() { g_pGarden = this; }

cGarden::~cGarden() {
  qel::LogInfo(kSender, "Stand-in application object deleted");
  if (g_pGarden == this) g_pGarden = nullptr;
}

void cGarden::Init() { qel::LogInfo(kSender, "Stand-in application object started"); }

void cGarden::SaveSettings() { qel::LogInfo(kSender, "Stand-in application object: nothing to save"); }

qel::cApplication* CreateGarden() { return new cGarden; }
