#pragma once
// Limits for the scripts a user can write (any Lua file under {AppPath}, such as the settings): one
// run is stopped past an instruction count or past a memory allowance, so that a damaged or hostile
// file can neither hang the start nor fill the memory. The game's own data scripts run unlimited.
#include <cstddef>
#include <cstdint>

struct lua_State;

namespace qel {

// Far above what any settings file needs (a few dozen instructions, a few KiB), and reached in a
// fraction of a second by a runaway.
inline constexpr std::int64_t kUserScriptInstructionLimit = 20'000'000;  // Lua instructions a run
inline constexpr std::size_t kUserScriptMemoryLimit = 32u << 20;         // bytes a run may add to the state

enum tScriptStop : int {
  kScriptNotStopped = 0,
  kScriptStoppedInstructions = 1,  // ran past kUserScriptInstructionLimit
  kScriptStoppedMemory = 2,        // asked for more than kUserScriptMemoryLimit
};

// The allocator of the one state: plain realloc and free, counting the bytes in use so that a
// limited run can be refused growth.
void* CountingAllocator(void* pUserData, void* pBlock, std::size_t iOldSize, std::size_t iNewSize);

// Puts the limits on the state for as long as it lives (one limited run); nothing when bOn is false.
class cScriptLimits {
 public:
  cScriptLimits(lua_State* pState, bool bOn);
  ~cScriptLimits();
  cScriptLimits(const cScriptLimits&) = delete;
  cScriptLimits& operator=(const cScriptLimits&) = delete;

  // What stopped the run so far.
  tScriptStop GetStop() const;

 private:
  lua_State* m_pState;
  bool m_bOn;
};

}  // namespace qel
