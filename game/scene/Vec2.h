/*
 * Gives 2-D points and offsets component-wise float arithmetic, comparison and length. The
 * compound operators go through the binary ones, so both forms give the same result.
 */
#pragma once
// The 2-D vector of scene coordinates (y points up), copied by value everywhere.
#include <cmath>

struct vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr vec2 operator+(vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr vec2 operator-(vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr vec2 operator-() const { return {-x, -y}; }
  constexpr vec2 operator*(float f) const { return {x * f, y * f}; }
  // The divisor must not be 0, which would give infinite or NaN coordinates; test a length before
  // dividing by it.
  constexpr vec2 operator/(float f) const { return {x / f, y / f}; }
  constexpr vec2& operator+=(vec2 v) { return *this = *this + v; }
  constexpr vec2& operator-=(vec2 v) { return *this = *this - v; }
  constexpr vec2& operator*=(float f) { return *this = *this * f; }
  constexpr vec2& operator/=(float f) { return *this = *this / f; }
  // Exact on both floats, without tolerance; a NaN coordinate makes a vector unequal even to
  // itself.
  constexpr bool operator==(const vec2&) const = default;

  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
};

constexpr vec2 operator*(float f, vec2 v) { return v * f; }

// Neither coordinate is "nan" or infinite.
inline bool IsFinite(vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
