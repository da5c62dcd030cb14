#pragma once
// Colour codes in texts: "^" and eight hexadecimal digits RRGGBBAA give the colour 0xAARRGGBB,
// "^" and a digit 0 to 7 one of eight fixed colours, "^^" returns to the start colour.
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// pPos points just after a "^". On success the colour is written (when pColour is given), pPos
// moves past the code and the answer is true; otherwise nothing changes.
bool ParseColor(std::uint32_t* pColour, const char*& pPos, const char* pEnd, std::uint32_t uStartColour);

// The text with every code that ParseColor recognises removed, for plain-text output.
std::string StripColorCodes(std::string_view sText);

}  // namespace qel
