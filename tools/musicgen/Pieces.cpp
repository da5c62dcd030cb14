#include "tools/musicgen/Pieces.h"

#include <sstream>
#include <string>

namespace musicgen {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr const char* kMusicFolder = "music";
constexpr const char* kSoundtrackFolder = "texture/extra/music";

// The chord names of a progression, one a bar.
std::vector<std::vector<int>> Progression(const std::string& sChords) {
  std::vector<std::vector<int>> vBars;
  std::istringstream names(sChords);
  std::string sName;
  while (names >> sName) vBars.push_back(ChordKeys(sName));
  return vBars;
}

// Melodies written bar after bar must end exactly at the loop's end.
bool AddMelodies(const std::vector<const char*>& vParts, tVoice eVoice, int iTranspose, double fLoudness,
                 double fEndBeat, std::vector<tNote>* pNotes) {
  double fBeat = 0.0;
  for (const char* pPart : vParts) {
    fBeat = AddMelody(pPart, eVoice, fBeat, iTranspose, fLoudness, pNotes);
    if (fBeat < 0.0) return false;
  }
  return fBeat == fEndBeat;
}

// The band's parts under a melody, bar by bar over the chord: each adds its notes for one bar.

// The harp rolls up and down the chord in eighths: root, fifth, octave, third and fifth above, and back.
void AddRoll(const std::vector<int>& vChord, double fBar, std::vector<tNote>* pNotes) {
  const int aRoll[] = {vChord[0],      vChord[2],      vChord[0] + 12, vChord[1] + 12,
                       vChord[2] + 12, vChord[1] + 12, vChord[0] + 12, vChord[2]};
  for (int i = 0; i < 8; ++i) pNotes->push_back({tVoice::kPluck, fBar + 0.5 * i, 0.5, aRoll[i], i == 0 ? 0.34 : 0.26});
}

// The harp in quarters, slow and low: root, fifth, octave, third above.
void AddSlowRoll(const std::vector<int>& vChord, double fBar, std::vector<tNote>* pNotes) {
  const int aRoll[] = {vChord[0], vChord[2], vChord[0] + 12, vChord[1] + 12};
  for (int i = 0; i < 4; ++i) pNotes->push_back({tVoice::kPluck, fBar + i, 1.0, aRoll[i], i == 0 ? 0.3 : 0.22});
}

// The chord plucked on every off-beat.
void AddOffbeats(const std::vector<int>& vChord, double fBar, double fLoudness, std::vector<tNote>* pNotes) {
  for (int iBeat = 0; iBeat < kBeatsPerBar; ++iBeat)
    for (int iKey : vChord) pNotes->push_back({tVoice::kPluck, fBar + iBeat + 0.5, 0.3, iKey + 12, fLoudness});
}

// The chord held by the pad for the whole bar.
void AddPad(const std::vector<int>& vChord, double fBar, double fLoudness, std::vector<tNote>* pNotes) {
  for (int iKey : vChord) pNotes->push_back({tVoice::kPad, fBar, 4.0, iKey + 12, fLoudness});
}

// The bass on the root and then the fifth, a half bar each.
void AddWalkingBass(const std::vector<int>& vChord, double fBar, std::vector<tNote>* pNotes) {
  pNotes->push_back({tVoice::kBass, fBar, 1.5, vChord[0] - 12, 0.45});
  pNotes->push_back({tVoice::kBass, fBar + 2.0, 1.5, vChord[2] - 12, 0.35});
}

// The bass bouncing over the root in eighths, by steps above it.
void AddBouncingBass(const std::vector<int>& vChord, double fBar, const int (&aSteps)[8], std::vector<tNote>* pNotes) {
  for (int i = 0; i < 8; ++i)
    pNotes->push_back({tVoice::kBass, fBar + 0.5 * i, 0.35, vChord[0] - 12 + aSteps[i], i % 2 ? 0.3 : 0.4});
}

// The bass holding the root for the whole bar.
void AddLongBass(const std::vector<int>& vChord, double fBar, std::vector<tNote>* pNotes) {
  pNotes->push_back({tVoice::kBass, fBar, 4.0, vChord[0] - 12, 0.4});
}

// The drum kit: kick on one and three (and before the next bar every other bar), snare on two and
// four, hats in eighths; a light kit plays softer, a driving one kicks every beat.
enum class tKit { kLight, kFull, kDriving };

void AddDrums(int iBar, tKit eKit, std::vector<tNote>* pNotes) {
  const double fBar = static_cast<double>(iBar * kBeatsPerBar);
  const double fSoft = eKit == tKit::kLight ? 0.6 : 1.0;
  if (eKit == tKit::kDriving) {
    for (int iBeat = 0; iBeat < kBeatsPerBar; ++iBeat) pNotes->push_back({tVoice::kKick, fBar + iBeat, 0.25, 0, 0.6});
  } else {
    pNotes->push_back({tVoice::kKick, fBar, 0.25, 0, 0.7 * fSoft});
    pNotes->push_back({tVoice::kKick, fBar + 2.0, 0.25, 0, 0.6 * fSoft});
    if (iBar % 2 == 1) pNotes->push_back({tVoice::kKick, fBar + 3.5, 0.25, 0, 0.45 * fSoft});
  }
  pNotes->push_back({tVoice::kSnare, fBar + 1.0, 0.25, 0, 0.35 * fSoft});
  pNotes->push_back({tVoice::kSnare, fBar + 3.0, 0.25, 0, 0.35 * fSoft});
  for (int i = 0; i < 8; ++i)
    pNotes->push_back({tVoice::kHat, fBar + 0.5 * i, 0.1, 0, (i % 2 ? 0.22 : 0.12) * fSoft});
}

// The bell doubles the lead an octave up from the beat on, at its own loudness.
void DoubleWithBell(double fFrom, double fTo, double fLoudness, std::vector<tNote>* pNotes) {
  const size_t uLeadNotes = pNotes->size();
  for (size_t i = 0; i < uLeadNotes; ++i) {
    const tNote& note = (*pNotes)[i];
    if (note.m_eVoice == tVoice::kLead && note.m_fBeat >= fFrom && note.m_fBeat < fTo)
      pNotes->push_back({tVoice::kBell, note.m_fBeat, note.m_fBeats, note.m_iKey + 12, fLoudness});
  }
}

// Menu and map: a calm tune in F major at 90 beats a minute, a flute over a harp's rolling
// arpeggios, a soft pad and a bass; a small bell joins the flute in the middle part.
constexpr const char* kMenuChords =
    "F Dm Bb C F Dm Gm C "
    "Dm Bb F C Dm Bb Gm C "
    "F Am Bb C F Dm Gm C";
constexpr const char* kMenuTheme =
    "A4:1.5 G4:0.5 F4:1 C5:1  D5:2 C5:1 A4:1  Bb4:1.5 A4:0.5 G4:1 F4:1  G4:3 r:1 "
    "A4:1.5 G4:0.5 F4:1 A4:1  D5:1.5 E5:0.5 F5:1 D5:1  C5:1 Bb4:1 A4:1 G4:1  E4:1 G4:1 C5:2 ";
constexpr const char* kMenuMiddle =
    "F5:1 E5:0.5 D5:0.5 A4:2  D5:1 C5:0.5 Bb4:0.5 F4:2  C5:1 A4:0.5 C5:0.5 F5:1.5 E5:0.5  E5:2 D5:1 C5:1 "
    "F5:1 E5:0.5 D5:0.5 A4:1.5 D5:0.5  F5:1.5 E5:0.5 D5:1 Bb4:1  Bb4:1 D5:1 G5:1.5 F5:0.5  E5:2 r:2 ";
constexpr const char* kMenuReturn =
    "A4:1.5 G4:0.5 F4:1 C5:1  E5:2 C5:1 A4:1  D5:1.5 C5:0.5 Bb4:1 A4:1  G4:3 r:1 "
    "A4:1.5 G4:0.5 F4:1 A4:1  D5:1.5 E5:0.5 F5:1 A5:1  G5:1 F5:1 D5:1 Bb4:1  C5:1 E5:1 G4:1 r:1 ";

std::vector<tNote> ComposeMenu() {
  const std::vector<std::vector<int>> vBars = Progression(kMenuChords);
  const double fEnd = static_cast<double>(vBars.size() * kBeatsPerBar);
  std::vector<tNote> vNotes;
  if (!AddMelodies({kMenuTheme, kMenuMiddle, kMenuReturn}, tVoice::kLead, 0, 0.55, fEnd, &vNotes)) return {};
  // The bell joins the flute an octave up in the middle part.
  if (AddMelody(kMenuMiddle, tVoice::kBell, 32.0, 12, 0.12, &vNotes) != 64.0) return {};
  for (size_t uBar = 0; uBar < vBars.size(); ++uBar) {
    const std::vector<int>& vChord = vBars[uBar];
    if (vChord.empty()) return {};
    const double fBar = static_cast<double>(uBar * kBeatsPerBar);
    AddRoll(vChord, fBar, &vNotes);
    AddPad(vChord, fBar, 0.07, &vNotes);
    AddWalkingBass(vChord, fBar, &vNotes);
  }
  return vNotes;
}

// Levels: a bright tune in C major at 120 beats a minute, the same flute, bell, pad and bass with a
// bouncing bass line, off-beat harp chords and a light drum kit.
constexpr const char* kLevelChords =
    "C G Am F C G F C "
    "Am F C G Am F G G "
    "C G Am F C G F C "
    "Am F C G Am F G G";
constexpr const char* kLevelTheme =
    "E5:0.5 G5:0.5 E5:0.5 D5:0.5 C5:1 G4:1  D5:0.5 B4:0.5 D5:0.5 G5:0.5 F5:1 D5:1 "
    "C5:0.5 E5:0.5 A5:0.5 G5:0.5 E5:1 C5:1  A4:0.5 C5:0.5 F5:1 E5:1 r:1 "
    "E5:0.5 G5:0.5 E5:0.5 D5:0.5 C5:1 E5:1  D5:0.5 G5:0.5 B5:0.5 A5:0.5 G5:1 D5:1 "
    "C5:0.5 D5:0.5 F5:0.5 E5:0.5 D5:1 A4:1  C5:2 r:2 ";
constexpr const char* kLevelMiddle =
    "A5:1 G5:0.5 E5:0.5 C5:1 E5:1  F5:1 E5:0.5 C5:0.5 A4:2  G5:1 E5:0.5 C5:0.5 G4:1 C5:1 "
    "B4:0.5 C5:0.5 D5:1 G5:2  A5:1 G5:0.5 E5:0.5 C5:1 E5:1  F5:0.5 G5:0.5 A5:1 C6:1 A5:1 "
    "G5:1 F5:0.5 D5:0.5 B4:1 D5:1  G5:0.5 F5:0.5 D5:0.5 B4:0.5 G4:2 ";
constexpr int kLevelBounce[] = {0, 0, 12, 0, 7, 0, 12, 7};  // bass steps over the root, eighth by eighth

std::vector<tNote> ComposeLevel() {
  const std::vector<std::vector<int>> vBars = Progression(kLevelChords);
  const double fEnd = static_cast<double>(vBars.size() * kBeatsPerBar);
  std::vector<tNote> vNotes;
  if (!AddMelodies({kLevelTheme, kLevelMiddle, kLevelTheme, kLevelMiddle}, tVoice::kLead, 0, 0.5, fEnd,
                   &vNotes))
    return {};
  // In the second half the bell doubles the flute an octave up.
  DoubleWithBell(fEnd / 2.0, fEnd, 0.1, &vNotes);
  for (size_t uBar = 0; uBar < vBars.size(); ++uBar) {
    const std::vector<int>& vChord = vBars[uBar];
    if (vChord.empty()) return {};
    const double fBar = static_cast<double>(uBar * kBeatsPerBar);
    AddBouncingBass(vChord, fBar, kLevelBounce, &vNotes);
    AddOffbeats(vChord, fBar, 0.13, &vNotes);
    AddPad(vChord, fBar, 0.05, &vNotes);
    AddDrums(static_cast<int>(uBar), tKit::kFull, &vNotes);
  }
  return vNotes;
}

// The soundtracks of the extras menu, each a loop of its own mood in the same band's sound.

// "Morning in Brimwald": the valley waking, D major at 84 beats a minute, the flute over the rolling
// harp; the bell joins in the third line.
constexpr const char* kMorningChords = "D A Bm G D A G A Bm G D A G A D D";
constexpr const char* kMorningTune =
    "F#5:1 E5:0.5 D5:0.5 A4:2  C#5:1 D5:0.5 E5:0.5 E5:2  D5:1 C#5:0.5 B4:0.5 F#4:2  G4:1 A4:0.5 B4:0.5 D5:2 "
    "F#5:1 E5:0.5 D5:0.5 A4:1.5 B4:0.5  C#5:1 E5:1 A5:2  G5:1.5 F#5:0.5 E5:1 D5:1  E5:3 r:1 "
    "F#5:1.5 E5:0.5 D5:1 B4:1  D5:1.5 C#5:0.5 B4:1 G4:1  A4:1 D5:1 F#5:1 A5:1  G5:1 F#5:1 E5:2 "
    "D5:1 E5:0.5 F#5:0.5 G5:1 B4:1  C#5:1 D5:0.5 E5:0.5 A4:2  F#5:1 E5:0.5 D5:0.5 E5:1 C#5:1  D5:3 r:1 ";

std::vector<tNote> ComposeMorning() {
  const std::vector<std::vector<int>> vBars = Progression(kMorningChords);
  const double fEnd = static_cast<double>(vBars.size() * kBeatsPerBar);
  std::vector<tNote> vNotes;
  if (!AddMelodies({kMorningTune}, tVoice::kLead, 0, 0.55, fEnd, &vNotes)) return {};
  DoubleWithBell(32.0, 48.0, 0.12, &vNotes);
  for (size_t uBar = 0; uBar < vBars.size(); ++uBar) {
    const std::vector<int>& vChord = vBars[uBar];
    if (vChord.empty()) return {};
    const double fBar = static_cast<double>(uBar * kBeatsPerBar);
    AddRoll(vChord, fBar, &vNotes);
    AddPad(vChord, fBar, 0.07, &vNotes);
    AddWalkingBass(vChord, fBar, &vNotes);
  }
  return vNotes;
}

// "Crew on the Move": the crew setting out, G major at 126 beats a minute, a bouncing bass, off-beat
// harp and the full kit under a running tune; its first part comes back at the end.
constexpr const char* kMoveChords = "G D Em C G D C D Em C G D Em C Am D G D Em C G D C G";
constexpr const char* kMoveTheme =
    "G4:0.5 B4:0.5 D5:0.5 B4:0.5 G5:1 D5:1  F#5:0.5 E5:0.5 D5:0.5 A4:0.5 D5:2 "
    "E5:0.5 G5:0.5 B5:0.5 G5:0.5 E5:1 B4:1  C5:0.5 E5:0.5 G5:1 E5:1 r:1 "
    "G5:0.5 F#5:0.5 G5:0.5 D5:0.5 B4:1 G4:1  A4:0.5 B4:0.5 C5:0.5 D5:0.5 F#5:1 A5:1  G5:1 E5:0.5 C5:0.5 E5:1 G5:1 ";
constexpr const char* kMoveTurn = "F#5:2 A5:1 r:1 ";
constexpr const char* kMoveMiddle =
    "B5:1 A5:0.5 G5:0.5 E5:2  G5:1 F#5:0.5 E5:0.5 C5:2  D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1  F#5:1 E5:0.5 D5:0.5 A4:2 "
    "G5:1 F#5:0.5 E5:0.5 B4:1 E5:1  E5:1 D5:0.5 C5:0.5 G4:1 C5:1  C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:1  D5:1 F#5:1 A5:1 r:1 ";
constexpr const char* kMoveEnd = "G5:2 D5:1 r:1 ";
constexpr int kMoveBounce[] = {0, 0, 12, 0, 7, 0, 12, 7};

std::vector<tNote> ComposeMove() {
  const std::vector<std::vector<int>> vBars = Progression(kMoveChords);
  const double fEnd = static_cast<double>(vBars.size() * kBeatsPerBar);
  std::vector<tNote> vNotes;
  if (!AddMelodies({kMoveTheme, kMoveTurn, kMoveMiddle, kMoveTheme, kMoveEnd}, tVoice::kLead, 0, 0.5, fEnd,
                   &vNotes))
    return {};
  DoubleWithBell(32.0, 64.0, 0.1, &vNotes);
  for (size_t uBar = 0; uBar < vBars.size(); ++uBar) {
    const std::vector<int>& vChord = vBars[uBar];
    if (vChord.empty()) return {};
    const double fBar = static_cast<double>(uBar * kBeatsPerBar);
    AddBouncingBass(vChord, fBar, kMoveBounce, &vNotes);
    AddOffbeats(vChord, fBar, 0.13, &vNotes);
    AddPad(vChord, fBar, 0.05, &vNotes);
    AddDrums(static_cast<int>(uBar), tKit::kFull, &vNotes);
  }
  return vNotes;
}

// "Embers and Smoke": a fire to fight, A minor at 112 beats a minute, a driving bass and kick under
// a pressing tune, the pad dark and low.
constexpr const char* kEmbersChords = "Am Am F G Am Am F E Dm Am F E Dm Am E E Am F G Am";
constexpr const char* kEmbersTune =
    "A4:1.5 C5:0.5 E5:1 A4:1  G4:0.5 A4:0.5 C5:0.5 D5:0.5 E5:2  F5:1.5 E5:0.5 C5:1 A4:1  B4:1 D5:1 G5:1 D5:1 "
    "E5:1.5 D5:0.5 C5:1 E5:1  A5:1 G5:0.5 E5:0.5 C5:2  F5:1 A5:1 C6:1 A5:1  G#5:2 B5:1 r:1 "
    "D5:1 F5:0.5 A5:0.5 D6:2  C6:1 B5:0.5 A5:0.5 E5:2  F5:1 E5:0.5 D5:0.5 C5:1 A4:1  B4:1 E5:1 G#5:2 "
    "A5:1 G5:0.5 F5:0.5 D5:2  E5:1 C5:0.5 A4:0.5 E4:2  G#4:1 B4:1 E5:1 G#5:1  B5:3 r:1 "
    "A4:1.5 C5:0.5 E5:1 A5:1  F5:1 E5:0.5 D5:0.5 C5:2  D5:1 E5:0.5 F5:0.5 G5:1 B4:1  A4:3 r:1 ";
constexpr int kEmbersDrive[] = {0, 0, 0, 0, 0, 0, 12, 0};

std::vector<tNote> ComposeEmbers() {
  const std::vector<std::vector<int>> vBars = Progression(kEmbersChords);
  const double fEnd = static_cast<double>(vBars.size() * kBeatsPerBar);
  std::vector<tNote> vNotes;
  if (!AddMelodies({kEmbersTune}, tVoice::kLead, 0, 0.5, fEnd, &vNotes)) return {};
  for (size_t uBar = 0; uBar < vBars.size(); ++uBar) {
    const std::vector<int>& vChord = vBars[uBar];
    if (vChord.empty()) return {};
    const double fBar = static_cast<double>(uBar * kBeatsPerBar);
    AddBouncingBass(vChord, fBar, kEmbersDrive, &vNotes);
    AddOffbeats(vChord, fBar, 0.1, &vNotes);
    AddPad(vChord, fBar, 0.06, &vNotes);
    AddDrums(static_cast<int>(uBar), tKit::kDriving, &vNotes);
  }
  return vNotes;
}

// "Night Watch": the valley asleep, E minor at 72 beats a minute, the bell and the flute together
// over the slow harp, the pad and a held bass; no drums.
constexpr const char* kNightChords = "Em C G D Em C Am B Em C D Em";
constexpr const char* kNightTune =
    "B4:2 G4:1 E4:1  G4:2 E5:2  D5:1.5 B4:0.5 G4:2  F#4:1 A4:1 D5:2 "
    "E5:2 D5:1 B4:1  C5:1 B4:1 G4:2  A4:1 C5:1 E5:1 A5:1  F#5:3 r:1 "
    "G5:2 F#5:1 E5:1  E5:1 D5:1 C5:2  A4:1 D5:1 F#5:2  E5:3 r:1 ";

std::vector<tNote> ComposeNight() {
  const std::vector<std::vector<int>> vBars = Progression(kNightChords);
  const double fEnd = static_cast<double>(vBars.size() * kBeatsPerBar);
  std::vector<tNote> vNotes;
  if (!AddMelodies({kNightTune}, tVoice::kLead, 0, 0.4, fEnd, &vNotes)) return {};
  DoubleWithBell(0.0, fEnd, 0.16, &vNotes);
  for (size_t uBar = 0; uBar < vBars.size(); ++uBar) {
    const std::vector<int>& vChord = vBars[uBar];
    if (vChord.empty()) return {};
    const double fBar = static_cast<double>(uBar * kBeatsPerBar);
    AddSlowRoll(vChord, fBar, &vNotes);
    AddPad(vChord, fBar, 0.09, &vNotes);
    AddLongBass(vChord, fBar, &vNotes);
  }
  return vNotes;
}

// "Homeward Road": the day's work done, C major at 96 beats a minute, the flute over the harp, the
// walking bass and a soft kit.
constexpr const char* kHomeChords = "C Am F G C Am Dm G F G Em Am F G C C";
constexpr const char* kHomeTune =
    "E5:1 G5:1 E5:0.5 D5:0.5 C5:1  A4:1 C5:1 E5:2  F5:1 E5:0.5 D5:0.5 C5:1 A4:1  G4:1 B4:1 D5:2 "
    "E5:1 G5:1 C6:1 G5:1  A5:1.5 G5:0.5 E5:2  F5:1 E5:0.5 D5:0.5 A4:1 D5:1  B4:2 G4:1 r:1 "
    "A5:1 G5:0.5 F5:0.5 C5:2  B4:1 D5:1 G5:2  G5:1 F5:0.5 E5:0.5 B4:1 E5:1  C5:1 E5:1 A5:2 "
    "A5:1 G5:1 F5:1 A4:1  B4:1 D5:1 F5:1 G5:1  E5:1.5 D5:0.5 C5:1 G4:1  C5:3 r:1 ";

std::vector<tNote> ComposeHome() {
  const std::vector<std::vector<int>> vBars = Progression(kHomeChords);
  const double fEnd = static_cast<double>(vBars.size() * kBeatsPerBar);
  std::vector<tNote> vNotes;
  if (!AddMelodies({kHomeTune}, tVoice::kLead, 0, 0.52, fEnd, &vNotes)) return {};
  DoubleWithBell(48.0, 64.0, 0.1, &vNotes);
  for (size_t uBar = 0; uBar < vBars.size(); ++uBar) {
    const std::vector<int>& vChord = vBars[uBar];
    if (vChord.empty()) return {};
    const double fBar = static_cast<double>(uBar * kBeatsPerBar);
    AddRoll(vChord, fBar, &vNotes);
    AddPad(vChord, fBar, 0.06, &vNotes);
    AddWalkingBass(vChord, fBar, &vNotes);
    AddDrums(static_cast<int>(uBar), tKit::kLight, &vNotes);
  }
  return vNotes;
}

}  // namespace

const std::vector<tPiece>& GetPieces() {
  static const std::vector<tPiece> s_vPieces = {
      {"music0", kMusicFolder, 90.0, 24 * kBeatsPerBar, &ComposeMenu},
      {"music1", kMusicFolder, 120.0, 32 * kBeatsPerBar, &ComposeLevel},
      {"soundtrack0", kSoundtrackFolder, 84.0, 16 * kBeatsPerBar, &ComposeMorning},
      {"soundtrack1", kSoundtrackFolder, 126.0, 24 * kBeatsPerBar, &ComposeMove},
      {"soundtrack2", kSoundtrackFolder, 112.0, 20 * kBeatsPerBar, &ComposeEmbers},
      {"soundtrack3", kSoundtrackFolder, 72.0, 12 * kBeatsPerBar, &ComposeNight},
      {"soundtrack4", kSoundtrackFolder, 96.0, 16 * kBeatsPerBar, &ComposeHome},
  };
  return s_vPieces;
}

}  // namespace musicgen
