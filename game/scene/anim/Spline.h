#pragma once
// Smooth curves through the keys of a `curve`. `curve_Spline` holds what every spline shares: how the
// curve goes on beyond its first and last key; `curve_CatmullRomSpline` is the uniform Catmull-Rom basis.
#include "game/scene/anim/Curve.h"

class curve_Spline : public curve {
 public:
  enum tEndMode {
    kEndExtrapolate = 0,  // beyond the ends the curve follows the straight extension of the end segment
    kEndClamp = 1,        // the parameter is clamped to the key range
    kEndClosed = 2,       // the last point joins the first one after the loop span, and the loop repeats
  };

  vec2 Evaluate(float t) const override = 0;
  vec2 GetDirection(float t) const override = 0;
  vec2 GetSecondDerivative(float t) const override = 0;
  // Never true for a closed loop.
  bool IsPastEnd(float t) const override;

  virtual void SetEndMode(int iMode) { m_iEndMode = iMode; }
  virtual int GetEndMode() const { return m_iEndMode; }
  virtual void SetLoopSpan(float fSpan) { m_fLoopSpan = fSpan; }
  // The loop span of a closed loop; 0 in the other end modes.
  virtual float GetLoopSpan() const { return m_iEndMode == kEndClosed ? m_fLoopSpan : 0.0f; }

 protected:
  // The segment that holds a parameter: it runs from KeyAt(i - 1) to KeyAt(i), and u is the parameter's
  // place in it (0 at its start, 1 at its end); fStep is its length in parameter units.
  struct tSegment {
    int i = 0;
    float u = 0.0f;
    float fStep = 0.0f;
  };

  // Needs at least two points. Clamps the parameter in end mode 1 and wraps it into the loop in mode 2.
  tSegment FindSpan(float t) const;
  // Points and keys at any index: the keys and points themselves, extended beyond both ends in a straight
  // line, or repeated around a closed loop.
  vec2 PointAt(int j) const;
  float KeyAt(int j) const;

 private:
  float LoopPeriod() const;

  int m_iEndMode = kEndExtrapolate;
  float m_fLoopSpan = 0.0f;  // closed loop: parameter distance from the last key back to the first point
};

class curve_CatmullRomSpline : public curve_Spline {
 public:
  // A single point gives that point, and derivatives of (0, 0); an empty curve gives (0, 0) throughout.
  vec2 Evaluate(float t) const override;
  vec2 GetDirection(float t) const override;
  vec2 GetSecondDerivative(float t) const override;

 private:
  // The four points around segment i weighted and summed.
  vec2 Blend(int i, float w0, float w1, float w2, float w3) const;
};
