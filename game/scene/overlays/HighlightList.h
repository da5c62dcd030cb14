#pragma once
// Pulse rings that point the player to an object: each highlight sends out a growing, fading ring of
// its sprite once a second until its owner stops it.
#include <memory>
#include <string>
#include <vector>

#include "game/scene/anim/AnimSprite.h"
#include "game/scene/Vec2.h"

namespace qel {
class cSpriteBatch;
}

struct tHighlightRing {
  float m_fLife = 0.0f;  // seconds
  float m_fAngle = 0.0f;
  vec2 m_Scale;
};

class cHighlightPulse {
 public:
  // Ages and grows the rings (by a fixed share per call), then sends a new one when the timer runs out.
  void Update(float fDt);
  // Each ring as the sprite's frame, turned and scaled, fading over its last second.
  void Draw(qel::cSpriteBatch* pBatch) const;

  cAnimSprite m_Sprite;
  std::vector<tHighlightRing> m_vRings;
  vec2 m_Position;
  float m_fRingTimer = 0.0f;  // seconds to the next ring
  bool m_bStopped = false;    // set by the owner: no new rings
  int m_iId = 0;
};

class cHighlightList {
 public:
  explicit cHighlightList(qel::cSpriteBatch* pBatch) : m_pBatch(pBatch) {}

  // A highlight of the area, shown on the frame (clamped to the last), at the point; answers its id.
  int Add(const std::string& sArea, int iFrame, float x, float y);
  // The highlight of the id, or null.
  cHighlightPulse* Find(int iId);
  void Remove(int iId);
  void Update(float fDt);
  // Nothing when empty; otherwise clears the batch, draws every highlight, flushes.
  void Draw() const;
  // Every highlight goes; ids start at 1 again.
  void Clear();
  int GetCount() const { return static_cast<int>(m_vPulses.size()); }

 private:
  qel::cSpriteBatch* m_pBatch;
  std::vector<std::unique_ptr<cHighlightPulse>> m_vPulses;
  int m_iNextId = 1;
};
