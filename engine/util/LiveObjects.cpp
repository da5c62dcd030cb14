#include "engine/util/LiveObjects.h"

#include <unordered_map>

namespace qel {

namespace {

// Never destroyed: objects held by other statics leave the registry while the program exits.
std::unordered_map<const void*, tLiveKind>& Registry() {
  static auto* pRegistry = new std::unordered_map<const void*, tLiveKind>();
  return *pRegistry;
}

}  // namespace

void AddLiveObject(const void* pObject, tLiveKind eKind) {
  if (pObject) Registry()[pObject] = eKind;
}

void RemoveLiveObject(const void* pObject) { Registry().erase(pObject); }

bool IsLiveObject(const void* pObject, tLiveKind eKind) {
  const auto it = Registry().find(pObject);
  return it != Registry().end() && it->second == eKind;
}

}  // namespace qel
