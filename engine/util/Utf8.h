#pragma once
// UTF-8 helpers over utf8-cpp. Text that is not valid UTF-8 never stops them: each invalid
// sequence counts and copies as one U+FFFD replacement character.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// 16-bit units ending in a 0 unit, ready for wide platform calls.
std::vector<std::uint16_t> Utf8ToUtf16(std::string_view sText);
// Converts up to the first 0 unit (or the end); surrogate pairs become one code point, a lone
// surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const std::vector<std::uint16_t>& vUnits);
std::string Utf16ToUtf8(const std::uint16_t* pUnits);

std::size_t Utf8Length(std::string_view sText);
// A copy without the code points whose index lies in [iFirst, iFirst + iCount).
std::string Utf8EraseRange(std::string_view sText, std::size_t iFirst, std::size_t iCount);
// Appends the text and answers the number of code points appended.
std::size_t AppendUtf8(std::string& sTarget, const char* pText);

// The code point that starts at p (before pEnd), moving p past it, without allocating. An invalid
// sequence gives U+FFFD and is passed over with its trail bytes, as the functions above count it.
std::uint32_t NextCodePoint(const char*& p, const char* pEnd);

}  // namespace qel
