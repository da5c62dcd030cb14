#pragma once
// A key-framed path over `vec2`: points at ascending key parameters, evaluated by linear interpolation.
// Walkers key their path by the cumulative length, so the parameter is the distance walked.
#include <vector>

#include "game/scene/Vec2.h"

class curve {
 public:
  curve() = default;
  curve(const curve&) = default;
  curve& operator=(const curve&) = default;
  virtual ~curve() = default;

  // Inserts the point at the sorted position of t and returns its index.
  virtual int AddKey(vec2 point, float t);
  virtual void RemoveKey(int iIndex);
  virtual void Clear();

  // Before the first key the first point, after the last key the last point; an empty curve gives (0, 0).
  virtual vec2 Evaluate(float t) const;
  // The vector of the segment holding t (not normalised); (0, 0) with fewer than two points.
  virtual vec2 GetDirection(float t) const;
  virtual vec2 GetSecondDerivative(float t) const;
  virtual bool IsPastEnd(float t) const;

  // The index of the first key not less than t, or the key count when t is above every key.
  int FindSegment(float t) const;

  int GetCount() const { return static_cast<int>(m_vKeys.size()); }
  const std::vector<float>& GetKeys() const { return m_vKeys; }
  const std::vector<vec2>& GetPoints() const { return m_vPoints; }
  // The segment of the last search; a hint that makes forward walks cheap, never changes a result.
  int GetCachedSegment() const { return m_iCachedSegment; }

 protected:
  std::vector<float> m_vKeys;   // ascending key parameters
  std::vector<vec2> m_vPoints;  // one point per key

 private:
  int FindSegmentNearCache(float t) const;

  mutable int m_iCachedSegment = -1;
};

// Rebuilds the path through the points, each keyed by the length walked from the first; answers the
// whole length.
float SetPathByLength(curve& path, const std::vector<vec2>& vPoints);
