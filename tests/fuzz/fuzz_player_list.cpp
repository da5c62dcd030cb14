// The player list's payload: whatever it holds, only ids of the game's own form come out, and a
// list that was read writes out as bytes that read back as the same list.
#include <cstdlib>

#include "game/shell/PlayerId.h"
#include "game/shell/PlayerList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
  tPlayerList list;
  if (!DecodePlayerList(std::vector<uint8_t>(pData, pData + iSize), &list)) {
    if (!list.m_mPlayers.empty() || !list.m_sActiveId.empty() || list.m_iNextNumber != 0) std::abort();
    return 0;
  }
  for (const auto& entry : list.m_mPlayers) {
    if (!IsPlayerId(entry.first)) std::abort();
  }
  if (!list.m_sActiveId.empty() && !IsPlayerId(list.m_sActiveId)) std::abort();
  if (list.m_iNextNumber < 0 || list.m_iNextNumber > kMaxPlayerNumber + 1) std::abort();

  const std::vector<uint8_t> vWritten = EncodePlayerList(list);
  tPlayerList again;
  if (!DecodePlayerList(vWritten, &again) || EncodePlayerList(again) != vWritten) std::abort();
  if (again.m_mPlayers != list.m_mPlayers || again.m_sActiveId != list.m_sActiveId) std::abort();
  return 0;
}
