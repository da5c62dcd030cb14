#pragma once
// Limits for the scripts a user can write (any Lua file under {AppPath}, such as the settings) and
// for the levels' scripts: one run is stopped past an instruction count or past a memory allowance,
// so that a damaged or hostile file can neither hang the game nor fill the memory. The game's other
// data scripts run unlimited.
#include <cstddef>
#include <cstdint>

struct lua_State;

namespace qel {

// Far above what any settings file needs (a few dozen instructions, a few KiB), and reached in a
// fraction of a second by a runaway.
inline constexpr std::int64_t kUserScriptInstructionLimit = 20'000'000;  // Lua instructions a run
inline constexpr std::size_t kUserScriptMemoryLimit = 32u << 20;         // bytes a run may add to the state
// A level's script sets a few globals and queues its tasks and talk lines: a few hundred
// instructions and a few KiB. A runaway reaches these in well under a second.
inline constexpr std::int64_t kLevelScriptInstructionLimit = 50'000'000;  // Lua instructions a run
inline constexpr std::size_t kLevelScriptMemoryLimit = 64u << 20;         // bytes a run may add to the state

// The limits of one run.
struct tScriptLimits {
  std::int64_t m_iInstructions;
  std::size_t m_iMemory;
};

inline constexpr tScriptLimits kUserScriptLimits{kUserScriptInstructionLimit, kUserScriptMemoryLimit};
inline constexpr tScriptLimits kLevelScriptLimits{kLevelScriptInstructionLimit, kLevelScriptMemoryLimit};

enum tScriptStop : int {
  kScriptNotStopped = 0,
  kScriptStoppedInstructions = 1,  // ran past its instruction limit
  kScriptStoppedMemory = 2,        // asked for more than its memory limit
};

// The allocator of the one state: plain realloc and free, counting the bytes in use so that a
// limited run can be refused growth.
void* CountingAllocator(void* pUserData, void* pBlock, std::size_t iOldSize, std::size_t iNewSize);

// Puts the limits on the state for as long as it lives (one limited run); nothing without limits.
class cScriptLimits {
 public:
  cScriptLimits(lua_State* pState, const tScriptLimits* pLimits);
  ~cScriptLimits();
  cScriptLimits(const cScriptLimits&) = delete;
  cScriptLimits& operator=(const cScriptLimits&) = delete;

  // What stopped the run so far.
  tScriptStop GetStop() const;
  // The run may grow the state again (the instructions stay limited): for setting back what a
  // stopped run changed, which must not fail for want of memory.
  void LiftMemoryCeiling();

 private:
  lua_State* m_pState;
  bool m_bOn;
};

}  // namespace qel
