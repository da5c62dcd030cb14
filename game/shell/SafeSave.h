#pragma once
// How the shell replaces its files (player list, profiles): a CRC file goes through the atomic
// save, so a failed or interrupted save leaves the old file whole, and a file that could not be
// read is moved aside, never overwritten, before a new one takes its place.
#include <cstdint>
#include <vector>

#include "engine/util/Path.h"

// Writes the CRC of the data and the data; false (logged) when the file was not replaced.
bool SaveCrcFile(const qel::cPath& path, const std::vector<uint8_t>& vData);

// Renames the file to "<file>.damaged" (or ".damaged2", ".damaged3", ... when those exist) and
// logs where it went. True when nothing is left in the file's place.
bool SetDamagedFileAside(const qel::cPath& path);
