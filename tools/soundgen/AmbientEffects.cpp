#include "tools/soundgen/AmbientEffects.h"

#include <cmath>

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

constexpr double kLoopFade = 1.0;  // seconds of each loop's end faded into its start

// A bird's call: a few quick notes, each a whistle sliding down in pitch under a bell-shaped swell.
struct tCall {
  double m_fStart;  // seconds into the loop
  double m_fHz;     // pitch at a note's start
  int m_iNotes;
  double m_fNote;   // seconds of one note
  double m_fGap;    // seconds from one note's start to the next
  double m_fSlide;  // share of the pitch lost over a note
};

// The calls of the day's loop, kept clear of the faded start and end.
constexpr tCall kCalls[] = {
    {1.6, 4200.0, 3, 0.07, 0.12, 0.25},  {3.9, 3100.0, 2, 0.16, 0.24, -0.2},
    {6.2, 5200.0, 5, 0.04, 0.07, 0.3},   {8.8, 3800.0, 3, 0.08, 0.13, 0.2},
    {10.4, 2900.0, 1, 0.3, 0.3, -0.35},  {12.7, 4600.0, 4, 0.05, 0.09, 0.3},
    {15.3, 3300.0, 2, 0.15, 0.22, -0.2}, {17.1, 4200.0, 3, 0.07, 0.12, 0.25},
};

double Call(const tCall& call, double t, double* pPhase) {
  const double fLocal = t - call.m_fStart;
  if (fLocal < 0.0 || fLocal >= call.m_iNotes * call.m_fGap) return 0.0;
  const double fInNote = std::fmod(fLocal, call.m_fGap);
  if (fInNote >= call.m_fNote) return 0.0;
  const double fPart = fInNote / call.m_fNote;
  *pPhase += 2.0 * kPi * call.m_fHz * (1.0 - call.m_fSlide * fPart) / kEffectRate;
  const double fSwell = std::sin(kPi * fPart);
  return std::sin(*pPhase) * fSwell * fSwell;
}

// A day in the open: a soft wind that comes and goes, leaves stirring in it, and birds calling
// near and far.
std::vector<float> MakeDay() {
  constexpr double kSeconds = 20.0;  // length of the loop
  cNoise noise(40);
  cLowPass wind, windSmooth;
  cBand leaves;
  double aPhases[std::size(kCalls)] = {};
  return LoopSeamlessly(
      Synthesise(kSeconds + kLoopFade, 0.3,
                 [&](double t) {
                   const double fWhite = noise.Next();
                   const double fGust = 0.55 + 0.3 * std::sin(2.0 * kPi * t / 6.3) +
                                        0.15 * std::sin(2.0 * kPi * t / 2.9 + 1.0);
                   const double fWind = windSmooth.Filter(wind.Filter(fWhite, 320.0), 500.0) * 9.0 * fGust;
                   const double fLeaves = leaves.Filter(fWhite, 1800.0, 5000.0) * 0.25 * fGust * fGust;
                   double fBirds = 0.0;
                   for (size_t i = 0; i < std::size(kCalls); ++i)
                     fBirds += Call(kCalls[i], t, &aPhases[i]) * (i % 3 == 1 ? 0.25 : 0.5);
                   return fWind + fLeaves + fBirds;
                 }),
      kLoopFade);
}

// Steady rain: a broad hiss, a low wash and single drops landing close by.
std::vector<float> MakeRain() {
  constexpr double kSeconds = 12.0;  // length of the loop
  cNoise noise(41), drops(42);
  cBand hiss, patter;
  cLowPass wash;
  double fDrop = 0.0;  // the last drop's ring, dying away
  return LoopSeamlessly(
      Synthesise(kSeconds + kLoopFade, 0.35,
                 [&](double t) {
                   const double fWhite = noise.Next();
                   const double fSwell = 0.85 + 0.15 * std::sin(2.0 * kPi * t / 4.7);
                   if (drops.Next() > 0.9994) fDrop = 1.0;
                   fDrop *= 0.9985;
                   return (hiss.Filter(fWhite, 900.0, 7000.0) * 0.8 + wash.Filter(fWhite, 250.0) * 4.0) *
                              fSwell +
                          patter.Filter(fWhite, 1500.0, 4000.0) * 3.0 * fDrop * fDrop;
                 }),
      kLoopFade);
}

}  // namespace

const std::vector<tEffect>& GetAmbientEffects() {
  // The level plays "ambient" followed by the character before the last of its music's name
  // ("music1" gives "ambientc"), or "ambient_rain" in rainy weather.
  static const std::vector<tEffect> s_vEffects = {
      {"ambientc", &MakeDay},
      {"ambient_rain", &MakeRain},
  };
  return s_vEffects;
}

}  // namespace soundgen
