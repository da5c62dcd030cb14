/*
 * Computes the checksum a byte at a time from a table built at compile time. The same header
 * builder serves writing and checking, so both agree on byte order whatever the host.
 */
#include "engine/resources/Crc32.h"

#include "engine/resources/DataManager.h"

namespace qel {

namespace {

constexpr uint32_t kCrcPolynomial = 0x04C11DB7;  // generator polynomial, without its top bit

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t uCrc = i << 24;
    // Entry 1 starts as 0x01000000; seven shifts bring its bit to the top, and the eighth drops it
    // and XORs in the polynomial, giving 0x04C11DB7.
    for (int iBit = 0; iBit < 8; ++iBit)
      uCrc = (uCrc & 0x80000000u) ? (uCrc << 1) ^ kCrcPolynomial : uCrc << 1;
    table[i] = uCrc;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

uint32_t Crc32(const uint8_t* pData, size_t iSize) {
  uint32_t uCrc = 0;
  // Both index operands are below 256, so the index stays inside the table. Empty input gives 0.
  for (size_t i = 0; i < iSize; ++i) uCrc = (uCrc << 8) ^ kCrcTable[(uCrc >> 24) ^ pData[i]];
  return uCrc;
}

std::array<uint8_t, kCrcHeaderSize> MakeCrcHeader(const uint8_t* pData, size_t iSize) {
  const uint32_t uCrc = Crc32(pData, iSize);
  return {static_cast<uint8_t>(uCrc), static_cast<uint8_t>(uCrc >> 8), static_cast<uint8_t>(uCrc >> 16),
          static_cast<uint8_t>(uCrc >> 24)};
}

int UnwrapCrcFile(std::vector<uint8_t>* pFile) {
  if (pFile->size() <= kCrcHeaderSize) {
    pFile->clear();
    return kReadEmpty;
  }
  const uint8_t* pData = pFile->data() + kCrcHeaderSize;
  const size_t iDataSize = pFile->size() - kCrcHeaderSize;
  const bool bMatch = MakeCrcHeader(pData, iDataSize) ==
                      std::array<uint8_t, kCrcHeaderSize>{(*pFile)[0], (*pFile)[1], (*pFile)[2], (*pFile)[3]};
  if (!bMatch) {
    pFile->clear();
    return kReadCrcMismatch;
  }
  // This moves the data to the front, so pData must not be used afterwards.
  pFile->erase(pFile->begin(), pFile->begin() + kCrcHeaderSize);
  return kReadDone;
}

}  // namespace qel
