#include "tools/musicgen/Pieces.h"

#include <sstream>
#include <string>

namespace musicgen {
namespace {

constexpr int kBeatsPerBar = 4;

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
    // The harp rolls up and down the chord: root, fifth, octave, third and fifth above, and back.
    const int aRoll[] = {vChord[0],      vChord[2],      vChord[0] + 12, vChord[1] + 12,
                         vChord[2] + 12, vChord[1] + 12, vChord[0] + 12, vChord[2]};
    for (int i = 0; i < 8; ++i)
      vNotes.push_back({tVoice::kPluck, fBar + 0.5 * i, 0.5, aRoll[i], i == 0 ? 0.34 : 0.26});
    for (int iKey : vChord) vNotes.push_back({tVoice::kPad, fBar, 4.0, iKey + 12, 0.07});
    vNotes.push_back({tVoice::kBass, fBar, 1.5, vChord[0] - 12, 0.45});
    vNotes.push_back({tVoice::kBass, fBar + 2.0, 1.5, vChord[2] - 12, 0.35});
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

std::vector<tNote> ComposeLevel() {
  const std::vector<std::vector<int>> vBars = Progression(kLevelChords);
  const double fEnd = static_cast<double>(vBars.size() * kBeatsPerBar);
  std::vector<tNote> vNotes;
  if (!AddMelodies({kLevelTheme, kLevelMiddle, kLevelTheme, kLevelMiddle}, tVoice::kLead, 0, 0.5, fEnd,
                   &vNotes))
    return {};
  // In the second half the bell doubles the flute an octave up.
  const size_t uLeadNotes = vNotes.size();
  for (size_t i = 0; i < uLeadNotes; ++i)
    if (vNotes[i].m_fBeat >= fEnd / 2.0)
      vNotes.push_back({tVoice::kBell, vNotes[i].m_fBeat, vNotes[i].m_fBeats, vNotes[i].m_iKey + 12, 0.1});
  constexpr int kBounce[] = {0, 0, 12, 0, 7, 0, 12, 7};  // bass steps over the root, eighth by eighth
  for (size_t uBar = 0; uBar < vBars.size(); ++uBar) {
    const std::vector<int>& vChord = vBars[uBar];
    if (vChord.empty()) return {};
    const double fBar = static_cast<double>(uBar * kBeatsPerBar);
    for (int i = 0; i < 8; ++i)
      vNotes.push_back({tVoice::kBass, fBar + 0.5 * i, 0.35, vChord[0] - 12 + kBounce[i], i % 2 ? 0.3 : 0.4});
    for (int iBeat = 0; iBeat < kBeatsPerBar; ++iBeat)
      for (int iKey : vChord) vNotes.push_back({tVoice::kPluck, fBar + iBeat + 0.5, 0.3, iKey + 12, 0.13});
    for (int iKey : vChord) vNotes.push_back({tVoice::kPad, fBar, 4.0, iKey + 12, 0.05});
    vNotes.push_back({tVoice::kKick, fBar, 0.25, 0, 0.7});
    vNotes.push_back({tVoice::kKick, fBar + 2.0, 0.25, 0, 0.6});
    if (uBar % 2 == 1) vNotes.push_back({tVoice::kKick, fBar + 3.5, 0.25, 0, 0.45});
    vNotes.push_back({tVoice::kSnare, fBar + 1.0, 0.25, 0, 0.35});
    vNotes.push_back({tVoice::kSnare, fBar + 3.0, 0.25, 0, 0.35});
    for (int i = 0; i < 8; ++i) vNotes.push_back({tVoice::kHat, fBar + 0.5 * i, 0.1, 0, i % 2 ? 0.22 : 0.12});
  }
  return vNotes;
}

}  // namespace

const std::vector<tPiece>& GetPieces() {
  static const std::vector<tPiece> s_vPieces = {
      {"music0", 90.0, 24 * kBeatsPerBar, &ComposeMenu},
      {"music1", 120.0, 32 * kBeatsPerBar, &ComposeLevel},
  };
  return s_vPieces;
}

}  // namespace musicgen
