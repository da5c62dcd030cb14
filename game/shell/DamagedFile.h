#pragma once
// A player list or profile that exists but cannot be read is kept: it is moved aside, never
// overwritten, before a new file takes its place.
#include "engine/util/Path.h"

// Renames the file to "<file>.damaged" (or ".damaged2", ".damaged3", ... when those exist) and
// logs where it went. True when nothing is left in the file's place.
bool SetDamagedFileAside(const qel::cPath& path);
