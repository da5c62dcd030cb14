#include "game/scene/anim/Spline.h"

#include <algorithm>
#include <cmath>

bool curve_Spline::IsPastEnd(float t) const { return GetEndMode() != kEndClosed && curve::IsPastEnd(t); }

// The parameter length of one round of a closed loop.
float curve_Spline::LoopPeriod() const { return m_vKeys.back() - m_vKeys.front() + m_fLoopSpan; }

curve_Spline::tSegment curve_Spline::FindSpan(float t) const {
  const float fFirst = m_vKeys.front();
  if (m_iEndMode == kEndClamp) t = std::clamp(t, fFirst, m_vKeys.back());
  if (m_iEndMode == kEndClosed) {
    const float fPeriod = LoopPeriod();
    if (fPeriod > 0.0f && (t < fFirst || t >= fFirst + fPeriod)) {
      t = fFirst + std::fmod(t - fFirst, fPeriod);
      if (t < fFirst) t += fPeriod;
    }
  }
  tSegment seg;
  seg.i = FindSegment(t);
  const float fStart = KeyAt(seg.i - 1);
  seg.fStep = KeyAt(seg.i) - fStart;
  // A segment of no length (duplicate keys, a closed loop without span) sits at its start.
  seg.u = seg.fStep > 0.0f ? (t - fStart) / seg.fStep : 0.0f;
  return seg;
}

namespace {

// An element of the keys or the points at any index j. Closed loops repeat the elements, each round
// shifted by the given amount (a key moves on by the loop's period, a point stays); open curves go on in
// a straight line from their end segments.
template <typename T>
T ExtendedAt(const std::vector<T>& v, int j, bool bClosed, T roundShift) {
  const int n = static_cast<int>(v.size());
  if (j >= 0 && j < n) return v[j];
  if (bClosed) {
    const int iRound = j >= 0 ? j / n : -((-j + n - 1) / n);  // floor division
    return v[j - iRound * n] + roundShift * static_cast<float>(iRound);
  }
  if (j < 0) return v[0] + (v[1] - v[0]) * static_cast<float>(j);
  return v[n - 1] + (v[n - 1] - v[n - 2]) * static_cast<float>(j - (n - 1));
}

}  // namespace

vec2 curve_Spline::PointAt(int j) const { return ExtendedAt(m_vPoints, j, m_iEndMode == kEndClosed, vec2{}); }

float curve_Spline::KeyAt(int j) const {
  const bool bClosed = m_iEndMode == kEndClosed;
  return ExtendedAt(m_vKeys, j, bClosed, bClosed ? LoopPeriod() : 0.0f);
}

vec2 curve_CatmullRomSpline::Blend(int i, float w0, float w1, float w2, float w3) const {
  return PointAt(i - 2) * w0 + PointAt(i - 1) * w1 + PointAt(i) * w2 + PointAt(i + 1) * w3;
}

vec2 curve_CatmullRomSpline::Evaluate(float t) const {
  if (GetCount() < 2) return GetCount() == 1 ? m_vPoints[0] : vec2{};
  const auto [i, u, fStep] = FindSpan(t);
  return Blend(i, ((2.0f - u) * u - 1.0f) * u * 0.5f, ((3.0f * u - 5.0f) * u * u + 2.0f) * 0.5f,
               ((4.0f - 3.0f * u) * u + 1.0f) * u * 0.5f, (u - 1.0f) * u * u * 0.5f);
}

vec2 curve_CatmullRomSpline::GetDirection(float t) const {
  if (GetCount() < 2) return {};
  const auto [i, u, fStep] = FindSpan(t);
  if (!(fStep > 0.0f)) return {};
  return Blend(i, (2.0f - 1.5f * u) * u - 0.5f, (4.5f * u - 5.0f) * u, (4.0f - 4.5f * u) * u + 0.5f,
               1.5f * u * u - u) /
         fStep;
}

vec2 curve_CatmullRomSpline::GetSecondDerivative(float t) const {
  if (GetCount() < 2) return {};
  const auto [i, u, fStep] = FindSpan(t);
  if (!(fStep > 0.0f)) return {};
  return Blend(i, 2.0f - 3.0f * u, 9.0f * u - 5.0f, 4.0f - 9.0f * u, 3.0f * u - 1.0f) / (fStep * fStep);
}
