#include "game/shell/PlayerList.h"

#include <utility>

#include "engine/resources/ByteStream.h"
#include "engine/util/Log.h"
#include "game/shell/PlayerId.h"

namespace {

constexpr const char* kSender = "cMiddle";
constexpr size_t kCountBytes = 4;                          // bytes of a 32-bit field
constexpr size_t kStringLengthBytes = 2;                   // bytes of a string's length field
constexpr size_t kMinEntryBytes = 2 * kStringLengthBytes;  // an entry of two empty strings

bool ReadWholeString(qel::cByteReader& reader, std::string& sOut) {
  if (reader.GetRemaining() < kStringLengthBytes) return false;
  const size_t iStart = reader.GetPos();
  const size_t iLow = reader.ReadByte();
  const size_t iLength = iLow | static_cast<size_t>(reader.ReadByte()) << 8;
  if (reader.GetRemaining() < iLength) return false;
  reader.SetPos(iStart);
  sOut = reader.ReadString();
  return true;
}

// The payload's fields in order; false as soon as one is cut short.
bool ReadFields(qel::cByteReader& reader, tPlayerList& list) {
  if (reader.GetRemaining() < 2 * kCountBytes) return false;
  const uint32_t uNext = reader.ReadUInt32();
  const int32_t iCount = reader.ReadInt32();
  if (uNext > static_cast<uint32_t>(kMaxPlayerNumber) + 1) {
    qel::LogWarning(kSender, "Next player number %i out of range", static_cast<int>(uNext));
  } else {
    list.m_iNextNumber = static_cast<int>(uNext);
  }
  // A count of 0 or below means no entries; a positive one must fit in what is left.
  if (iCount > 0 && static_cast<size_t>(iCount) > reader.GetRemaining() / kMinEntryBytes) return false;
  for (int32_t i = 0; i < iCount; ++i) {
    std::string sId, sName;
    if (!ReadWholeString(reader, sId) || !ReadWholeString(reader, sName)) return false;
    if (IsPlayerId(sId)) {
      list.m_mPlayers[sId] = sName;  // a repeated id keeps the last name
    } else {
      qel::LogWarning(kSender, "Player id '%s' refused", sId);
    }
  }
  if (!ReadWholeString(reader, list.m_sActiveId)) return false;
  if (!list.m_sActiveId.empty() && !IsPlayerId(list.m_sActiveId)) {
    qel::LogWarning(kSender, "Player id '%s' refused", list.m_sActiveId);
    list.m_sActiveId.clear();
  }
  return true;
}

}  // namespace

std::vector<uint8_t> EncodePlayerList(const tPlayerList& list) {
  qel::cByteWriter writer;
  writer.WriteUInt32(static_cast<uint32_t>(list.m_iNextNumber));
  writer.WriteUInt32(static_cast<uint32_t>(list.m_mPlayers.size()));
  bool bWhole = true;
  for (const auto& [sId, sName] : list.m_mPlayers) {
    bWhole = writer.WriteString(sId) && bWhole;
    bWhole = writer.WriteString(sName) && bWhole;
  }
  bWhole = writer.WriteString(list.m_sActiveId) && bWhole;
  if (!bWhole)
    qel::LogWarning(kSender, "Player list: a name longer than %i bytes was cut",
                    static_cast<int>(qel::kMaxStreamString));
  return std::move(writer.GetData());
}

bool DecodePlayerList(const std::vector<uint8_t>& vPayload, tPlayerList* pList) {
  *pList = tPlayerList();
  qel::cByteReader reader(vPayload);
  if (ReadFields(reader, *pList)) return true;
  *pList = tPlayerList();
  return false;
}
