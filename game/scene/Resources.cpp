/*
 * Keeps small fixed-size vectors of resource amounts, does saturating arithmetic on them and turns
 * them into icon text. A new vector copies the shared kind count once, so changing that count
 * leaves existing vectors at their old size. Arithmetic and comparison read the other operand
 * through the bounds-checked getter, which lets vectors of different sizes meet. The affordability
 * test is built on the shortage vector, and both text builders share one helper for coloured
 * entries.
 */
#include "game/scene/Resources.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/util/Format.h"
#include "engine/util/Log.h"

const char* const ResourceGlyphs[kResourceKindCount] = {
    "\xC2\xBD",      // food, U+00BD
    "\xC2\xBC",      // wood, U+00BC
    "\xC2\xBE",      // money, U+00BE
    "\xE2\x80\xB0",  // gas, U+2030
    "\xE2\x89\xA0",  // bone, U+2260
};

std::string g_sShortageColour = kShortageColourAtStart;

namespace {

constexpr const char* kAmountSeparator = " ";  // between the amounts of a text, so each can be read

int s_iKindCount = kResourceKindCount;

// Amounts are 32-bit; sums, differences and magnitudes are taken wider and clamped back.
int Saturate(std::int64_t iValue) {
  return static_cast<int>(
      std::clamp<std::int64_t>(iValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Negating the lowest int would overflow, so it is done in 64 bits: -2147483648 becomes 2147483648
// and is clamped to 2147483647.
int Magnitude(int iAmount) { return Saturate(iAmount < 0 ? -std::int64_t{iAmount} : iAmount); }

}  // namespace

void cResources::SetKindCount(int iCount) {
  const int iClamped = std::clamp(iCount, 0, kResourceKindCount);
  if (iClamped != iCount) {
    qel::LogWarning("cResources::SetKindCount", "Resource kind count %i is out of range, using %i", iCount,
                    iClamped);
  }
  s_iKindCount = iClamped;
}

int cResources::GetKindCount() { return s_iKindCount; }

cResources::cResources() : m_iCount(s_iKindCount) {}

// The delegated constructor sets the count and zeroes the entries first. Surplus amounts are
// dropped: five amounts given while the count is 3 keep the first three.
cResources::cResources(std::span<const int> amounts) : cResources() {
  std::copy_n(amounts.begin(), std::min(amounts.size(), static_cast<size_t>(m_iCount)), m_aAmounts.begin());
}

cResources::cResources(std::initializer_list<int> amounts)
    : cResources(std::span<const int>(amounts.begin(), amounts.size())) {}

int cResources::Get(int iKind) const { return iKind >= 0 && iKind < GetCount() ? m_aAmounts[iKind] : 0; }

void cResources::Set(int iKind, int iAmount) {
  if (iKind < 0 || iKind >= GetCount()) {
    qel::LogWarning("cResources::Set", "No resource kind %i in a vector of %i kinds", iKind, GetCount());
    return;
  }
  m_aAmounts[iKind] = iAmount;
}

int cResources::GetTotal() const {
  std::int64_t iTotal = 0;
  // Clamping waits until the end, so 2147483647, 1 and -1 total 2147483647; clamping at each step
  // would give 2147483646.
  for (int i = 0; i < m_iCount; ++i) iTotal += m_aAmounts[i];
  return Saturate(iTotal);
}

void cResources::Clear() { m_aAmounts.fill(0); }

bool cResources::IsZero() const {
  return std::all_of(m_aAmounts.begin(), m_aAmounts.begin() + m_iCount,
                     [](int iAmount) { return iAmount == 0; });
}

cResources& cResources::operator+=(const cResources& other) {
  for (int i = 0; i < GetCount(); ++i) m_aAmounts[i] = Saturate(std::int64_t{m_aAmounts[i]} + other.Get(i));
  return *this;
}

// Nothing here refuses an overdraft: 2 minus 5 is stored as -3.
cResources& cResources::operator-=(const cResources& other) {
  for (int i = 0; i < GetCount(); ++i) m_aAmounts[i] = Saturate(std::int64_t{m_aAmounts[i]} - other.Get(i));
  return *this;
}

cResources cResources::Shortage(const cResources& price) const {
  cResources shortage;
  // Taking the larger size keeps a priced kind the stock has no entry for: a price of 4 gas
  // against a three-kind stock gives -4 there, so Covers returns false.
  shortage.m_iCount = std::max(GetCount(), price.GetCount());
  shortage.m_aAmounts.fill(0);
  for (int i = 0; i < shortage.GetCount(); ++i) {
    shortage.m_aAmounts[i] = Saturate(std::min<std::int64_t>(std::int64_t{Get(i)} - price.Get(i), 0));
  }
  return shortage;
}

bool cResources::Covers(const cResources& price) const { return Shortage(price).IsZero(); }

void cResources::AppendColoured(std::string& sText, bool bShort, int iAmount, int iKind) {
  if (!sText.empty()) sText += kAmountSeparator;
  sText += qel::FormatString("%s%i^^^FFFFFFFF%s^^", bShort ? g_sShortageColour : std::string(),
                             Magnitude(iAmount), ResourceGlyphs[iKind]);
}

std::string cResources::ToTextEx(bool bColoured) const {
  std::string sText;
  for (int i = 0; i < GetCount(); ++i) {
    const int iAmount = m_aAmounts[i];
    if (iAmount == 0) continue;
    if (bColoured) {
      AppendColoured(sText, iAmount < 0, iAmount, i);
    } else {
      if (!sText.empty()) sText += kAmountSeparator;
      sText += qel::FormatString("%i%s", Magnitude(iAmount), ResourceGlyphs[i]);
    }
  }
  return sText;
}

std::string cResources::ToText(const cResources& stock) const {
  std::string sText;
  for (int i = 0; i < GetCount(); ++i) {
    const int iPrice = m_aAmounts[i];
    // The text shows the full price, not the missing part: 5 wood against a stock of 3 prints 5 in
    // the shortage colour.
    if (iPrice != 0) AppendColoured(sText, stock.Get(i) < iPrice, iPrice, i);
  }
  return sText;
}
