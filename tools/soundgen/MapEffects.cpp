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

}  // namespace

const std::vector<tEffect>& GetMapEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"map_point_open", &MakePointOpen},
  };
  return s_vEffects;
}

}  // namespace soundgen
