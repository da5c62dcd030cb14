/*
 * Keeps keys and points in two parallel lists sorted by key, and answers queries by finding the
 * segment first and blending its two ends. The search tries the last segment before a binary
 * search; it stores its answer even from const methods, so concurrent reads of one curve need a
 * lock.
 */
#include "game/scene/anim/Curve.h"

#include <algorithm>

#include "engine/util/Log.h"

int curve::AddKey(vec2 point, float t) {
  // A key equal to an existing one goes in before it.
  const int iIndex = FindSegment(t);
  m_vKeys.insert(m_vKeys.begin() + iIndex, t);
  m_vPoints.insert(m_vPoints.begin() + iIndex, point);
  return iIndex;
}

void curve::RemoveKey(int iIndex) {
  if (iIndex < 0 || iIndex >= GetCount()) {
    qel::LogWarning("curve", "RemoveKey: no key %i in a curve of %i keys", iIndex, GetCount());
    return;
  }
  // The cached segment may now be stale, which is harmless: it is checked against the keys before
  // use.
  m_vKeys.erase(m_vKeys.begin() + iIndex);
  m_vPoints.erase(m_vPoints.begin() + iIndex);
}

void curve::Clear() {
  m_vKeys.clear();
  m_vPoints.clear();
  m_iCachedSegment = -1;
}

// The usual caller walks forward in small steps: the answer is then the cached segment or the next one.
int curve::FindSegmentNearCache(float t) const {
  const int n = GetCount();
  const int c = m_iCachedSegment;
  if (c < 0 || c > n) return -1;
  if (c == 0) return t <= m_vKeys[0] ? 0 : -1;
  if (c == n) return t > m_vKeys[n - 1] ? n : -1;
  if (m_vKeys[c - 1] < t && t <= m_vKeys[c]) return c;
  // With keys 0, 10, 20 and cached segment 1, t = 12 moves on to segment 2.
  if (t > m_vKeys[c] && (c + 1 == n || t <= m_vKeys[c + 1])) return m_iCachedSegment = c + 1;
  return -1;
}

int curve::FindSegment(float t) const {
  if (m_vKeys.empty()) return 0;
  const int iNear = FindSegmentNearCache(t);
  if (iNear >= 0) return iNear;
  m_iCachedSegment = static_cast<int>(std::lower_bound(m_vKeys.begin(), m_vKeys.end(), t) - m_vKeys.begin());
  return m_iCachedSegment;
}

vec2 curve::Evaluate(float t) const {
  if (m_vPoints.empty()) return {};
  const int i = FindSegment(t);
  if (i >= GetCount()) return m_vPoints.back();
  if (i == 0) return m_vPoints.front();
  // Here key i - 1 is strictly below t and key i is not, so the divisor is above 0 even with
  // duplicate keys. Keys 0 and 10 with t = 4 give u = 0.4.
  const float u = (t - m_vKeys[i - 1]) / (m_vKeys[i] - m_vKeys[i - 1]);
  return m_vPoints[i - 1] * (1.0f - u) + m_vPoints[i] * u;
}

vec2 curve::GetDirection(float t) const {
  if (GetCount() < 2) return {};
  // Outside the keys the nearest end segment gives the direction.
  const int i = std::clamp(FindSegment(t), 1, GetCount() - 1);
  return m_vPoints[i] - m_vPoints[i - 1];
}

vec2 curve::GetSecondDerivative(float) const { return {}; }

bool curve::IsPastEnd(float t) const { return m_vKeys.empty() || t >= m_vKeys.back(); }

float SetPathByLength(curve& path, const std::vector<vec2>& vPoints) {
  path.Clear();
  float fLength = 0.0f;
  for (size_t i = 0; i < vPoints.size(); ++i) {
    // Points (0, 0), (3, 4), (3, 10) get the keys 0, 5, 11, and 11 is returned.
    if (i > 0) fLength += (vPoints[i] - vPoints[i - 1]).Length();
    path.AddKey(vPoints[i], fLength);
  }
  return fLength;
}
