#pragma once
// A point moving in a straight line at a fixed speed: the raiders' dodging run (two coordinates) and
// the level's night tint (three colour channels) share it.
#include <array>
#include <cmath>

#include "engine/util/MathConstants.h"
#include "game/scene/Vec2.h"

inline constexpr float kMoveLineSnap = 1e-4f;  // seconds; a shorter move reaches its end at once

template <int N>
class tMoveLine {
 public:
  using tPoint = std::array<float, N>;
  enum tStep : int { kIdle = 0, kMoving = 1, kArrived = 2 };

  explicit tMoveLine(float fSpeed = 1.0f) : m_fSpeed(fSpeed) {}

  // Stands at the point: nothing to move.
  void SetStart(const tPoint& point) {
    m_From = m_To = m_Current = point;
    m_fElapsed = m_fDuration = 0.0f;
  }
  // From where it is now toward the point, taking distance / speed seconds.
  void SetTarget(const tPoint& point) {
    m_From = m_Current;
    m_To = point;
    m_fElapsed = 0.0f;
    float fSquare = 0.0f;
    for (int i = 0; i < N; ++i) fSquare += (m_To[i] - m_From[i]) * (m_To[i] - m_From[i]);
    m_fDuration = std::sqrt(fSquare) / m_fSpeed;
    if (!(m_fDuration >= kMoveLineSnap)) {
      m_fDuration = 0.0f;
      m_Current = m_To;
    }
  }
  int Step(float fDt) {
    if (m_fElapsed == m_fDuration) return kIdle;
    m_fElapsed += fDt;
    if (!(m_fElapsed < m_fDuration)) {
      m_fElapsed = m_fDuration;
      m_Current = m_To;
      return kArrived;
    }
    const float fShare = m_fElapsed / m_fDuration;
    for (int i = 0; i < N; ++i) m_Current[i] = m_From[i] + (m_To[i] - m_From[i]) * fShare;
    return kMoving;
  }

  void SetSpeed(float fSpeed) { m_fSpeed = fSpeed; }
  float GetSpeed() const { return m_fSpeed; }
  const tPoint& GetFrom() const { return m_From; }
  const tPoint& GetTo() const { return m_To; }
  const tPoint& GetCurrent() const { return m_Current; }
  float GetElapsed() const { return m_fElapsed; }
  float GetDuration() const { return m_fDuration; }
  bool IsIdle() const { return m_fElapsed == m_fDuration; }

 private:
  tPoint m_From{};
  tPoint m_To{};
  tPoint m_Current{};
  float m_fSpeed;  // units per second
  float m_fElapsed = 0.0f;
  float m_fDuration = 0.0f;
};

// The raiders' mover in scene points.
class cMoveLine : public tMoveLine<2> {
 public:
  using tMoveLine<2>::tMoveLine;
  void SetStart(vec2 point) { tMoveLine<2>::SetStart({point.x, point.y}); }
  void SetTarget(vec2 point) { tMoveLine<2>::SetTarget({point.x, point.y}); }
  vec2 GetPoint() const { return {GetCurrent()[0], GetCurrent()[1]}; }
  // The unit vector from the start to the end; (0, 0) for a move shorter than the float's epsilon.
  vec2 GetHeading() const {
    const vec2 along{GetTo()[0] - GetFrom()[0], GetTo()[1] - GetFrom()[1]};
    const float fLength = along.Length();
    return fLength < qel::kFloatEpsilon ? vec2{} : along / fLength;
  }
};

// The night tint's mover over red, green and blue.
using cMoveLine3 = tMoveLine<3>;
