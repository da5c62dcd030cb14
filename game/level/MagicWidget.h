#pragma once
// Provisional: the level scene, registered under "level", as small as the start-up needs until the
// level scene's own lands. It is the one level scene g_pLevel points at.
#include "game/scene/BaseWidget.h"

inline constexpr const char* kLevelWidgetName = "level";

class cMagicWidget;
inline cMagicWidget* g_pLevel = nullptr;

class cMagicWidget : public cBaseWidget {
 public:
  cMagicWidget() : cBaseWidget(kLevelWidgetName) { g_pLevel = this; }
  ~cMagicWidget() override {
    if (g_pLevel == this) g_pLevel = nullptr;
  }
};
