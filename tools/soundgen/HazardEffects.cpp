#include "tools/soundgen/HazardEffects.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

double Saw(double fPhase) { return 2.0 * (fPhase - std::floor(fPhase)) - 1.0; }

// A voice: a buzzing source at a pitch that follows the contour, shaped by two formant bands and a
// breath of noise. The contour gives the pitch (Hz) and the loudness (0..1) at each time.
struct tVoice {
  unsigned m_uSeed;
  double m_fSeconds;
  double m_fFormant1, m_fFormant2;  // centres of the two vowel bands
  double m_fBreath;                 // loudness of the noise in the voice
  double m_fPeak;
};

template <typename tContour>
std::vector<float> MakeVoice(const tVoice& voice, tContour contour) {
  cNoise noise(voice.m_uSeed);
  cBand first, second;
  double fPhase = 0.0;
  return Synthesise(voice.m_fSeconds, voice.m_fPeak, [&](double t) {
    double fHz = 0.0, fLoud = 0.0;
    contour(t, fHz, fLoud);
    fPhase += fHz / kEffectRate;
    const double fSource = Saw(fPhase) + voice.m_fBreath * noise.Next();
    return (first.Filter(fSource, voice.m_fFormant1 * 0.7, voice.m_fFormant1 * 1.4) +
            0.6 * second.Filter(fSource, voice.m_fFormant2 * 0.8, voice.m_fFormant2 * 1.25)) *
           fLoud;
  });
}

// A swell that rises over the attack and falls to nothing at the end of the part.
double Swell(double fTime, double fLength, double fAttack) {
  if (fTime < 0.0 || fTime > fLength) return 0.0;
  return std::min({1.0, fTime / fAttack, (fLength - fTime) / (fLength * 0.4)});
}

// A cat's mew: the pitch climbs and sinks again over a vowel from "ee" to "ow".
template <int kIndex>
std::vector<float> MakeMew() {
  constexpr double kPitch[] = {620.0, 700.0, 540.0};
  constexpr double kLength[] = {0.55, 0.45, 0.7};
  const double fBase = kPitch[kIndex], fLength = kLength[kIndex];
  return MakeVoice({static_cast<unsigned>(70 + kIndex), fLength + 0.05, 1100.0, 2600.0, 0.15, 0.5},
                   [&](double t, double& fHz, double& fLoud) {
                     const double fPart = std::min(1.0, t / fLength);
                     fHz = fBase * (1.0 + 0.35 * std::sin(kPi * fPart) - 0.15 * fPart);
                     fLoud = Swell(t, fLength, 0.04);
                   });
}

// A cat's happy trill: a quick rolling rise, then a purr underneath.
template <int kIndex>
std::vector<float> MakeCatJoy() {
  const double fBase = 560.0 + 60.0 * kIndex;
  return MakeVoice({static_cast<unsigned>(73 + kIndex), 0.7, 1200.0, 2800.0, 0.2, 0.5},
                   [&](double t, double& fHz, double& fLoud) {
                     const double fRoll = 0.75 + 0.25 * std::sin(2.0 * kPi * 28.0 * t);
                     fHz = fBase * (1.0 + 0.5 * std::min(1.0, t / 0.3));
                     fLoud = Swell(t, 0.65, 0.02) * fRoll;
                   });
}

// A dog's bark: one or two short rough shouts falling in pitch.
template <int kIndex>
std::vector<float> MakeBark() {
  constexpr double kPitch[] = {330.0, 420.0, 280.0};
  constexpr int kBarks[] = {2, 1, 2};
  const double fBase = kPitch[kIndex];
  return MakeVoice(
      {static_cast<unsigned>(76 + kIndex), 0.25 + 0.22 * kBarks[kIndex], 700.0, 1800.0, 0.6, 0.6},
      [&](double t, double& fHz, double& fLoud) {
        const double fLocal = std::fmod(t, 0.22);
        const bool bOn = t < 0.22 * kBarks[kIndex];
        fHz = fBase * (1.15 - 0.5 * fLocal / 0.15);
        fLoud = bOn ? Swell(fLocal, 0.15, 0.008) : 0.0;
      });
}

// A dog's glad yips: three quick high barks rising.
template <int kIndex>
std::vector<float> MakeDogJoy() {
  const double fBase = 500.0 + 50.0 * kIndex;
  return MakeVoice({static_cast<unsigned>(79 + kIndex), 0.5, 900.0, 2200.0, 0.4, 0.55},
                   [&](double t, double& fHz, double& fLoud) {
                     const double fLocal = std::fmod(t, 0.15);
                     const double fStep = std::floor(t / 0.15);
                     fHz = fBase * (1.0 + 0.12 * fStep) * (1.1 - 0.3 * fLocal / 0.1);
                     fLoud = t < 0.45 ? Swell(fLocal, 0.09, 0.005) : 0.0;
                   });
}

// A marauder leaving the den: a low sly chuckle, "heh heh".
template <int kIndex>
std::vector<float> MakeChuckle() {
  const double fBase = 130.0 + 25.0 * kIndex;
  const int iBursts = 3 + kIndex;
  return MakeVoice({static_cast<unsigned>(82 + kIndex), 0.16 * iBursts + 0.1, 600.0, 1300.0, 0.5, 0.6},
                   [&](double t, double& fHz, double& fLoud) {
                     const double fLocal = std::fmod(t, 0.16);
                     fHz = fBase * (1.05 - 0.1 * fLocal / 0.16);
                     fLoud = t < 0.16 * iBursts ? Swell(fLocal, 0.1, 0.01) : 0.0;
                   });
}

