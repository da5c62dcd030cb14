#pragma once
// The actions of the pause menu's two questions, run when they are answered "yes".
#include "game/screens/MessageBoxAction.h"

// Leaves the running level for the world map.
class EscapeLevelAction : public MessageBoxAction {
 public:
  void Execute() override;
};

// Starts the running level again from its loading mode.
class RestartLevelAction : public MessageBoxAction {
 public:
  void Execute() override;
};
