#pragma once
// The part every particle system shares: a fixed pool of particles, the emitters the system owns and
// the vertex array rebuilt at each update (one quad for each particle that can be seen). Nothing allocates
// while it runs: new particles take dead slots, and when no emitter waits the scan stops at the first dead
// slot past the last one touched.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/scene/particles/ParticleDrawing.h"

template <typename tItem, typename tEmitter>
class cParticlePool : public cParticleDrawing {
 public:
  explicit cParticlePool(int iSize)
      : m_vItems(iSize > 0 ? iSize : 0), m_vVertices(m_vItems.size() * kQuadVertices) {}
  ~cParticlePool() override = default;
  cParticlePool(const cParticlePool&) = delete;
  cParticlePool& operator=(const cParticlePool&) = delete;

  // The system owns the emitter from now on; returns its index in the list.
  int AddEmitter(std::unique_ptr<tEmitter> pEmitter) {
    m_vEmitters.push_back(std::move(pEmitter));
    return static_cast<int>(m_vEmitters.size()) - 1;
  }

  virtual void Update(float fDt) {
    m_iQuadCount = 0;
    StepEmitters(fDt);
    int iLastTouched = 0;
    const int iSize = GetSize();
    for (int i = 0; i < iSize; ++i) {
      tItem& item = m_vItems[i];
      if (item.m_fLife > 0.0f) {
        Age(item, fDt);
        if (BuildQuad(item, &m_vVertices[static_cast<size_t>(m_iQuadCount) * kQuadVertices])) ++m_iQuadCount;
      } else if (m_iQueued > 0) {
        SpawnNext(item);
      } else if (i >= m_iScanBound) {
        break;
      } else {
        continue;
      }
      iLastTouched = i;
    }
    m_iScanBound = iLastTouched;
  }

  // Deletes every emitter and kills every particle.
  void Clear() {
    m_vEmitters.clear();
    for (tItem& item : m_vItems) item.m_fLife = 0.0f;
    m_iScanBound = 0;
    m_iQuadCount = 0;
  }

  int GetSize() const { return static_cast<int>(m_vItems.size()); }
  int GetQuadCount() const override { return m_iQuadCount; }
  const tParticleVertex* GetVertices() const override { return m_vVertices.data(); }
  int GetScanBound() const { return m_iScanBound; }
  // A particle lives below the scan bound or in the first slot (whose index is also a bound of 0).
  bool HasLiveParticles() const {
    return m_iScanBound > 0 || (!m_vItems.empty() && m_vItems[0].m_fLife > 0.0f);
  }
  int GetEmitterCount() const { return static_cast<int>(m_vEmitters.size()); }
  tEmitter* GetEmitter(int i) const { return m_vEmitters[i].get(); }
  const tItem& GetParticle(int i) const { return m_vItems[i]; }
  // Particles alive now.
  int CountAlive() const {
    int iAlive = 0;
    for (const tItem& item : m_vItems) iAlive += item.m_fLife > 0.0f;
    return iAlive;
  }

 protected:
  // Advances a live particle by fDt; one that dies in this step is left with an empty shape.
  virtual void Age(tItem& item, float fDt) = 0;
  // Writes the item's quad; false when it would not be seen, which leaves its place to the next one.
  virtual bool BuildQuad(const tItem& item, tParticleVertex* pQuad) const = 0;
  // Called before an emitter is deleted.
  virtual void OnEmitterRemoved(const tEmitter* /*pEmitter*/) {}
  tItem& MutableParticle(int i) { return m_vItems[i]; }

 private:
  // Removes the finished emitters and queues, in list order, those with particles due.
  void StepEmitters(float fDt) {
    m_iQueued = 0;
    m_iCursor = 0;
    for (auto it = m_vEmitters.begin(); it != m_vEmitters.end();) {
      if ((*it)->IsRemovable()) {
        OnEmitterRemoved(it->get());
        it = m_vEmitters.erase(it);
        continue;
      }
      (*it)->StepEmission(fDt);
      m_iQueued += (*it)->m_iPending > 0;
      ++it;
    }
  }

  // The queued emitters take turns, one particle each.
  void SpawnNext(tItem& item) {
    const int iEmitters = GetEmitterCount();
    while (m_vEmitters[m_iCursor]->m_iPending <= 0) m_iCursor = (m_iCursor + 1) % iEmitters;
    tEmitter& emitter = *m_vEmitters[m_iCursor];
    emitter.Spawn(item);
    if (emitter.m_iPending <= 0) --m_iQueued;
    m_iCursor = (m_iCursor + 1) % iEmitters;
  }

  std::vector<tItem> m_vItems;
  std::vector<tParticleVertex> m_vVertices;
  std::vector<std::unique_ptr<tEmitter>> m_vEmitters;
  int m_iQuadCount = 0;  // particles that produced a quad at the last update
  int m_iScanBound = 0;  // the last index touched at the last update
  int m_iQueued = 0;     // emitters with particles still due in this update
  int m_iCursor = 0;     // the emitter whose turn it is to spawn
};
