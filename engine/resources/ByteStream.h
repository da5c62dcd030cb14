#pragma once
// Little-endian byte streams: the layout of every binary file of the game (level files, the player
// list, profiles). Strings carry a 16-bit length and no terminator.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qel {

inline constexpr size_t kMaxStreamString = 0xFFFF;  // longest string a stream can hold, in bytes

// A growable byte vector; writing appends at its end.
class cByteWriter {
 public:
  void PutByte(uint8_t uValue);
  void WriteUInt32(uint32_t uValue);
  void WriteInt32(int32_t iValue);
  void WriteFloat(float fValue);
  // Strings longer than kMaxStreamString are cut to that length; the result is then false.
  bool WriteString(const std::string& sText);

  void Clear() { m_vData.clear(); }
  size_t GetSize() const { return m_vData.size(); }
  const std::vector<uint8_t>& GetData() const { return m_vData; }
  std::vector<uint8_t>& GetData() { return m_vData; }

 private:
  std::vector<uint8_t> m_vData;
};

// A byte vector and a read position. Reading past the end never fails: every missing byte reads
// as 0 and the position stops at the end.
class cByteReader {
 public:
  cByteReader() = default;
  explicit cByteReader(std::vector<uint8_t> vData) : m_vData(std::move(vData)) {}

  uint8_t ReadByte();
  uint32_t ReadUInt32();
  int32_t ReadInt32();
  float ReadFloat();
  std::string ReadString();

  size_t GetPos() const { return m_iPos; }
  void SetPos(size_t iPos) { m_iPos = iPos < m_vData.size() ? iPos : m_vData.size(); }
  size_t GetSize() const { return m_vData.size(); }
  size_t GetRemaining() const { return m_vData.size() - m_iPos; }
  bool IsAtEnd() const { return m_iPos >= m_vData.size(); }
  // Whether a read since the last ResetReadPastEnd wanted bytes beyond the end (they read as 0).
  bool HasReadPastEnd() const { return m_bReadPastEnd; }
  void ResetReadPastEnd() { m_bReadPastEnd = false; }
  void Clear() {
    m_vData.clear();
    m_iPos = 0;
    m_bReadPastEnd = false;
  }
  const std::vector<uint8_t>& GetData() const { return m_vData; }
  // The bytes themselves, for filling the reader; keep the position within them (SetPos).
  std::vector<uint8_t>& GetData() { return m_vData; }

 private:
  std::vector<uint8_t> m_vData;
  size_t m_iPos = 0;
  bool m_bReadPastEnd = false;
};

}  // namespace qel
