#pragma once
// The CRC-32 of CRC files: polynomial 0x04C11DB7, most significant bit first (no reflection),
// initial value 0, no final XOR; Crc32("123456789") is 0x89A1897F. A CRC file is that CRC of its
// data, least significant byte first, followed by the data (at least one byte).
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qel {

inline constexpr size_t kCrcHeaderSize = 4;  // bytes of the CRC in front of a CRC file's data

uint32_t Crc32(const uint8_t* pData, size_t iSize);

// The header that goes in front of the given data.
std::array<uint8_t, kCrcHeaderSize> MakeCrcHeader(const uint8_t* pData, size_t iSize);

// Checks a whole CRC file and leaves only its data in the vector: kReadDone, kReadEmpty when it is
// shorter than a header and one byte, kReadCrcMismatch when the CRC differs; the vector is emptied
// on both failures.
int UnwrapCrcFile(std::vector<uint8_t>* pFile);

}  // namespace qel
