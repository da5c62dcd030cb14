#include "tools/soundgen/MapEffects.h"

#include <cmath>

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

// A rising three-note arpeggio, soft and bright: a level point opens on the map.
std::vector<float> MakePointOpen() {
  constexpr double kSeconds = 0.7;
  constexpr double kStep = 0.09;   // seconds between the notes
  constexpr double kDecay = 0.18;  // seconds for a note to fall to 1/e
  const double aNotesHz[] = {523.25, 659.26, 783.99};
  return Synthesise(kSeconds, 0.4, [&](double t) {
    double fSum = 0.0;
    for (int n = 0; n < 3; ++n) {
      const double fLocal = t - n * kStep;
      if (fLocal < 0.0) continue;
      const double fArg = 2.0 * kPi * aNotesHz[n] * fLocal;
      fSum += (std::sin(fArg) + 0.25 * std::sin(2.0 * fArg)) * std::exp(-fLocal / kDecay) *
              std::min(1.0, fLocal / 0.004);
    }
    return fSum * std::min(1.0, (kSeconds - t) / 0.08);
  });
}

// Coins tumbling in: a quick run of high metallic pings, each a little higher.
std::vector<float> MakeIncome() {
  constexpr double kSeconds = 0.6;
  constexpr double kStep = 0.07;  // seconds between the pings
  constexpr int kPings = 5;
  return Synthesise(kSeconds, 0.4, [&](double t) {
    double fSum = 0.0;
    for (int n = 0; n < kPings; ++n) {
      const double fLocal = t - n * kStep;
      if (fLocal < 0.0) continue;
      const double fHz = 1568.0 * std::pow(1.06, n);
      const double fArg = 2.0 * kPi * fHz * fLocal;
      fSum += (std::sin(fArg) + 0.5 * std::sin(2.76 * fArg)) * std::exp(-fLocal / 0.06);
    }
    return fSum * std::min(1.0, (kSeconds - t) / 0.05);
  });
}

// A short happy "hey!": a voiced vowel gliding up, its buzz shaped by two formants.
std::vector<float> MakeJoy() {
  constexpr double kSeconds = 0.45;
  cLowPass formant, body;
  double fPhase = 0.0;
  return Synthesise(kSeconds, 0.45, [&](double t) {
    const double fPart = t / kSeconds;
    fPhase += 2.0 * kPi * (220.0 + 120.0 * fPart) / kEffectRate;
    const double fBuzz = std::fmod(fPhase / (2.0 * kPi), 1.0) * 2.0 - 1.0;  // a saw: rich in overtones
    const double fVoice = formant.Filter(fBuzz, 1800.0) - 0.6 * body.Filter(fBuzz, 500.0);
    return fVoice * std::sin(kPi * fPart) * std::min(1.0, t / 0.02);
  });
}

}  // namespace

const std::vector<tEffect>& GetMapEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"map_point_open", &MakePointOpen},
      {"res_income", &MakeIncome},
      {"man_joy0", &MakeJoy},
  };
  return s_vEffects;
}

}  // namespace soundgen
