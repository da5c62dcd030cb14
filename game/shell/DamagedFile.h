#pragma once
// A player list or profile that exists but cannot be read is kept: it is moved aside, never
// overwritten, before a new file takes its place.
#include "engine/util/Path.h"

// Before a save: when bDamagedInPlace says the file there could not be read, renames it to
// "<file>.damaged" (or ".damaged2", ".damaged3", ... when those exist), logs where it went and
// clears the flag. False (logged) when it could not be moved: the save must not go ahead.
bool MakeWayForSave(const qel::cPath& path, bool& bDamagedInPlace);

// The player is told that a profile was reset, and the notice stays due across starts until it has
// been seen: "<file>.damaged.unseen" beside the kept copy marks it. Setting it when it cannot be
// written is logged.
bool IsResetNoticeDue(const qel::cPath& path);
void SetResetNoticeDue(const qel::cPath& path, bool bDue);
