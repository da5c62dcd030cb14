#include "tools/soundgen/SignalEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

constexpr int kMaxNotes = 8;  // notes of the longest jingle

// Notes played one after another on a bell-like tone; the last ones may sound together.
struct tJingle {
  std::array<double, kMaxNotes> m_aHz;  // pitches in order, 0 past the last
  double m_fStep;                       // seconds between note starts
  int m_iChord;                         // the last this many notes start together
  double m_fDecay;                      // seconds for a note to fall to 1/e
  double m_fPeak;                       // loudest sample, full scale 1
};

// Pitches of the equal-tempered scale used by the jingles.
constexpr double C4 = 261.63, Eb4 = 311.13, E4 = 329.63, G4 = 392.0, Ab4 = 415.3, C5 = 523.25, E5 = 659.25,
                 G5 = 783.99, C6 = 1046.5, E6 = 1318.5, G6 = 1568.0, B6 = 1975.5, E7 = 2637.0;

constexpr tJingle kJingles[] = {
    {{C6, E6}, 0.08, 1, 0.18, 0.6},                    // task_done: a bright rising pair
    {{C5, E5, G5, C6, E6}, 0.12, 2, 0.45, 0.7},        // level_done: the level is won
    {{G5, C6}, 0.16, 1, 0.4, 0.6},                     // level_done1: one star
    {{E5, G5, C6}, 0.14, 1, 0.45, 0.65},               // level_done2: two stars
    {{C5, E5, G5, C6, E6, G6}, 0.12, 3, 0.6, 0.7},     // level_done3: three stars, a full chord
    {{G4, Eb4, C4}, 0.32, 1, 0.5, 0.6},                // level_failed: falling in minor
    {{C5, E5, G5, C6, E6}, 0.05, 1, 0.22, 0.6},        // bonus_start: a quick rising run
    {{E6, C6, G5, Ab4}, 0.07, 1, 0.2, 0.5},            // bonus_stop: the run falling back
    {{B6, E7}, 0.06, 1, 0.09, 0.5},                    // res_income: two coins clinking
    {{E7}, 0.0, 1, 0.012, 0.35},                       // counter: one short tick
    {{G5, C6, E6, G6, E6, G6}, 0.07, 1, 0.16, 0.6},    // man_joy0: a happy trill
    {{E5, G5, C6, G5, C6, E6}, 0.08, 1, 0.16, 0.6},    // man_joy1: the trill climbing by leaps
    {{C6, E6, G6, B6, G6, B6}, 0.06, 1, 0.14, 0.55},   // woman_joy0: a higher, quicker trill
    {{E6, G6, C6, E6, G6, B6}, 0.065, 2, 0.15, 0.55},  // woman_joy1: a run ending on a pair
    {{G5, C6}, 0.11, 1, 0.3, 0.45},                    // hint: a soft chime as a tutorial hint shows
};

std::vector<float> MakeJingle(const tJingle& jingle) {
  const int iCount = static_cast<int>(std::count_if(jingle.m_aHz.begin(), jingle.m_aHz.end(),
                                                    [](double f) { return f > 0.0; }));
  const int iFirstChordNote = iCount - jingle.m_iChord;
  const double fSeconds = jingle.m_fStep * iFirstChordNote + 5.0 * jingle.m_fDecay;
  return Synthesise(fSeconds, jingle.m_fPeak, [&](double fTime) {
    double fSum = 0.0;
    for (int n = 0; n < iCount; ++n) {
      const double fLocal = fTime - jingle.m_fStep * std::min(n, iFirstChordNote);
      if (fLocal < 0.0) continue;
      const double fArg = 2.0 * kPi * jingle.m_aHz[static_cast<size_t>(n)] * fLocal;
      fSum += (std::sin(fArg) + 0.3 * std::sin(2.0 * fArg) + 0.12 * std::sin(3.0 * fArg)) *
              std::exp(-fLocal / jingle.m_fDecay) * std::min(1.0, fLocal / 0.003);
    }
    return fSum * std::min(1.0, (fSeconds - fTime) / 0.05);
  });
}

template <int kIndex>
std::vector<float> MakeJingleAt() {
  return MakeJingle(kJingles[kIndex]);
}

