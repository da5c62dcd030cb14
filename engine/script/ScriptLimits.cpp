#include "engine/script/ScriptLimits.h"

#include <cstdlib>
#include <limits>
#include <lua.hpp>

namespace qel {

namespace {

constexpr int kHookStep = 10'000;  // instructions between two looks at the count
constexpr std::size_t kNoCeiling = std::numeric_limits<std::size_t>::max();

// One state, one thread: the budget is process-wide.
std::size_t s_iInUse = 0;              // bytes the state holds
std::size_t s_iCeiling = kNoCeiling;   // bytes it may hold during a limited run
std::int64_t s_iInstructionsLeft = 0;  // of the limited run
tScriptStop s_eStop = kScriptNotStopped;

// Past the count every further instruction raises the error again, so that a script cannot catch
// it with pcall and run on.
void OnCount(lua_State* pState, lua_Debug*) {
  s_iInstructionsLeft -= kHookStep;
  if (s_iInstructionsLeft > 0 && s_eStop == kScriptNotStopped) return;
  if (s_eStop == kScriptNotStopped) s_eStop = kScriptStoppedInstructions;
  lua_sethook(pState, OnCount, LUA_MASKCOUNT, 1);
  luaL_error(pState, "stopped: instruction limit");
}

}  // namespace

void* CountingAllocator(void*, void* pBlock, std::size_t iOldSize, std::size_t iNewSize) {
  const std::size_t iOld = pBlock ? iOldSize : 0;  // without a block the old size names a type
  if (iNewSize == 0) {
    std::free(pBlock);
    s_iInUse -= iOld;
    return nullptr;
  }
  if (iNewSize > iOld && s_iInUse - iOld + iNewSize > s_iCeiling) {
    if (s_eStop == kScriptNotStopped) s_eStop = kScriptStoppedMemory;
    return nullptr;
  }
  void* pNew = std::realloc(pBlock, iNewSize);
  if (pNew) s_iInUse = s_iInUse - iOld + iNewSize;
  return pNew;
}

cScriptLimits::cScriptLimits(lua_State* pState, const tScriptLimits* pLimits)
    : m_pState(pState), m_bOn(pLimits && pState) {
  if (!m_bOn) return;
  s_eStop = kScriptNotStopped;
  s_iInstructionsLeft = pLimits->m_iInstructions;
  s_iCeiling = s_iInUse + pLimits->m_iMemory;
  lua_sethook(m_pState, OnCount, LUA_MASKCOUNT, kHookStep);
}

cScriptLimits::~cScriptLimits() {
  if (!m_bOn) return;
  lua_sethook(m_pState, nullptr, 0, 0);
  s_iCeiling = kNoCeiling;
}

void cScriptLimits::LiftMemoryCeiling() {
  if (m_bOn) s_iCeiling = kNoCeiling;
}

tScriptStop cScriptLimits::GetStop() const { return m_bOn ? s_eStop : kScriptNotStopped; }

}  // namespace qel
