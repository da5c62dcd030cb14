#pragma once
// What conf/loading.lua asks to load, kept in the order asked until the loading scene takes it.
// The game's loading functions (loadTextures, loadSounds, loadSound, loadMusic, loadStream,
// loadStreams) only add requests here; the loading scene takes them after running loading.lua and
// again before each queue step (so that requests made while loading are loaded too), turns each
// into its loading item and loads one per step.
#include <vector>

#include "engine/util/Path.h"

enum class tLoadKind { kTexture, kSound, kMusic, kStream };

struct tLoadRequest {
  tLoadKind m_eKind = tLoadKind::kTexture;
  qel::cPath m_Path;  // expanded; the item's name is the path's name part
  int m_iParam = 0;   // a texture: 1 to register now and read at first use; a sound: most playbacks at once
};

class cLoadingLists {
 public:
  void Add(tLoadKind eKind, const qel::cPath& path, int iParam = 0);
  // Every request added since the last call, in the order added; the lists are empty afterwards.
  std::vector<tLoadRequest> Take();
  const std::vector<tLoadRequest>& GetQueued() const { return m_vQueued; }
  void Clear() { m_vQueued.clear(); }

 private:
  std::vector<tLoadRequest> m_vQueued;
};

// The game's one set of loading lists.
cLoadingLists& GetLoadingLists();
