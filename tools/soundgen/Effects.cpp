#include "tools/soundgen/Effects.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/AmbientEffects.h"
#include "tools/soundgen/CrewEffects.h"
#include "tools/soundgen/HazardEffects.h"
#include "tools/soundgen/MapEffects.h"
#include "tools/soundgen/ObjectEffects.h"
#include "tools/soundgen/SignalEffects.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/TransportEffects.h"
#include "tools/soundgen/VehicleEffects.h"

namespace soundgen {
namespace {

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
  static const std::vector<tEffect> s_vEffects = [] {
    std::vector<tEffect> v = {
        {"lighting", &MakeThunder},         {"click", &MakeClick},
        {"mouse_in", &MakeMouseIn},         {"typing", &MakeTyping},
        {"achieve_done", &MakeAchievement},
    };
    // A file's stream serial is its place in this order: effects added later come last, so that the
    // files before them keep their bytes.
    for (const std::vector<tEffect>* pMore :
         {&GetObjectEffects(), &GetAmbientEffects(), &GetSignalEffects(), &GetMapEffects(),
          &GetRocketEffects(), &GetJoyEffects(), &GetCrewEffects(), &GetVehicleEffects(),
          &GetTransportEffects(), &GetHazardEffects(), &GetTutorialEffects()})
      v.insert(v.end(), pMore->begin(), pMore->end());
    return v;
  }();
  return s_vEffects;
}

}  // namespace soundgen
