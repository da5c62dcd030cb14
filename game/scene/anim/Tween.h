#pragma once
// Value animators: move a value from its start toward a target at a fixed speed, one step at a time.
// `tween` animates a float, `tweenInt` an integer (the running value truncated toward zero).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

inline constexpr float kTweenSnapDuration = 1e-4f;  // seconds; shorter runs jump to the target at once
inline constexpr float kTweenDefaultSpeed = 1.0f;   // units per second, also used in place of a speed of 0

template <typename T>
class tTween {
 public:
  enum tStepResult { kIdle = 0, kRunning = 1, kReached = 2 };

  // Jumps to the value and stays idle; the speed is kept.
  void Reset(T value) {
    m_From = m_Target = m_Current = value;
    m_fElapsed = m_fDuration = 0.0f;
  }

  // Starts a run from the current value.
  void SetTarget(T value) {
    m_From = m_Current;
    m_Target = value;
    Start();
  }

  void SetSpeed(float fSpeed) {
    m_fSpeed = fSpeed == 0.0f ? kTweenDefaultSpeed : fSpeed;
    m_From = m_Current;
    Start();
  }

  // Replays the run from its start value.
  void Restart() {
    m_Current = m_From;
    Start();
  }

  int Step(float fDt) {
    if (m_fElapsed == m_fDuration) return kIdle;
    m_fElapsed += fDt;
    if (!(m_fElapsed < m_fDuration)) {  // also ends a run that a bad dt made NaN
      m_Current = m_Target;
      m_fElapsed = m_fDuration;
      return kReached;
    }
    m_Current = Blend(m_fElapsed / m_fDuration);
    return kRunning;
  }

  T GetFrom() const { return m_From; }
  T GetTarget() const { return m_Target; }
  T GetCurrent() const { return m_Current; }
  float GetSpeed() const { return m_fSpeed; }
  float GetElapsed() const { return m_fElapsed; }
  float GetDuration() const { return m_fDuration; }
  bool IsIdle() const { return m_fElapsed == m_fDuration; }

 private:
  static constexpr bool kIsInt = std::is_integral_v<T>;
  using tDiff = std::conditional_t<kIsInt, std::int64_t, float>;  // wide enough for any integer distance

  tDiff Distance() const { return static_cast<tDiff>(m_Target) - static_cast<tDiff>(m_From); }

  void Start() {
    m_fElapsed = 0.0f;
    m_fDuration = static_cast<float>(std::abs(Distance())) / m_fSpeed;
    if (!(m_fDuration >= kTweenSnapDuration)) {  // also snaps a NaN or negative duration
      m_fDuration = 0.0f;
      m_Current = m_Target;
    }
  }

  T Blend(float fFraction) const {
    const float fValue = static_cast<float>(Distance()) * fFraction + static_cast<float>(m_From);
    if constexpr (kIsInt) {
      // Kept within the run before and after the truncation, so a bad dt or rounding near the integer
      // limits cannot overflow the conversion.
      const T iLo = std::min(m_From, m_Target);
      const T iHi = std::max(m_From, m_Target);
      const float fClamped = std::clamp(fValue, static_cast<float>(iLo), static_cast<float>(iHi));
      return static_cast<T>(std::clamp<std::int64_t>(static_cast<std::int64_t>(fClamped), iLo, iHi));
    } else {
      return fValue;
    }
  }

  T m_From{};
  T m_Target{};
  T m_Current{};
  float m_fSpeed = kTweenDefaultSpeed;  // units per second, never 0
  float m_fElapsed = 0.0f;              // seconds run so far
  float m_fDuration = 0.0f;             // seconds the run takes; equal to elapsed while idle
};

using tween = tTween<float>;
using tweenInt = tTween<std::int32_t>;
