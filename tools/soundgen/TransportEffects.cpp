#include "tools/soundgen/TransportEffects.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

// Rises over the attack and dies away to 1/e every decay seconds.
double Swell(double t, double fAttack, double fDecay) {
  return t < 0.0 ? 0.0 : std::min(1.0, t / fAttack) * std::exp(-t / fDecay);
}

// The propeller drone: a low buzzing hum with the blades' beat. Whole cycles of every partial fit
// its two seconds, so it loops without a click.
std::vector<float> MakePlaneFly() {
  cNoise noise(40);
  cBand air;
  constexpr double kHum = 55.0, kBeat = 12.0;  // Hz
  return Synthesise(2.0, 0.5, [&](double t) {
    const double fBeat = 0.75 + 0.25 * std::sin(2.0 * kPi * kBeat * t);
    const double fHum = std::sin(2.0 * kPi * kHum * t) + 0.5 * std::sin(4.0 * kPi * kHum * t) +
                        0.25 * std::sin(6.0 * kPi * kHum * t);
    return fHum * fBeat + 0.6 * air.Filter(noise.Next(), 200.0, 1200.0);
  });
}

// Touchdown: a rubbery thump of the wheels and a short screech.
std::vector<float> MakePlaneLanded() {
  cNoise noise(41);
  cLowPass thump;
  cBand screech;
  return Synthesise(0.7, 0.8, [&](double t) {
    const double w = noise.Next();
    return 3.0 * thump.Filter(w, 250.0) * Swell(t, 0.004, 0.08) +
           0.6 * screech.Filter(w, 2500.0, 5000.0) * Swell(t - 0.03, 0.01, 0.2);
  });
}

// The brakes of the roll-out: a long hiss falling away.
std::vector<float> MakePlaneStop() {
  cNoise noise(42);
  cBand hiss;
  return Synthesise(1.6, 0.6, [&](double t) {
    const double fHigh = 3000.0 - 1500.0 * t;  // Hz, falling with the speed
    return hiss.Filter(noise.Next(), 600.0, fHigh) * Swell(t, 0.1, 0.6) * 2.0;
  });
}

// The engines running up before the take-off: a hum rising in pitch and strength.
std::vector<float> MakePlaneStart() {
  cNoise noise(43);
  cBand air;
  double fPhase = 0.0;
  return Synthesise(2.0, 0.6, [&](double t) {
    fPhase += 2.0 * kPi * (40.0 + 30.0 * t) / kEffectRate;
    const double fLoud = std::min(1.0, t / 1.5);
    return fLoud *
           (std::sin(fPhase) + 0.5 * std::sin(2.0 * fPhase) + 0.5 * air.Filter(noise.Next(), 200.0, 1500.0));
  });
}

// The locomotive starting: a two-note horn and the first chuffs.
std::vector<float> MakeTrainStart() {
  cNoise noise(44);
  cBand steam;
  return Synthesise(1.4, 0.6, [&](double t) {
    const double fHorn = t < 0.6 ? (std::sin(2.0 * kPi * 311.0 * t) + std::sin(2.0 * kPi * 370.0 * t)) *
                                       std::min(1.0, t / 0.03) * std::min(1.0, (0.6 - t) / 0.05)
                                 : 0.0;
    const double fChuff = std::fmod(std::max(t - 0.6, 0.0), 0.25);
    return 0.5 * fHorn +
           (t > 0.6 ? 1.5 * steam.Filter(noise.Next(), 400.0, 2500.0) * std::exp(-fChuff / 0.05) : 0.0);
  });
}

// The train braking: steel squealing on steel, fading out.
std::vector<float> MakeTrainStop() {
  cNoise noise(45);
  cBand grind;
  return Synthesise(1.2, 0.55, [&](double t) {
    const double fSqueal = std::sin(2.0 * kPi * (2200.0 + 80.0 * std::sin(2.0 * kPi * 6.0 * t)) * t);
    return (0.5 * fSqueal + grind.Filter(noise.Next(), 1500.0, 4000.0)) * Swell(t, 0.05, 0.5);
  });
}

// The signal at a blocked track: a bell struck three times.
std::vector<float> MakeTrainSignal() {
  return Synthesise(1.2, 0.6, [&](double t) {
    double fSum = 0.0;
    for (int i = 0; i < 3; ++i) {
      const double fLocal = t - 0.3 * i;
      if (fLocal < 0.0) continue;
      fSum += (std::sin(2.0 * kPi * 880.0 * fLocal) + 0.4 * std::sin(2.0 * kPi * 2350.0 * fLocal)) *
              Swell(fLocal, 0.002, 0.2);
    }
    return fSum;
  });
}

// The fever alarm: a quick rising double beep.
std::vector<float> MakeTemperatureStart() {
  return Synthesise(0.5, 0.5, [&](double t) {
    const double fHz = t < 0.2 ? 880.0 : 1175.0;
    const double fLocal = t < 0.2 ? t : t - 0.25;
    return fLocal < 0.0 || fLocal > 0.2
               ? 0.0
               : std::sin(2.0 * kPi * fHz * t) * std::min(1.0, (0.2 - fLocal) / 0.02);
  });
}

// The fever broken: a soft falling chime.
std::vector<float> MakeTemperatureStop() {
  return Synthesise(0.9, 0.5, [&](double t) {
    return std::sin(2.0 * kPi * 1046.5 * t) * Swell(t, 0.003, 0.15) +
           std::sin(2.0 * kPi * 784.0 * t) * Swell(t - 0.15, 0.003, 0.25);
  });
}

// The gauge sliding across the screen: a short airy whoosh.
std::vector<float> MakeThermometerFly() {
  cNoise noise(46);
  cBand air;
  return Synthesise(0.5, 0.45, [&](double t) {
    const double fSwell = std::sin(kPi * std::min(1.0, t / 0.5));
    return 2.0 * air.Filter(noise.Next(), 800.0 + 3000.0 * t, 2000.0 + 5000.0 * t) * fSwell;
  });
}

}  // namespace

const std::vector<tEffect>& GetTransportEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"plane_fly", &MakePlaneFly},
      {"plane_landed", &MakePlaneLanded},
      {"plane_stop", &MakePlaneStop},
      {"plane_start", &MakePlaneStart},
      {"train_start", &MakeTrainStart},
      {"train_stop", &MakeTrainStop},
      {"train_signal", &MakeTrainSignal},
      {"temperature_start", &MakeTemperatureStart},
      {"temperature_stop", &MakeTemperatureStop},
      {"thermometer_fly", &MakeThermometerFly},
  };
  return s_vEffects;
}

}  // namespace soundgen