// The alarm: a two-tone beeper, three times high and low.
std::vector<float> MakeAlarm() {
  constexpr double kBeep = 0.16;  // seconds of each tone
  return Synthesise(6.0 * kBeep, 0.55, [&](double t) {
    const int iBeep = static_cast<int>(t / kBeep);
    const double fLocal = t - iBeep * kBeep;
    const double fHz = iBeep % 2 == 0 ? 880.0 : 660.0;
    const double fArg = 2.0 * kPi * fHz * t;
    const double fEdge = std::min({1.0, fLocal / 0.005, (kBeep - fLocal) / 0.005});
    return (std::sin(fArg) + 0.33 * std::sin(3.0 * fArg) + 0.2 * std::sin(5.0 * fArg)) * fEdge;
  });
}

// A crowd cheering: voiced noise that swells and fades, with a flutter of many voices.
struct tCheer {
  unsigned m_uSeed;
  double m_fSeconds;
  double m_fLowHz, m_fHighHz;  // the band of the voices
  double m_fFlutterHz;         // how fast the voices come and go
};
constexpr tCheer kCheers[] = {
    {40, 1.6, 500.0, 2600.0, 7.0},
    {41, 1.4, 600.0, 3000.0, 9.0},
    {42, 1.8, 450.0, 2300.0, 6.0},
    {43, 1.5, 550.0, 2800.0, 8.0},
};

template <int kIndex>
std::vector<float> MakeCheer() {
  const tCheer& cheer = kCheers[kIndex];
  cNoise noise(cheer.m_uSeed);
  cBand voices;
  return Synthesise(cheer.m_fSeconds, 0.6, [&](double t) {
    const double fSwell = std::sin(kPi * t / cheer.m_fSeconds);
    const double fFlutter = 0.7 + 0.3 * std::sin(2.0 * kPi * cheer.m_fFlutterHz * t + 2.0 * std::sin(3.1 * t));
    return voices.Filter(noise.Next(), cheer.m_fLowHz, cheer.m_fHighHz) * fSwell * fFlutter;
  });
}

// A boom: a crack of noise closing quickly, then a low rumble dying away.
struct tBoom {
  unsigned m_uSeed;
  double m_fSeconds;
  double m_fCrackDecay;   // seconds for the crack to fall to 1/e
  double m_fRumbleHz;     // low-pass of the rumble
  double m_fRumbleDecay;  // seconds for the rumble to fall to 1/e
  double m_fDebris;       // loudness of the falling debris after the boom
  double m_fPeak;
};
constexpr tBoom kBooms[] = {
    {50, 1.6, 0.06, 160.0, 0.35, 0.0, 0.85},  // meteor_explosion0..3
    {51, 1.4, 0.05, 200.0, 0.3, 0.0, 0.85},
    {52, 1.8, 0.07, 140.0, 0.4, 0.0, 0.85},
    {53, 1.5, 0.05, 180.0, 0.33, 0.0, 0.85},
    {54, 2.0, 0.1, 120.0, 0.5, 0.6, 0.8},     // build_destroy: a collapse with rubble
    {55, 0.7, 0.02, 400.0, 0.12, 0.3, 0.3},   // salute_quiet0..2: distant rockets
    {56, 0.6, 0.015, 500.0, 0.1, 0.35, 0.28},
    {57, 0.8, 0.025, 350.0, 0.14, 0.25, 0.3},
};

template <int kIndex>
std::vector<float> MakeBoom() {
  const tBoom& boom = kBooms[kIndex];
  cNoise noise(boom.m_uSeed), debris(boom.m_uSeed + 100);
  cLowPass crack, rumble, rumbleSmooth;
  cBand grit;
  return Synthesise(boom.m_fSeconds, boom.m_fPeak, [&](double t) {
    const double w = noise.Next();
    const double fCrack = crack.Filter(w, 300.0 + 6000.0 * std::exp(-t / 0.04)) * std::exp(-t / boom.m_fCrackDecay);
    const double fRumble = rumbleSmooth.Filter(rumble.Filter(w, boom.m_fRumbleHz), boom.m_fRumbleHz * 0.7) * 10.0 *
                           std::exp(-t / boom.m_fRumbleDecay) * std::min(1.0, t / 0.03);
    const double fBit = debris.Next() > 0.996 ? 1.0 : 0.0;
    const double fDebris = boom.m_fDebris * grit.Filter(fBit, 800.0, 5000.0) * 6.0 * std::exp(-t / (boom.m_fSeconds * 0.5));
    const double fFadeOut = std::min(1.0, (boom.m_fSeconds - t) / 0.2);
    return std::min(1.0, t / 0.003) * fFadeOut * (fCrack + fRumble + fDebris);
  });
}

