#include "tools/soundgen/ObjectEffects.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {

// An axe biting into wood: a dull thunk with the wood's low ring and a short splintering crack.
std::vector<float> MakeChop() {
  cNoise noise(10);
  cLowPass thunk;
  cBand crack;
  return Synthesise(0.35, 0.8, [&](double t) {
    const double w = noise.Next();
    return thunk.Filter(w, 900.0) * 3.0 * Strike(t, 0.002, 0.035) + 0.7 * Ring(t, 170.0, 0.06) +
           crack.Filter(w, 2000.0, 7000.0) * Strike(t - 0.01, 0.001, 0.02);
  });
}

// A pickaxe on rock: a bright inharmonic clink over a gritty crunch.
std::vector<float> MakePick() {
  cNoise noise(11);
  cBand crunch;
  return Synthesise(0.4, 0.75, [&](double t) {
    const double fClink = Ring(t, 2430.0, 0.05) + 0.6 * Ring(t, 3710.0, 0.035) + 0.3 * Ring(t, 5290.0, 0.02);
    return fClink * std::min(1.0, t / 0.0005) +
           1.6 * crunch.Filter(noise.Next(), 600.0, 4000.0) * Strike(t, 0.002, 0.07);
  });
}

// A shovel pushed into gravel: a rising and falling scrape, grains ticking through it.
std::vector<float> MakeShovel() {
  cNoise noise(12), grains(13);
  cBand scrape;
  return Synthesise(0.6, 0.7, [&](double t) {
    const double fSwell = std::sin(kPi * std::min(1.0, t / 0.5));
    const double fGrain = grains.Next() > 0.992 ? grains.Next() : 0.0;
    return scrape.Filter(noise.Next(), 500.0, 3200.0) * fSwell * 2.0 + fGrain * fSwell * 0.8;
  });
}

// A hammer on a nail: a hard knock and the timber's short ring.
std::vector<float> MakeHammer() {
  cNoise noise(14);
  cBand knock;
  return Synthesise(0.25, 0.8, [&](double t) {
    return knock.Filter(noise.Next(), 700.0, 5000.0) * 2.0 * Strike(t, 0.0005, 0.012) + Ring(t, 940.0, 0.03) +
           0.5 * Ring(t, 1530.0, 0.02) + 0.6 * Ring(t, 230.0, 0.05);
  });
}

// A hand saw: two strokes of rasping noise, each pulled through a buzz at the teeth's rate.
std::vector<float> MakeSaw() {
  cNoise noise(15);
  cBand rasp;
  return Synthesise(0.7, 0.6, [&](double t) {
    const double fStroke = std::pow(std::sin(kPi * std::fmod(t, 0.35) / 0.35), 2.0);
    const double fTeeth = 0.6 + 0.4 * std::sin(2.0 * kPi * 95.0 * t);
    return rasp.Filter(noise.Next(), 1200.0, 6000.0) * fStroke * fTeeth * std::min(1.0, (0.7 - t) / 0.05);
  });
}

// A pickup: two quick rising notes.
std::vector<float> MakeTake() {
  return Synthesise(0.2, 0.5, [&](double t) {
    const double fFirst = std::sin(2.0 * kPi * 880.0 * t) * Strike(t, 0.003, 0.05);
    const double fSecond = std::sin(2.0 * kPi * 1318.5 * (t - 0.06)) * Strike(t - 0.06, 0.003, 0.06);
    return (fFirst + fSecond) * std::min(1.0, (0.2 - t) / 0.02);
  });
}

// A valve wheel turned: a row of ratchet clicks and a faint squeak under them.
std::vector<float> MakeTap() {
  cNoise noise(16);
  cBand click;
  return Synthesise(0.6, 0.6, [&](double t) {
    const double fLocal = std::fmod(t, 0.08);
    const double fSqueak = std::sin(2.0 * kPi * (1400.0 + 300.0 * std::sin(2.0 * kPi * 3.0 * t)) * t) * 0.12;
    return click.Filter(noise.Next(), 1500.0, 8000.0) * 2.5 * Strike(fLocal, 0.0003, 0.006) +
           Ring(fLocal, 3100.0, 0.008) + fSqueak * std::sin(kPi * t / 0.6);
  });
}

// Footsteps on a road: soft low thuds with a little grit, at a walking pace.
double Step(cLowPass* pBody, cBand* pGrit, double fNoise, double fLocal) {
  return pBody->Filter(fNoise, 350.0) * 4.0 * Strike(fLocal, 0.002, 0.03) +
         pGrit->Filter(fNoise, 1500.0, 5000.0) * 0.8 * Strike(fLocal, 0.001, 0.015);
}

// A door swung shut: a heavy knock and its low ring.
double DoorShut(cLowPass* pBody, double fNoise, double fLocal) {
  return pBody->Filter(fNoise, 500.0) * 5.0 * Strike(fLocal, 0.001, 0.05) + 0.8 * Ring(fLocal, 110.0, 0.12);
}

