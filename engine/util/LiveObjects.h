#pragma once
// The engine objects that cross into Lua as light userdata (windows, controls, fonts) enter this
// registry when they are made and leave it when they go, so that a Lua call can tell a live object
// of the kind it wants from a stale or foreign pointer before it touches it.
#include <cstdint>

namespace qel {

enum class tLiveKind : std::uint8_t { kWindow, kControl, kFont };

void AddLiveObject(const void* pObject, tLiveKind eKind);
void RemoveLiveObject(const void* pObject);
// True only for an object of that kind that was added and not yet removed.
bool IsLiveObject(const void* pObject, tLiveKind eKind);

}  // namespace qel
