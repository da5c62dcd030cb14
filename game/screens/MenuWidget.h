#pragma once
// Stand-in for the main-menu scene, registered under "menu": the menu scene base with nothing of its
// own yet. The menu scene's issue replaces it.
#include "game/scene/MenuBaseWidget.h"

inline constexpr const char* kMenuWidgetName = "menu";

class cMenuWidget : public cMenuBaseWidget {
 public:
  cMenuWidget() : cMenuBaseWidget(kMenuWidgetName) {}
};
