#pragma once
// Icons that fly on an arc to a target (a resource flying to its counter): each flight draws a scene
// object's current sprite, fading in over the first half, and tells its owner when it arrives.
#include <vector>

#include "game/scene/Vec2.h"

namespace qel {
class cSpriteBatch;
}
class cObject;

// Told, with the context it was set with, that the flight of the item arrived.
using tIconArrived = void (*)(void* pContext, cObject* pItem);

class cFlyingIcons {
 public:
  // A flight of the item from start to end over the duration, after the delay; ignored for a duration
  // below the float epsilon.
  void Add(cObject* pItem, vec2 start, vec2 end, float fDuration, float fDelay);
  void Update(float fDt);
  void Draw(qel::cSpriteBatch* pBatch) const;

  void SetArrivalCallback(tIconArrived pArrived, void* pContext);
  int GetCount() const { return static_cast<int>(m_vFlights.size()); }
  vec2 GetPosition(int i) const { return m_vFlights[static_cast<size_t>(i)].m_Current; }

 private:
  struct tFlight {
    float m_fDuration = 0.0f;
    vec2 m_Start;
    vec2 m_End;
    cObject* m_pItem = nullptr;
    float m_fDelay = 0.0f;
    float m_fElapsed = 0.0f;
    vec2 m_Current;
  };

  std::vector<tFlight> m_vFlights;
  tIconArrived m_pArrived = nullptr;
  void* m_pContext = nullptr;
};
