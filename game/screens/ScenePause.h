#pragma once
// The pause that a screen holds over the scene below it while it is open: shown, it raises the
// engine core's pause counter from 0 to 1 (never higher); leaving, it lowers the counter by one.

void HoldScenePause();
void ReleaseScenePause();
