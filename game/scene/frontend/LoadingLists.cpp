/*
 * Take swaps the queue for an empty one, so each request is handed out once, in order.
 */
#include "game/scene/frontend/LoadingLists.h"

#include <utility>

void cLoadingLists::Add(tLoadKind eKind, const qel::cPath& path, int iParam) {
  m_vQueued.push_back({eKind, path, iParam});
}

std::vector<tLoadRequest> cLoadingLists::Take() { return std::exchange(m_vQueued, {}); }

cLoadingLists& GetLoadingLists() {
  static cLoadingLists s_Lists;
  return s_Lists;
}
