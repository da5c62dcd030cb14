/*
 * Converts integers and floats to bytes and back through single-byte puts and gets, low byte
 * first, so the layout does not depend on the host's byte order. String bodies are copied in bulk
 * behind their length. No type marks are stored, so values must be read in the order they were
 * written.
 */
#include "engine/resources/ByteStream.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/util/Log.h"

namespace qel {

static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559, "floats are IEEE-754 singles");

void cByteWriter::PutByte(uint8_t uValue) { m_vData.push_back(uValue); }

void cByteWriter::WriteUInt32(uint32_t uValue) {
  // 0x12345678 goes out as 78 56 34 12.
  for (int i = 0; i < 4; ++i) PutByte(static_cast<uint8_t>(uValue >> (8 * i)));
}

void cByteWriter::WriteInt32(int32_t iValue) { WriteUInt32(static_cast<uint32_t>(iValue)); }

void cByteWriter::WriteFloat(float fValue) { WriteUInt32(std::bit_cast<uint32_t>(fValue)); }

bool cByteWriter::WriteString(const std::string& sText) {
  const bool bFits = sText.size() <= kMaxStreamString;
  if (!bFits) {
    LogWarning("cByteWriter", "String of %i bytes cut to the stream's limit", static_cast<int>(sText.size()));
  }
  const size_t iLength = bFits ? sText.size() : kMaxStreamString;
  // A length of 300 (0x012C) goes out as 2C 01.
  PutByte(static_cast<uint8_t>(iLength));
  PutByte(static_cast<uint8_t>(iLength >> 8));
  m_vData.insert(m_vData.end(), sText.begin(), sText.begin() + static_cast<std::ptrdiff_t>(iLength));
  return bFits;
}

uint8_t cByteReader::ReadByte() {
  if (m_iPos < m_vData.size()) return m_vData[m_iPos++];
  m_bReadPastEnd = true;
  return 0;
}

uint32_t cByteReader::ReadUInt32() {
  uint32_t uValue = 0;
  for (int i = 0; i < 4; ++i) uValue |= static_cast<uint32_t>(ReadByte()) << (8 * i);
  return uValue;
}

int32_t cByteReader::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

float cByteReader::ReadFloat() { return std::bit_cast<float>(ReadUInt32()); }

std::string cByteReader::ReadString() {
  size_t iLength = ReadByte();
  iLength |= static_cast<size_t>(ReadByte()) << 8;
  // A string cut by the end of the data is padded with zero bytes to its length.
  std::string sText(iLength, '\0');
  // With a stored length of 5 and 3 bytes left, 3 are copied, two zeros stay and the position
  // lands on the end. The remainder is unsigned, so the position must never lie beyond the data.
  const size_t iAvailable = iLength < GetRemaining() ? iLength : GetRemaining();
  if (iAvailable < iLength) m_bReadPastEnd = true;
  if (iAvailable > 0) std::memcpy(sText.data(), m_vData.data() + m_iPos, iAvailable);
  m_iPos += iAvailable;
  return sText;
}

}  // namespace qel
