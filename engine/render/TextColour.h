#pragma once
// The colour state of text with colour codes, as drawing reads it: the current colour and the one a
// "^^" goes back to. A code makes the current colour the previous one; "^^" swaps the two, so after
// two nested codes it returns to the first. Either colour may still be the caller's start colour,
// which the state keeps apart, so that line breaking can carry it without knowing that colour.
#include <cstdint>
#include <string>

namespace qel {

class cTextColour {
 public:
  // p points just after a "^". Applies the code that starts there and moves p past it; false, with
  // p unchanged, when no code starts there.
  bool Apply(const char*& p, const char* pEnd);

  std::uint32_t GetCurrent(std::uint32_t uStartColour) const { return m_Current.Resolve(uStartColour); }
  // Appends the codes that bring a fresh state (both colours the start colour) to this one; nothing
  // for a fresh state. Colours are written with eight digits, so a text that follows cannot extend them.
  void AppendCodes(std::string& sOut) const;

 private:
  struct tColour {
    bool m_bStart = true;  // the caller's start colour, whatever it is
    std::uint32_t m_uArgb = 0;

    std::uint32_t Resolve(std::uint32_t uStartColour) const { return m_bStart ? uStartColour : m_uArgb; }
  };

  static void AppendCode(std::string& sOut, const tColour& colour);

  tColour m_Current;
  tColour m_Previous;
};

}  // namespace qel
