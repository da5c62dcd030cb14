#pragma once
// The pause that a screen holds over the focused scene while it is up: raised from 0 to 1 when the
// screen is shown (a pause already held is left as it is), lowered by one when it leaves.
void RaiseScreenPause();
// One less, never below 0.
void LowerScreenPause();
