#pragma once
// The building blocks of the synthesised effects: seeded noise, a one-pole filter and the clip maker.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "tools/soundgen/Effects.h"

namespace soundgen {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr uint32_t kSeed = 20261221;  // fixed noise seed: the tool reproduces its files exactly

// Uniform noise in -1..1 from the standard's fully specified engine (no distribution, whose
// results the library may choose).
class cNoise {
 public:
  explicit cNoise(uint32_t iSalt) : m_Engine(kSeed + iSalt) {}
  double Next() { return static_cast<double>(m_Engine() >> 8) / 8388608.0 - 1.0; }

 private:
  std::mt19937 m_Engine;
};

// Rises over the attack and dies away to 1/e every decay seconds.
inline double Strike(double fTime, double fAttack, double fDecay) {
  if (fTime < 0.0) return 0.0;
  return std::min(1.0, fTime / fAttack) * std::exp(-fTime / fDecay);
}

// A damped sine: the ring of a struck body.
inline double Ring(double fTime, double fHz, double fDecay) {
  return fTime < 0.0 ? 0.0 : std::sin(2.0 * kPi * fHz * fTime) * std::exp(-fTime / fDecay);
}

// One-pole low-pass: each call moves the output a fraction of the way to the input.
class cLowPass {
 public:
  double Filter(double fIn, double fCutoffHz) {
    const double fAlpha = 1.0 - std::exp(-2.0 * kPi * fCutoffHz / kEffectRate);
    m_fState += fAlpha * (fIn - m_fState);
    return m_fState;
  }

 private:
  double m_fState = 0.0;
};

// Noise between two corner frequencies: the difference of two low-passes.
class cBand {
 public:
  double Filter(double fIn, double fLowHz, double fHighHz) {
    return m_High.Filter(fIn, fHighHz) - m_Low.Filter(fIn, fLowHz);
  }

 private:
  cLowPass m_Low, m_High;
};

// The clip of the given length: each frame's sample from its time in seconds, taken in order (so
// that filters and noise may keep state), scaled so that the loudest sample has the wanted peak.
template <typename tSample>
std::vector<float> Synthesise(double fSeconds, double fPeak, tSample sample) {
  std::vector<double> vSamples(static_cast<size_t>(fSeconds * kEffectRate));
  double fMax = 0.0;
  for (size_t i = 0; i < vSamples.size(); ++i) {
    vSamples[i] = sample(static_cast<double>(i) / kEffectRate);
    fMax = std::max(fMax, std::abs(vSamples[i]));
  }
  std::vector<float> vOut(vSamples.size());
  for (size_t i = 0; i < vSamples.size(); ++i)
    vOut[i] = static_cast<float>(fMax > 0.0 ? vSamples[i] * fPeak / fMax : 0.0);
  return vOut;
}

// The clip made into a seamless loop fFadeSeconds shorter: its last fFadeSeconds are faded into its
// start (at equal power, as for noise), so that its end runs on into its start unchanged.
inline std::vector<float> LoopSeamlessly(const std::vector<float>& vClip, double fFadeSeconds) {
  const size_t uFade = std::min(vClip.size() / 2, static_cast<size_t>(fFadeSeconds * kEffectRate));
  std::vector<float> vLoop(vClip.begin(), vClip.end() - static_cast<std::ptrdiff_t>(uFade));
  for (size_t i = 0; i < uFade; ++i) {
    const double fAngle = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(uFade);
    vLoop[i] = static_cast<float>(vClip[i] * std::sin(fAngle) + vClip[vLoop.size() + i] * std::cos(fAngle));
  }
  return vLoop;
}

}  // namespace soundgen
