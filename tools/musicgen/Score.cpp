#include "tools/musicgen/Score.h"

#include <cstdlib>
#include <sstream>

namespace musicgen {
namespace {

// Semitones of the letter above C; -1 for no note letter.
int LetterSemitones(char cLetter) {
  switch (cLetter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

// The letter and its accidental at the text's start, as semitones above C; the characters read go
// to *pUsed. -1 when the text does not start with a note letter.
int PitchClass(const std::string& sText, size_t* pUsed) {
  int iClass = sText.empty() ? -1 : LetterSemitones(sText[0]);
  *pUsed = 1;
  if (iClass < 0) return -1;
  if (sText.size() > 1 && (sText[1] == 'b' || sText[1] == '#')) {
    iClass += sText[1] == 'b' ? -1 : 1;
    *pUsed = 2;
  }
  return iClass;
}

}  // namespace

std::vector<int> ChordKeys(const std::string& sName) {
  size_t uUsed = 0;
  const int iClass = PitchClass(sName, &uUsed);
  const std::string sQuality = sName.substr(std::min(uUsed, sName.size()));
  if (iClass < 0 || (sQuality != "" && sQuality != "m")) return {};
  const int iRoot = 48 + iClass;
  return {iRoot, iRoot + (sQuality == "m" ? 3 : 4), iRoot + 7};
}

double AddMelody(const std::string& sMelody, tVoice eVoice, double fBeat, int iTranspose, double fLoudness,
                 std::vector<tNote>* pNotes) {
  std::istringstream tokens(sMelody);
  std::string sToken;
  while (tokens >> sToken) {
    const size_t uColon = sToken.find(':');
    if (uColon == std::string::npos) return -1.0;
    char* pEnd = nullptr;
    const double fBeats = std::strtod(sToken.c_str() + uColon + 1, &pEnd);
    if (*pEnd != '\0' || fBeats <= 0.0) return -1.0;
    const std::string sPitch = sToken.substr(0, uColon);
    if (sPitch != "r") {
      size_t uUsed = 0;
      const int iClass = PitchClass(sPitch, &uUsed);
      if (iClass < 0 || uUsed + 1 != sPitch.size() || sPitch[uUsed] < '0' || sPitch[uUsed] > '8') return -1.0;
      const int iKey = 12 * (sPitch[uUsed] - '0' + 1) + iClass + iTranspose;
      pNotes->push_back({eVoice, fBeat, fBeats, iKey, fLoudness});
    }
    fBeat += fBeats;
  }
  return fBeat;
}

}  // namespace musicgen
