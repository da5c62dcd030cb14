#include "tools/musicgen/Band.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/soundgen/Synth.h"

namespace musicgen {
namespace {

using soundgen::kPi;

// How an instrument sits in the mix.
struct tPlacement {
  double m_fPan;      // -1 left .. 1 right
  double m_fEcho;     // share sent to the echo
  double m_fRelease;  // seconds it sounds on after the note's end
};

tPlacement Placement(tVoice eVoice) {
  switch (eVoice) {
    case tVoice::kLead:
      return {0.1, 0.35, 0.15};
    case tVoice::kPluck:
      return {-0.35, 0.3, 0.9};
    case tVoice::kPad:
      return {0.3, 0.2, 0.7};
    case tVoice::kBass:
      return {0.0, 0.0, 0.06};
    case tVoice::kBell:
      return {0.45, 0.4, 1.4};
    case tVoice::kKick:
      return {0.0, 0.0, 0.25};
    case tVoice::kSnare:
      return {-0.1, 0.15, 0.2};
    case tVoice::kHat:
      return {0.25, 0.05, 0.06};
  }
  return {};
}

double KeyHz(int iKey) { return 440.0 * std::pow(2.0, (iKey - 69) / 12.0); }

// A smooth rise over the attack, held to the note's end, then a fall over the release.
double Envelope(double fTime, double fHeld, double fAttack, double fRelease) {
  const double fRise = std::min(1.0, fTime / fAttack);
  if (fTime <= fHeld) return fRise * fRise * (3.0 - 2.0 * fRise);
  const double fFall = std::max(0.0, 1.0 - (fTime - fHeld) / fRelease);
  return fFall * fFall;
}

// The sum of the harmonics amps[k] sin((k + 1) phase), each from the two below it (sin((k + 1) x) =
// 2 cos x sin(k x) - sin((k - 1) x)): one sine and one cosine for the whole tone.
double Harmonics(double fPhase, const double* pAmps, int iCount) {
  const double fTwiceCos = 2.0 * std::cos(fPhase);
  double fBelow = 0.0, fCurrent = std::sin(fPhase), fSum = 0.0;
  for (int k = 0; k < iCount; ++k) {
    fSum += pAmps[k] * fCurrent;
    const double fNext = fTwiceCos * fCurrent - fBelow;
    fBelow = fCurrent;
    fCurrent = fNext;
  }
  return fSum;
}

constexpr double kFluteHarmonics[] = {1.0, 0.22, 0.07};
constexpr double kPadHarmonics[] = {1.0, 1.0 / 4, 1.0 / 9, 1.0 / 16, 1.0 / 25};  // a soft saw
constexpr double kBassHarmonics[] = {1.0, 0.3, 0.1};

// One instrument's voice: samples of one note, from its start, in order.
class cVoiceSound {
 public:
  cVoiceSound(const tNote& note, double fHeld, uint32_t uSalt)
      : m_eVoice(note.m_eVoice), m_fHz(KeyHz(note.m_iKey)), m_fHeld(fHeld), m_Noise(uSalt) {
    for (int k = 0; k < kPluckPartials; ++k) {
      m_aPartials[k] = 1.0 / std::pow(k + 1, 1.3);
      m_aPartialDecays[k] = std::exp(-(1.2 + 1.6 * (k + 1)) / kMusicRate);
    }
  }

  double Next(double t) {
    const double fRelease = Placement(m_eVoice).m_fRelease;
    switch (m_eVoice) {
      case tVoice::kLead: {  // a soft flute: few overtones, vibrato growing in after the attack
        const double fVibrato = 1.0 + 0.004 * std::min(1.0, t / 0.3) * std::sin(2.0 * kPi * 5.2 * t);
        m_fPhase += 2.0 * kPi * m_fHz * fVibrato / kMusicRate;
        const double fTone = Harmonics(m_fPhase, kFluteHarmonics, 3);
        const double fBreath = 0.03 * m_Breath.Filter(m_Noise.Next(), 2500.0) * std::exp(-t / 0.08);
        return (fTone + fBreath) * Envelope(t, m_fHeld, 0.04, fRelease);
      }
      case tVoice::kPluck: {  // a plucked string: the higher partials die away first
        const double fSum = Harmonics(2.0 * kPi * m_fHz * t, m_aPartials.data(), kPluckPartials);
        for (int k = 0; k < kPluckPartials; ++k) m_aPartials[k] *= m_aPartialDecays[k];
        return fSum * Envelope(t, m_fHeld, 0.003, fRelease);
      }
      case tVoice::kPad: {  // two slightly detuned soft saws under a slow swell
        const double fArg = 2.0 * kPi * m_fHz * t;
        return (Harmonics(0.9985 * fArg, kPadHarmonics, 5) + Harmonics(1.0015 * fArg, kPadHarmonics, 5)) *
               Envelope(t, m_fHeld, 0.35, fRelease);
      }
      case tVoice::kBass: {  // a round bass that fades a little while held
        return Harmonics(2.0 * kPi * m_fHz * t, kBassHarmonics, 3) * (0.6 + 0.4 * std::exp(-t / 0.25)) *
               Envelope(t, m_fHeld, 0.006, fRelease);
      }
      case tVoice::kBell: {  // a small bell: a bright inharmonic partial over the fundamental
        const double fArg = 2.0 * kPi * m_fHz * t;
        return (std::sin(fArg) * std::exp(-t / 0.6) + 0.35 * std::sin(2.76 * fArg) * std::exp(-t / 0.2)) *
               Envelope(t, m_fHeld, 0.002, fRelease);
      }
      case tVoice::kKick: {  // a sine whose pitch drops quickly: a soft, round thump
        m_fPhase += 2.0 * kPi * (48.0 + 90.0 * std::exp(-t / 0.03)) / kMusicRate;
        return std::sin(m_fPhase) * std::exp(-t / 0.12) * Envelope(t, m_fHeld, 0.002, fRelease);
      }
      case tVoice::kSnare: {  // a brushed snare: muffled noise over a short low ring
        return (0.8 * m_Breath.Filter(m_Noise.Next(), 4500.0) * std::exp(-t / 0.07) +
                0.4 * std::sin(2.0 * kPi * 190.0 * t) * std::exp(-t / 0.04)) *
               Envelope(t, m_fHeld, 0.002, fRelease);
      }
      case tVoice::kHat: {  // the bright part of a short noise burst
        const double fWhite = m_Noise.Next();
        return (fWhite - m_Breath.Filter(fWhite, 7000.0)) * std::exp(-t / 0.018) *
               Envelope(t, m_fHeld, 0.001, fRelease);
      }
    }
    return 0.0;
  }

