#pragma once
// The written music: notes on a beat grid, chord names and the short melody notation the pieces use.
#include <string>
#include <vector>

namespace musicgen {

// The instruments of the band; each has its own sound, place in the stereo field and echo send.
enum class tVoice { kLead, kPluck, kPad, kBass, kBell, kKick, kSnare, kHat };

struct tNote {
  tVoice m_eVoice;
  double m_fBeat;   // start, in beats from the loop's start
  double m_fBeats;  // held for this many beats
  int m_iKey;       // MIDI key number (60 is middle C); drums ignore it
  double m_fLoudness;
};

// The three keys of a chord named like "F", "Dm", "Bb" or "F#m" (root in octave 3, then third and
// fifth above it); empty for a name it does not know.
std::vector<int> ChordKeys(const std::string& sName);

// Appends the notes of a melody written as "A4:1.5 G4:0.5 r:1" (note or rest, colon, beats; "b" and
// "#" after the letter) from the given beat, and answers the beat after its last note; -1 for a
// token it cannot read.
double AddMelody(const std::string& sMelody, tVoice eVoice, double fBeat, int iTranspose, double fLoudness,
                 std::vector<tNote>* pNotes);

}  // namespace musicgen