// A worker leaving the base: the door, then three steps away that fade.
std::vector<float> MakeWorkerOut() {
  cNoise noise(17);
  cLowPass body, door;
  cBand grit;
  return Synthesise(0.95, 0.7, [&](double t) {
    const double w = noise.Next();
    double fSum = DoorShut(&door, w, t);
    for (int i = 0; i < 3; ++i) fSum += Step(&body, &grit, w, t - 0.25 - 0.22 * i) * (1.0 - 0.25 * i);
    return fSum;
  });
}

// A worker coming home: three steps nearing, then the door.
std::vector<float> MakeWorkerIn() {
  cNoise noise(18);
  cLowPass body, door;
  cBand grit;
  return Synthesise(0.95, 0.7, [&](double t) {
    const double w = noise.Next();
    double fSum = DoorShut(&door, w, t - 0.7);
    for (int i = 0; i < 3; ++i) fSum += Step(&body, &grit, w, t - 0.05 - 0.22 * i) * (0.5 + 0.25 * i);
    return fSum;
  });
}

// Fire catching: a whoosh whose brightness rises and falls, then crackling embers.
std::vector<float> MakeFireStart() {
  constexpr double kSeconds = 1.6;
  cNoise noise(19), embers(20);
  cLowPass whoosh, roar;
  cBand crackle;
  return Synthesise(kSeconds, 0.75, [&](double t) {
    const double w = noise.Next();
    const double fBright = 300.0 + 2500.0 * std::sin(kPi * std::min(1.0, t / 0.6));
    const double fWhoosh = whoosh.Filter(w, fBright) * 2.5 * std::sin(kPi * std::min(1.0, t / 0.7));
    const double fRoar = roar.Filter(w, 160.0) * 6.0 * std::min(1.0, t / 0.3);
    const double fSpark = embers.Next() > 0.9975 ? embers.Next() * 3.0 : 0.0;
    return (fWhoosh + fRoar + crackle.Filter(fSpark, 800.0, 6000.0) * 3.0) *
           std::min(1.0, (kSeconds - t) / 0.3);
  });
}

// An explosion: a sharp crack, a deep boom that the low-pass closes on, and falling debris.
std::vector<float> MakeBlast(int iSalt, double fSeconds, double fBoomHz, double fDecay) {
  cNoise noise(iSalt), debris(iSalt + 1);
  cLowPass boom, boomSmooth;
  cBand crack, rubble;
  return Synthesise(fSeconds, 0.85, [&](double t) {
    const double w = noise.Next();
    const double fCrack = crack.Filter(w, 400.0, 7000.0) * Strike(t, 0.0005, 0.03);
    const double fBoom = boomSmooth.Filter(boom.Filter(w, fBoomHz + 1200.0 * std::exp(-t / 0.04)), fBoomHz) *
                         12.0 * Strike(t, 0.004, fDecay);
    const double fGrain = debris.Next() > 0.996 ? debris.Next() : 0.0;
    const double fRubble = rubble.Filter(fGrain, 600.0, 4000.0) * 4.0 * Strike(t - 0.15, 0.05, 0.3);
    return (fCrack + fBoom + fRubble) * std::min(1.0, (fSeconds - t) / 0.2);
  });
}
std::vector<float> MakeExplosion0() { return MakeBlast(21, 1.2, 160.0, 0.35); }
std::vector<float> MakeExplosion1() { return MakeBlast(23, 1.4, 120.0, 0.45); }
std::vector<float> MakeExplosion2() { return MakeBlast(25, 1.0, 200.0, 0.28); }

// A building finished: a rising three-note jingle whose timbre names the building (partials of a
// note and how fast they die).
struct tTimbre {
  double m_fRootHz;       // first note; then a major third and a fifth above
  double m_aPartials[3];  // weights of the first three harmonics
  double m_fDecay;        // seconds for a note to fall to 1/e
};

std::vector<float> MakeJingle(const tTimbre& timbre) {
  constexpr double kSeconds = 1.0;
  const double aRatios[] = {1.0, 1.259921, 1.498307};
  return Synthesise(kSeconds, 0.55, [&](double t) {
    double fSum = 0.0;
    for (int n = 0; n < 3; ++n) {
      const double fLocal = t - 0.11 * n;
      if (fLocal < 0.0) continue;
      const double fArg = 2.0 * kPi * timbre.m_fRootHz * aRatios[n] * fLocal;
      double fNote = 0.0;
      for (int k = 0; k < 3; ++k) fNote += timbre.m_aPartials[k] * std::sin((k + 1) * fArg);
      fSum += fNote * Strike(fLocal, 0.004, n == 2 ? timbre.m_fDecay * 1.8 : timbre.m_fDecay);
    }
    return fSum * std::min(1.0, (kSeconds - t) / 0.15);
  });
}
std::vector<float> MakeHouseStart() { return MakeJingle({523.25, {1.0, 0.35, 0.15}, 0.18}); }  // bells
std::vector<float> MakeSawmillStart() { return MakeJingle({392.0, {1.0, 0.1, 0.4}, 0.07}); }   // wood
std::vector<float> MakeBurgerStart() { return MakeJingle({587.33, {1.0, 0.5, 0.3}, 0.12}); }   // bright
std::vector<float> MakeDerrickStart() { return MakeJingle({261.63, {1.0, 0.7, 0.5}, 0.16}); }  // brass
std::vector<float> MakeDogfoodStart() { return MakeJingle({440.0, {1.0, 0.2, 0.05}, 0.09}); }  // plucked