 private:
  tVoice m_eVoice;
  double m_fHz;
  double m_fHeld;
  double m_fPhase = 0.0;
  soundgen::cNoise m_Noise;
  soundgen::cLowPass m_Breath;
  static constexpr int kPluckPartials = 6;
  std::array<double, kPluckPartials> m_aPartials;       // the string's partials' amplitudes now
  std::array<double, kPluckPartials> m_aPartialDecays;  // and what they shrink by each frame
};

// The echo: a ping-pong delay over the loop, run round it twice so that the echoes of the end
// already sound at the start.
void AddEcho(const std::vector<double>& vSend, size_t uDelay, std::vector<double>* pMix) {
  constexpr double kFeedback = 0.38;
  constexpr double kWet = 0.5;
  const size_t uFrames = vSend.size() / 2;
  std::vector<double> vEcho(vSend.size(), 0.0);
  for (int iRound = 0; iRound < 2; ++iRound)
    for (size_t i = 0; i < uFrames; ++i) {
      const size_t uFrom = (i + uFrames - uDelay % uFrames) % uFrames;
      // Left repeats the mono send and the right channel's echo; right repeats the left's.
      vEcho[2 * i] = 0.5 * (vSend[2 * uFrom] + vSend[2 * uFrom + 1]) + kFeedback * vEcho[2 * uFrom + 1];
      vEcho[2 * i + 1] = kFeedback * vEcho[2 * uFrom];
    }
  for (size_t i = 0; i < vEcho.size(); ++i) (*pMix)[i] += kWet * vEcho[i];
}

}  // namespace

std::vector<float> Perform(const std::vector<tNote>& vNotes, double fBpm, int iBeats, double fPeak) {
  const double fFramesPerBeat = kMusicRate * 60.0 / fBpm;
  const size_t uFrames = static_cast<size_t>(std::lround(iBeats * fFramesPerBeat));
  std::vector<double> vMix(2 * uFrames, 0.0), vSend(2 * uFrames, 0.0);
  uint32_t uSalt = 100;
  for (const tNote& note : vNotes) {
    const tPlacement placement = Placement(note.m_eVoice);
    const double fHeld = note.m_fBeats * 60.0 / fBpm;
    const double fAngle = (placement.m_fPan + 1.0) * kPi / 4.0;
    const double aGains[2] = {std::cos(fAngle) * note.m_fLoudness, std::sin(fAngle) * note.m_fLoudness};
    cVoiceSound voice(note, fHeld, uSalt++);
    const size_t uStart = static_cast<size_t>(std::lround(note.m_fBeat * fFramesPerBeat));
    const size_t uLength = static_cast<size_t>((fHeld + placement.m_fRelease) * kMusicRate);
    for (size_t i = 0; i < uLength; ++i) {
      const double fSample = voice.Next(static_cast<double>(i) / kMusicRate);
      const size_t uAt = (uStart + i) % uFrames;
      for (int c = 0; c < 2; ++c) {
        vMix[2 * uAt + c] += aGains[c] * fSample;
        vSend[2 * uAt + c] += aGains[c] * placement.m_fEcho * fSample;
      }
    }
  }
  AddEcho(vSend, static_cast<size_t>(std::lround(0.75 * fFramesPerBeat)), &vMix);
  double fMax = 0.0;
  for (double f : vMix) fMax = std::max(fMax, std::abs(f));
  std::vector<float> vOut(vMix.size());
  for (size_t i = 0; i < vMix.size(); ++i)
    vOut[i] = static_cast<float>(fMax > 0.0 ? vMix[i] * fPeak / fMax : 0.0);
  return vOut;
}

}  // namespace musicgen
