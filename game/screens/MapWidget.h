#pragma once
// Stand-in for the world-map scene, registered under "map": it only closes the application's windows
// before a mode change in play, until the world map is written.
#include "game/scene/BaseWidget.h"
#include "game/shell/Middle.h"

inline constexpr const char* kMapWidgetName = "map";

class cMapWidget : public cBaseWidget {
 public:
  cMapWidget() : cBaseWidget(kMapWidgetName) {}
  int OnLeavePlay() override {
    if (g_pMiddle) g_pMiddle->CloseWindows();
    return 0;
  }
};
