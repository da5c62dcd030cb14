#pragma once
// A list of effects drawn with the identity transform: the earthquake's "tremble_smoke" puffs. An effect
// goes once it emits no more and its particles are gone.
#include <memory>
#include <vector>

#include "game/scene/particles/Effect.h"

namespace qel {
class cSpriteBatch;
}

class cEffectList {
 public:
  explicit cEffectList(qel::cSpriteBatch* pBatch) : m_pBatch(pBatch) {}

  // A new "tremble_smoke" effect at the point.
  void AddTrembleSmoke(float x, float y);
  void Update(float fDt);
  // Clears the batch, draws every effect, flushes.
  void Draw() const;
  void Clear() { m_vEffects.clear(); }
  int GetCount() const { return static_cast<int>(m_vEffects.size()); }

 private:
  qel::cSpriteBatch* m_pBatch;
  std::vector<std::unique_ptr<cEffect>> m_vEffects;
};
