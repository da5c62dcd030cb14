#include "game/shell/PlayerId.h"

#include <charconv>

#include "engine/util/Format.h"

namespace {

constexpr const char* kIdPrefix = "plr";
constexpr size_t kIdPrefixLength = 3;  // characters of kIdPrefix
constexpr size_t kMaxIdDigits = 6;     // digits of kMaxPlayerNumber

}  // namespace

std::string MakePlayerId(int iNumber) { return qel::Format("plr%03i", iNumber); }

bool IsPlayerId(const std::string& sId) {
  if (sId.size() <= kIdPrefixLength || sId.size() > kIdPrefixLength + kMaxIdDigits) return false;
  if (sId.compare(0, kIdPrefixLength, kIdPrefix) != 0) return false;
  const char* pDigits = sId.data() + kIdPrefixLength;
  const char* pEnd = sId.data() + sId.size();
  int iNumber = 0;
  const std::from_chars_result result = std::from_chars(pDigits, pEnd, iNumber);
  if (result.ec != std::errc() || result.ptr != pEnd || *pDigits == '-') return false;
  // Making the id again from its number rules out other spellings such as "plr01" and "plr0001".
  return MakePlayerId(iNumber) == sId;
}
