#pragma once
// The player list file's payload (the bytes after its CRC), all integers little-endian:
// the next player number (u32), the count of players (u32), each player's id and display name
// (strings) in the order of the ids, and the active player's id (a string, empty for none).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Every known player: id -> display name, in byte order of the ids.
using tPlayerTable = std::map<std::string, std::string>;

struct tPlayerList {
  int m_iNextNumber = 0;  // number of the next automatically made player id
  tPlayerTable m_mPlayers;
  std::string m_sActiveId;  // empty when no player is active
};

std::vector<uint8_t> EncodePlayerList(const tPlayerList& list);

// Fills the list from a payload. Entries whose id is not of the form the game makes are dropped,
// as is such an active id, and a next number out of range becomes 0 (each logged). False (and an
// empty list) when the payload ends before its last field or its count exceeds what follows.
bool DecodePlayerList(const std::vector<uint8_t>& vPayload, tPlayerList* pList);
