#pragma once
// The message-box actions of the pause menu's questions about the running level, and the restart
// they share with the game-over screen.
#include "game/shell/MessageBoxAction.h"

// The level scene starts the current level again and loads it: play resumes from the level's start
// with its script's values. Nothing without a level scene.
void RestartLevel();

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
