#pragma once
// Player ids: "plr" and the player's number with at least three digits. An id names the player's
// profile folder, so only ids of exactly this form are ever turned into paths.
#include <string>

inline constexpr int kMaxPlayerNumber = 999999;  // highest number an id is made from

// "plr%03i": plr000, plr001, ..., plr999, plr1000.
std::string MakePlayerId(int iNumber);

// True only for what MakePlayerId gives for a number from 0 to kMaxPlayerNumber.
bool IsPlayerId(const std::string& sId);
