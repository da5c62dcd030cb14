#include "tools/soundgen/VehicleEffects.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

double Edges(double t, double fSeconds, double fEdge) {
  return std::clamp(std::min(t, fSeconds - t) / fEdge, 0.0, 1.0);
}

// An engine's throb whose firing rate moves from one rate to another over the sound.
template <int kStarting>
std::vector<float> MakeEngine() {
  constexpr double kSeconds = 1.2;
  cNoise noise(50);
  cLowPass body;
  double fPhase = 0.0;
  return Synthesise(kSeconds, 0.55, [&](double t) {
    const double u = t / kSeconds;
    const double fRate = kStarting != 0 ? 14.0 + 26.0 * u : 40.0 - 30.0 * u;
    fPhase += 2.0 * kPi * fRate / kEffectRate;
    const double fPulse = std::pow(0.5 + 0.5 * std::sin(fPhase), 3.0);
    const double fLevel = kStarting != 0 ? std::min(1.0, t / 0.15) : 1.0 - u;
    return body.Filter(noise.Next(), 420.0) * 7.0 * fPulse * fLevel * Edges(t, kSeconds, 0.03);
  });
}

// The rotor: blade slaps speeding up (start) or slowing down (stop) over a turbine whine.
template <int kStarting>
std::vector<float> MakeRotor() {
  constexpr double kSeconds = 1.6;
  cNoise noise(51);
  cBand chop;
  double fPhase = 0.0, fWhine = 0.0;
  return Synthesise(kSeconds, 0.5, [&](double t) {
    const double u = t / kSeconds;
    const double fSpeed = kStarting != 0 ? u : 1.0 - u;
    fPhase += 2.0 * kPi * (4.0 + 14.0 * fSpeed) / kEffectRate;
    fWhine += 2.0 * kPi * (300.0 + 900.0 * fSpeed) / kEffectRate;
    const double fSlap = std::pow(0.5 + 0.5 * std::cos(fPhase), 8.0);
    return (chop.Filter(noise.Next(), 150.0, 1200.0) * 6.0 * fSlap + 0.15 * fSpeed * std::sin(fWhine)) *
           Edges(t, kSeconds, 0.05);
  });
}

// The crane driving: a low diesel hum with the clank of its tracks.
std::vector<float> MakeCraneDrive() {
  constexpr double kSeconds = 1.0;
  cNoise noise(52);
  cBand clank;
  return Synthesise(kSeconds, 0.5, [&](double t) {
    const double fHum = std::sin(2.0 * kPi * 55.0 * t) + 0.5 * std::sin(2.0 * kPi * 110.0 * t);
    const double fLocal = std::fmod(t, 0.25);
    const double fClank = clank.Filter(noise.Next(), 1500.0, 5000.0) * std::exp(-fLocal / 0.02);
    return (0.4 * fHum + 1.5 * fClank) * Edges(t, kSeconds, 0.05);
  });
}

// The crane unfolding: a hydraulic hiss under a rising groan of the boom.
std::vector<float> MakeCraneApart() {
  constexpr double kSeconds = 1.4;
  cNoise noise(53);
  cBand hiss;
  double fPhase = 0.0;
  return Synthesise(kSeconds, 0.5, [&](double t) {
    fPhase += 2.0 * kPi * (90.0 + 60.0 * t / kSeconds) / kEffectRate;
    const double fGroan = std::sin(fPhase) + 0.4 * std::sin(2.0 * fPhase);
    return (hiss.Filter(noise.Next(), 3000.0, 9000.0) * 1.6 + 0.35 * fGroan) * Edges(t, kSeconds, 0.15);
  });
}

// The dog digging: quick scratches of earth.
std::vector<float> MakeDig() {
  constexpr double kSeconds = 0.8;
  cNoise noise(54);
  cBand earth;
  return Synthesise(kSeconds, 0.5, [&](double t) {
    const double fLocal = std::fmod(t, 0.1);
    return earth.Filter(noise.Next(), 600.0, 3500.0) * 3.0 * std::min(1.0, fLocal / 0.005) *
           std::exp(-fLocal / 0.03) * Edges(t, kSeconds, 0.02);
  });
}

// Two happy barks: a short voiced burst falling in pitch, with breath in it.
std::vector<float> MakeBark() {
  constexpr double kSeconds = 0.7;
  cNoise noise(55);
  cBand breath;
  return Synthesise(kSeconds, 0.6, [&](double t) {
    double fSum = 0.0;
    for (double fStart : {0.02, 0.32}) {
      const double fLocal = t - fStart;
      if (fLocal < 0.0 || fLocal > 0.18) continue;
      const double fHz = 520.0 - 900.0 * fLocal;
      const double fArg = 2.0 * kPi * fHz * fLocal;
      const double fVoice = std::sin(fArg) + 0.6 * std::sin(2.0 * fArg) + 0.3 * std::sin(3.0 * fArg);
      fSum += (fVoice + 0.8 * breath.Filter(noise.Next(), 800.0, 4000.0)) * std::min(1.0, fLocal / 0.006) *
              std::exp(-fLocal / 0.07);
    }
    return fSum;
  });
}

// The tap closing: the gas hiss choked off under a metal squeak of the wheel.
std::vector<float> MakeGasStop() {
  constexpr double kSeconds = 0.9;
  cNoise noise(56);
  cBand hiss;
  return Synthesise(kSeconds, 0.5, [&](double t) {
    const double fChoke = std::max(0.0, 1.0 - t / 0.6);
    const double fSqueak = t > 0.45 && t < 0.7 ? std::sin(2.0 * kPi * (1800.0 + 600.0 * t) * t) * 0.3 : 0.0;
    return (hiss.Filter(noise.Next(), 2500.0, 8000.0) * 2.0 * fChoke + fSqueak) * Edges(t, kSeconds, 0.02);
  });
}

}  // namespace

const std::vector<tEffect>& GetVehicleEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"boat_start", &MakeEngine<1>},
      {"boat_stop", &MakeEngine<0>},
      {"heli_start", &MakeRotor<1>},
      {"heli_stop", &MakeRotor<0>},
      {"construction_crane_work", &MakeCraneDrive},
      {"construction_crane_apart", &MakeCraneApart},
      {"dog_digs", &MakeDig},
      {"dog_happily_barking", &MakeBark},
      {"gas_stop", &MakeGasStop},
  };
  return s_vEffects;
}

}  // namespace soundgen
