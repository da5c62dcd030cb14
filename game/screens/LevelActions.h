#pragma once
// The message-box actions of the pause menu's questions about the running level.
#include "game/shell/MessageBoxAction.h"

// Leaves the running level for the world-map scene.
class EscapeLevelAction : public MessageBoxAction {
 public:
  void Execute() override;
};

// Plays the running level again from its start.
class RestartLevelAction : public MessageBoxAction {
 public:
  void Execute() override;
};