// A salute rocket: a rising whistle, a bang and a shower of crackles.
struct tRocket {
  unsigned m_uSeed;
  double m_fSeconds;
  double m_fWhistleHz;  // the whistle rises from this pitch to three times it
  double m_fRise;       // seconds of the whistle
  double m_fBurst;      // seconds to the bang
  double m_fSparks;     // seconds to the crackles
  double m_fBangHz;     // low-pass of the bang
};
constexpr tRocket kRockets[] = {
    {27, 1.6, 700.0, 0.4, 0.42, 0.5, 700.0},  // salute0..2: three rockets of a building's fireworks
    {29, 1.5, 820.0, 0.34, 0.36, 0.44, 850.0},
    {31, 1.8, 600.0, 0.46, 0.48, 0.56, 560.0},
};

template <int kIndex>
std::vector<float> MakeSalute() {
  const tRocket& rocket = kRockets[kIndex];
  cNoise noise(rocket.m_uSeed), sparks(rocket.m_uSeed + 1);
  cLowPass bang;
  cBand crackle;
  double fPhase = 0.0;
  const double fRiseHz = 2.0 * rocket.m_fWhistleHz;
  return Synthesise(rocket.m_fSeconds, 0.7, [&](double t) {
    const double w = noise.Next();
    fPhase += 2.0 * kPi * (rocket.m_fWhistleHz + fRiseHz * std::min(1.0, t / rocket.m_fRise)) / kEffectRate;
    const double fWhistle =
        t < rocket.m_fRise ? std::sin(fPhase) * 0.25 * std::sin(kPi * t / rocket.m_fRise) : 0.0;
    const double fBang = bang.Filter(w, rocket.m_fBangHz) * 6.0 * Strike(t - rocket.m_fBurst, 0.001, 0.08);
    const double fSpark = t > rocket.m_fSparks && sparks.Next() > 0.992 ? sparks.Next() * 4.0 : 0.0;
    return (fWhistle + fBang +
            1.5 * crackle.Filter(fSpark, 2000.0, 9000.0) * std::exp(-(t - rocket.m_fSparks) / 0.6)) *
           std::min(1.0, (rocket.m_fSeconds - t) / 0.2);
  });
}

// A pickup coming back: a soft high shimmer that swells in and fades.
std::vector<float> MakeRespawn() {
  constexpr double kSeconds = 0.6;
  return Synthesise(kSeconds, 0.35, [&](double t) {
    const double fSwell = std::sin(kPi * t / kSeconds);
    const double fTremolo = 0.7 + 0.3 * std::sin(2.0 * kPi * 14.0 * t);
    return (std::sin(2.0 * kPi * 1760.0 * t) + 0.7 * std::sin(2.0 * kPi * 2217.5 * t) +
            0.5 * std::sin(2.0 * kPi * 2637.0 * t)) *
           fSwell * fSwell * fTremolo;
  });
}

}  // namespace

const std::vector<tEffect>& GetObjectEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"bar_tree", &MakeChop},
      {"bar_stone", &MakePick},
      {"bar_road", &MakeShovel},
      {"build", &MakeHammer},
      {"build1", &MakeSaw},
      {"take", &MakeTake},
      {"tap", &MakeTap},
      {"worker_out", &MakeWorkerOut},
      {"worker_in", &MakeWorkerIn},
      {"fire_start", &MakeFireStart},
      {"explosion0", &MakeExplosion0},
      {"explosion1", &MakeExplosion1},
      {"explosion2", &MakeExplosion2},
      {"house_start", &MakeHouseStart},
      {"sawmill_start", &MakeSawmillStart},
      {"burger_start", &MakeBurgerStart},
      {"derrick_start", &MakeDerrickStart},
      {"dogfood_start", &MakeDogfoodStart},
      {"salute0", &MakeSalute<0>},
      {"respawn", &MakeRespawn},
  };
  return s_vEffects;
}

const std::vector<tEffect>& GetRocketEffects() {
  static const std::vector<tEffect> s_vEffects = {
      {"salute1", &MakeSalute<1>},
      {"salute2", &MakeSalute<2>},
  };
  return s_vEffects;
}

}  // namespace soundgen