// A rushing hiss whose band sweeps between two pitches, with an optional falling whistle in it.
struct tWhoosh {
  unsigned m_uSeed;
  double m_fSeconds;
  double m_fFromHz, m_fToHz;  // centre of the hiss at the start and at the end
  double m_fWhistle;          // loudness of the whistle that follows the centre
  double m_fPeak;
};
constexpr tWhoosh kWhooshes[] = {
    {60, 1.2, 3000.0, 700.0, 0.5, 0.55},   // meteor_fall0..3: a falling whistle
    {61, 1.0, 3400.0, 800.0, 0.45, 0.55},
    {62, 1.4, 2800.0, 600.0, 0.55, 0.55},
    {63, 1.1, 3200.0, 750.0, 0.5, 0.55},
    {64, 1.8, 300.0, 1400.0, 0.0, 0.5},    // volcano_smoke_start: the smoke breaks out
    {65, 1.6, 1200.0, 250.0, 0.0, 0.45},   // volcano_smoke_stop: the smoke dies down
};

template <int kIndex>
std::vector<float> MakeWhoosh() {
  const tWhoosh& whoosh = kWhooshes[kIndex];
  cNoise noise(whoosh.m_uSeed);
  cBand hiss;
  double fPhase = 0.0;
  return Synthesise(whoosh.m_fSeconds, whoosh.m_fPeak, [&](double t) {
    const double fPart = t / whoosh.m_fSeconds;
    const double fCentre = whoosh.m_fFromHz * std::pow(whoosh.m_fToHz / whoosh.m_fFromHz, fPart);
    fPhase += 2.0 * kPi * fCentre / kEffectRate;
    const double fSwell = std::sin(kPi * fPart);
    return (hiss.Filter(noise.Next(), fCentre * 0.5, fCentre * 1.6) * 2.0 + whoosh.m_fWhistle * std::sin(fPhase)) *
           fSwell;
  });
}

}  // namespace

const std::vector<tEffect>& GetSignalEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"task_done", &MakeJingleAt<0>},
      {"level_done", &MakeJingleAt<1>},
      {"level_done1", &MakeJingleAt<2>},
      {"level_done2", &MakeJingleAt<3>},
      {"level_done3", &MakeJingleAt<4>},
      {"level_failed", &MakeJingleAt<5>},
      {"bonus_start", &MakeJingleAt<6>},
      {"bonus_stop", &MakeJingleAt<7>},
      {"res_income", &MakeJingleAt<8>},
      {"counter", &MakeJingleAt<9>},
      {"man_joy0", &MakeJingleAt<10>},
      {"alarm", &MakeAlarm},
      {"level_finish_joy0", &MakeCheer<0>},
      {"level_finish_joy1", &MakeCheer<1>},
      {"level_finish_joy2", &MakeCheer<2>},
      {"level_finish_joy3", &MakeCheer<3>},
      {"meteor_explosion0", &MakeBoom<0>},
      {"meteor_explosion1", &MakeBoom<1>},
      {"meteor_explosion2", &MakeBoom<2>},
      {"meteor_explosion3", &MakeBoom<3>},
      {"build_destroy", &MakeBoom<4>},
      {"salute_quiet0", &MakeBoom<5>},
      {"salute_quiet1", &MakeBoom<6>},
      {"salute_quiet2", &MakeBoom<7>},
      {"meteor_fall0", &MakeWhoosh<0>},
      {"meteor_fall1", &MakeWhoosh<1>},
      {"meteor_fall2", &MakeWhoosh<2>},
      {"meteor_fall3", &MakeWhoosh<3>},
      {"volcano_smoke_start", &MakeWhoosh<4>},
      {"volcano_smoke_stop", &MakeWhoosh<5>},
  };
  return s_vEffects;
}

const std::vector<tEffect>& GetTutorialEffects() {
  static const std::vector<tEffect> s_vEffects = {{"hint", &MakeJingleAt<14>}};
  return s_vEffects;
}

const std::vector<tEffect>& GetJoyEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"man_joy1", &MakeJingleAt<11>},
      {"woman_joy0", &MakeJingleAt<12>},
      {"woman_joy1", &MakeJingleAt<13>},
  };
  return s_vEffects;
}

}  // namespace soundgen
