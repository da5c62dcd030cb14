#pragma once
// The values of a profile read from its file that the game could not use are repaired when read,
// each to the nearest sound value, and each repair is logged once (the next save keeps it): a
// "levels" that is no object of level records, a record that is no object, stars, scores, passes
// and times out of their ranges or no numbers, a level name that is no text.
#include <json/value.h>

#include <string>
#include <vector>

// What a repair did: the value's path ("levels/601/stars") and what became of it.
struct tProfileRepair {
  std::string m_sPath;
  std::string m_sWhat;
};

// Repairs the tree in place and answers what it did, in the order of the rules; a sound profile
// comes back unchanged with nothing done.
std::vector<tProfileRepair> RepairProfile(Json::Value& profile);