// A marauder driven off: a yelp that breaks and falls away.
std::vector<float> MakeFear() {
  return MakeVoice({84, 0.7, 800.0, 1900.0, 0.35, 0.6}, [](double t, double& fHz, double& fLoud) {
    fHz = 420.0 * std::exp(-t * 1.6) + 120.0 + 25.0 * std::sin(2.0 * kPi * 9.0 * t);
    fLoud = Swell(t, 0.65, 0.02);
  });
}

// A snake's hiss: a high band of noise that swells and flutters.
std::vector<float> MakeHiss() {
  cNoise noise(85);
  cBand hiss;
  return Synthesise(0.9, 0.5, [&](double t) {
    const double fFlutter = 0.8 + 0.2 * std::sin(2.0 * kPi * 18.0 * t);
    return hiss.Filter(noise.Next(), 3500.0, 9000.0) * Swell(t, 0.88, 0.08) * fFlutter;
  });
}

// A motor: a buzz of the firing rate with its harmonics and a rattle, running from one speed to the other.
std::vector<float> MakeMotor(unsigned uSeed, double fSeconds, double fFromHz, double fToHz, bool bFadeOut) {
  cNoise noise(uSeed);
  cLowPass body;
  double fPhase = 0.0;
  return Synthesise(fSeconds, 0.55, [&](double t) {
    const double fPart = t / fSeconds;
    const double fHz = fFromHz + (fToHz - fFromHz) * std::sqrt(fPart);
    fPhase += fHz / kEffectRate;
    const double fFiring = std::pow(0.5 + 0.5 * std::sin(2.0 * kPi * fPhase), 6.0);
    const double fRattle = body.Filter(noise.Next(), 900.0) * fFiring * 3.0;
    const double fLoud = bFadeOut ? 1.0 - fPart : std::min(1.0, t / 0.15);
    return (Saw(fPhase * 2.0) * 0.4 + fFiring + fRattle) * fLoud * std::min(1.0, (fSeconds - t) / 0.05);
  });
}

std::vector<float> MakeGeneratorStart() { return MakeMotor(86, 1.4, 6.0, 32.0, false); }
std::vector<float> MakeGeneratorStop() { return MakeMotor(87, 1.2, 32.0, 4.0, true); }

// Water drawn through a pump: bubbles of rising pitch in a rush of water.
std::vector<float> MakePumpWater() {
  cNoise noise(88), bubbles(89);
  cBand rush;
  double fBubbleHz = 0.0, fBubbleAge = 1.0, fPhase = 0.0;
  return Synthesise(1.6, 0.5, [&](double t) {
    if (bubbles.Next() > 0.9994) {
      fBubbleHz = 300.0 + 250.0 * (bubbles.Next() + 1.0);
      fBubbleAge = 0.0;
    }
    fBubbleAge += 1.0 / kEffectRate;
    fPhase += fBubbleHz * (1.0 + 4.0 * fBubbleAge) / kEffectRate;
    const double fBubble = std::sin(2.0 * kPi * fPhase) * std::exp(-fBubbleAge / 0.03);
    return (rush.Filter(noise.Next(), 200.0, 1500.0) * 1.5 + fBubble) * Swell(t, 1.58, 0.2);
  });
}

// The meteor warning: a deep horn sounding twice, falling at the end of each call.
std::vector<float> MakeMeteorStart() {
  return Synthesise(2.2, 0.6, [](double t) {
    const double fLocal = std::fmod(t, 1.1);
    const double fHz = 220.0 * (fLocal < 0.7 ? 1.0 : 1.0 - 0.3 * (fLocal - 0.7) / 0.4);
    const double fArg = 2.0 * kPi * fHz * t;
    const double fTone = std::sin(fArg) + 0.5 * std::sin(2.0 * fArg) + 0.3 * std::sin(3.0 * fArg);
    return fTone * Swell(fLocal, 1.05, 0.06);
  });
}

// The shower is over: the rumble dies down under a soft chord that rises.
std::vector<float> MakeMeteorFinish() {
  cNoise noise(90);
  cLowPass rumble, smooth;
  return Synthesise(2.4, 0.55, [&](double t) {
    const double fRumble =
        smooth.Filter(rumble.Filter(noise.Next(), 120.0), 80.0) * 12.0 * std::exp(-t / 0.7);
    double fChord = 0.0;
    for (double fHz : {392.0, 493.88, 587.33}) fChord += std::sin(2.0 * kPi * fHz * t);
    return fRumble + 0.3 * fChord * Swell(t - 0.6, 1.8, 0.4);
  });
}

}  // namespace

const std::vector<tEffect>& GetHazardEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"meteor_start", &MakeMeteorStart},
      {"meteor_finish", &MakeMeteorFinish},
      {"generator_start", &MakeGeneratorStart},
      {"generator_stop", &MakeGeneratorStop},
      {"pump_water", &MakePumpWater},
      {"cat0", &MakeMew<0>},
      {"cat1", &MakeMew<1>},
      {"cat2", &MakeMew<2>},
      {"cat_joy0", &MakeCatJoy<0>},
      {"cat_joy1", &MakeCatJoy<1>},
      {"cat_joy2", &MakeCatJoy<2>},
      {"dog0", &MakeBark<0>},
      {"dog1", &MakeBark<1>},
      {"dog2", &MakeBark<2>},
      {"dog_joy0", &MakeDogJoy<0>},
      {"dog_joy1", &MakeDogJoy<1>},
      {"dog_joy2", &MakeDogJoy<2>},
      {"marauder_out0", &MakeChuckle<0>},
      {"marauder_out1", &MakeChuckle<1>},
      {"marauder_fear", &MakeFear},
      {"snake", &MakeHiss},
  };
  return s_vEffects;
}

}  // namespace soundgen
