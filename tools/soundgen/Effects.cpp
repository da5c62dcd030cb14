#include "tools/soundgen/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kSeed = 20261221;  // fixed noise seed: the tool reproduces its files exactly

// Uniform noise in -1..1 from the standard's fully specified engine (no distribution, whose
// results the library may choose).
class cNoise {
 public:
  explicit cNoise(uint32_t iSalt) : m_Engine(kSeed + iSalt) {}
  double Next() { return static_cast<double>(m_Engine() >> 8) / 8388608.0 - 1.0; }

 private:
  std::mt19937 m_Engine;
};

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

// A thunder clap: a bright crack of noise whose low-pass closes quickly, then a low rumble that
// swells a few times while it dies away.
std::vector<float> MakeThunder() {
  constexpr double kSeconds = 2.2;       // length of the clap
  constexpr double kCrackDecay = 0.08;   // seconds for the crack to fall to 1/e
  constexpr double kRumbleDecay = 0.55;  // seconds for the rumble to fall to 1/e
  constexpr double kSwellHz = 3.1;       // rate of the rumble's swells
  constexpr double kPeak = 0.85;         // loudest sample, full scale 1
  cNoise noise(1);
  cLowPass crack, rumble, rumbleSmooth;
  return Synthesise(kSeconds, kPeak, [&](double fTime) {
    const double fWhite = noise.Next();
    const double fCrack =
        crack.Filter(fWhite, 200.0 + 5000.0 * std::exp(-fTime / 0.05)) * std::exp(-fTime / kCrackDecay);
    const double fSwell = 0.6 + 0.4 * std::sin(2.0 * kPi * kSwellHz * fTime + 1.3 * std::sin(fTime * 5.0));
    const double fRumble = rumbleSmooth.Filter(rumble.Filter(fWhite, 140.0), 90.0) * 14.0 * fSwell *
                           std::exp(-fTime / kRumbleDecay) * std::min(1.0, fTime / 0.06);
    const double fAttack = std::min(1.0, fTime / 0.004);
    const double fFadeOut = std::min(1.0, (kSeconds - fTime) / 0.3);
    return fAttack * fFadeOut * (fCrack + fRumble);
  });
}

// A soft tick: a short, quickly damped tone under a touch of muffled noise.
std::vector<float> MakeClick() {
  constexpr double kSeconds = 0.04;   // length of the tick
  constexpr double kToneHz = 1800.0;  // pitch of its tone
  constexpr double kDecay = 0.005;    // seconds to fall to 1/e
  constexpr double kPeak = 0.45;      // loudest sample, full scale 1
  cNoise noise(2);
  cLowPass muffle;
  return Synthesise(kSeconds, kPeak, [&](double fTime) {
    const double fTone = std::sin(2.0 * kPi * kToneHz * fTime) + 0.6 * muffle.Filter(noise.Next(), 3000.0);
    return fTone * std::exp(-fTime / kDecay) * std::min(1.0, fTime / 0.0005);
  });
}

// A very short, quiet blip: a rising tone under a smooth bell-shaped envelope.
std::vector<float> MakeMouseIn() {
  constexpr double kSeconds = 0.035;   // length of the blip
  constexpr double kStartHz = 1100.0;  // pitch at the start
  constexpr double kRiseHz = 500.0;    // pitch gained over the blip
  constexpr double kPeak = 0.18;       // loudest sample, full scale 1
  double fPhase = 0.0;
  return Synthesise(kSeconds, kPeak, [&](double fTime) {
    const double fPart = fTime / kSeconds;
    fPhase += 2.0 * kPi * (kStartHz + kRiseHz * fPart) / kEffectRate;
    return std::sin(fPhase) * 0.5 * (1.0 - std::cos(2.0 * kPi * fPart));
  });
}

// A key's tap: a tiny burst of bright noise, the part above its muffled body.
std::vector<float> MakeTyping() {
  constexpr double kSeconds = 0.025;  // length of the tap
  constexpr double kDecay = 0.003;    // seconds to fall to 1/e
  constexpr double kPeak = 0.3;       // loudest sample, full scale 1
  cNoise noise(3);
  cLowPass body;
  return Synthesise(kSeconds, kPeak, [&](double fTime) {
    const double fWhite = noise.Next();
    return (fWhite - body.Filter(fWhite, 1500.0)) * std::exp(-fTime / kDecay);
  });
}

// A bright two-note chime, the second note a fourth above the first.
std::vector<float> MakeAchievement() {
  constexpr double kSeconds = 0.9;    // length of the chime
  constexpr double kSecondAt = 0.14;  // seconds until the second note
  constexpr double kDecay = 0.22;     // seconds for a note to fall to 1/e
  constexpr double kPeak = 0.5;       // loudest sample, full scale 1
  const double aNotesHz[] = {659.26, 880.0};
  const double aStarts[] = {0.0, kSecondAt};
  return Synthesise(kSeconds, kPeak, [&](double fTime) {
    double fSum = 0.0;
    for (int n = 0; n < 2; ++n) {
      const double fLocal = fTime - aStarts[n];
      if (fLocal < 0.0) continue;
      const double fArg = 2.0 * kPi * aNotesHz[n] * fLocal;
      fSum += (std::sin(fArg) + 0.3 * std::sin(2.0 * fArg) + 0.1 * std::sin(3.0 * fArg)) *
              std::exp(-fLocal / kDecay) * std::min(1.0, fLocal / 0.003);
    }
    return fSum * std::min(1.0, (kSeconds - fTime) / 0.1);
  });
}

}  // namespace

const std::vector<tEffect>& GetEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"lighting", &MakeThunder},         {"click", &MakeClick},
      {"mouse_in", &MakeMouseIn},         {"typing", &MakeTyping},
      {"achieve_done", &MakeAchievement},
  };
  return s_vEffects;
}

}  // namespace soundgen
