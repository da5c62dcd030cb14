#include "tools/soundgen/CrewEffects.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

// A siren tone of the pitch: a square-ish wave softened by its odd overtones.
double Siren(double fPhase) {
  return std::sin(fPhase) + 0.3 * std::sin(3.0 * fPhase) + 0.12 * std::sin(5.0 * fPhase);
}

// Fades in over the first and out over the last few hundredths of a second.
double Edges(double t, double fSeconds, double fEdge) {
  return std::clamp(std::min(t, fSeconds - t) / fEdge, 0.0, 1.0);
}

// The fire engine leaving: one siren whoop rising and falling, or the two-tone call.
template <int kTwoTone>
std::vector<float> MakeFireSiren() {
  constexpr double kSeconds = 1.1;
  double fPhase = 0.0;
  return Synthesise(kSeconds, 0.55, [&](double t) {
    double fHz = 0.0;
    if (kTwoTone != 0) {
      fHz = static_cast<int>(t / 0.275) % 2 == 0 ? 960.0 : 720.0;
    } else {
      fHz = 620.0 + 520.0 * std::sin(kPi * std::min(1.0, t / kSeconds));
    }
    fPhase += 2.0 * kPi * fHz / kEffectRate;
    return Siren(fPhase) * Edges(t, kSeconds, 0.04);
  });
}

// Foam out of the hose: a hiss that swells and holds, with the gurgle of the water in it.
std::vector<float> MakeFoam() {
  constexpr double kSeconds = 1.8;
  cNoise noise(40), gurgle(41);
  cBand hiss;
  cLowPass low;
  return Synthesise(kSeconds, 0.5, [&](double t) {
    const double fSwell = std::min(1.0, t / 0.25) * Edges(t, kSeconds, 0.3);
    const double fBubble = low.Filter(gurgle.Next(), 40.0) * std::sin(2.0 * kPi * 180.0 * t);
    return (hiss.Filter(noise.Next(), 1800.0, 9000.0) * 2.2 + fBubble * 6.0) * fSwell;
  });
}

// The ambulance leaving: a soft high-low chime, the second one a fourth lower.
template <int kLower>
std::vector<float> MakeMedicChime() {
  constexpr double kSeconds = 0.9;
  const double fBase = kLower != 0 ? 660.0 : 880.0;
  return Synthesise(kSeconds, 0.5, [&](double t) {
    const double fHz = t < 0.3 ? fBase : (t < 0.6 ? fBase * 0.75 : fBase);
    const double fLocal = std::fmod(t, 0.3);
    const double fArg = 2.0 * kPi * fHz * t;
    return (std::sin(fArg) + 0.25 * std::sin(2.0 * fArg)) * std::exp(-fLocal / 0.18) *
           std::min(1.0, fLocal / 0.004);
  });
}

// The police whistle: a shrill tone trilled by the pea, two blasts.
std::vector<float> MakeWhistle() {
  constexpr double kSeconds = 0.8;
  cNoise noise(42);
  cBand breath;
  return Synthesise(kSeconds, 0.5, [&](double t) {
    const bool bBlast = t < 0.3 || (t > 0.4 && t < 0.75);
    if (!bBlast) return 0.0;
    const double fTrill = 1.0 + 0.05 * std::sin(2.0 * kPi * 28.0 * t);
    const double fLocal = t < 0.3 ? t : t - 0.4;
    const double fLength = t < 0.3 ? 0.3 : 0.35;
    return (std::sin(2.0 * kPi * 2800.0 * fTrill * t) + 0.3 * breath.Filter(noise.Next(), 2000.0, 6000.0)) *
           Edges(fLocal, fLength, 0.01);
  });
}

// A scuffle: four dull blows, one after another, with a grunt of noise on each.
std::vector<float> MakeScuffle() {
  constexpr double kSeconds = 0.9;
  cNoise noise(43);
  cLowPass body;
  cBand cloth;
  return Synthesise(kSeconds, 0.7, [&](double t) {
    const double w = noise.Next();
    double fSum = 0.0;
    for (int i = 0; i < 4; ++i) {
      const double fLocal = t - 0.05 - 0.2 * i;
      if (fLocal < 0.0) continue;
      fSum += body.Filter(w, 300.0) * 5.0 * std::min(1.0, fLocal / 0.002) * std::exp(-fLocal / 0.04) +
              cloth.Filter(w, 800.0, 4000.0) * 0.6 * std::exp(-fLocal / 0.06);
    }
    return fSum;
  });
}

}  // namespace

const std::vector<tEffect>& GetCrewEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"firefighter_out0", &MakeFireSiren<0>},
      {"firefighter_out1", &MakeFireSiren<1>},
      {"firefighter_stew", &MakeFoam},
      {"medic_out0", &MakeMedicChime<0>},
      {"medic_out1", &MakeMedicChime<1>},
      {"cop_out0", &MakeWhistle},
      {"cop_fight", &MakeScuffle},
  };
  return s_vEffects;
}

}  // namespace soundgen
