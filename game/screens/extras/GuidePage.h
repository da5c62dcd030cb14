#pragma once
// What the level and character guide pages share: the paragraphs of a description read from the
// locale until its end entry, and previous and next that wrap round the entries of the last list.
#include <string>

class cSmoothListCtrl;

inline constexpr int kMaxParagraphs = 100;  // paragraph keys a description may use

// Runs the description file, which puts the paragraphs' texts in the locale, and appends the texts of
// the keys prefix + 0, prefix + 1, ... up to the first whose text is the absent entry, each a wrapped
// paragraph in the description colour (a missing key gives an empty one). A page whose description
// has not been written yet (no file) shows no paragraphs.
void AddDescription(cSmoothListCtrl& list, const std::string& sFile, const std::string& sKeyPrefix);
// The entry before and after the index among the entries of the last list, wrapping round.
int PreviousEntry(int iIndex);
int NextEntry(int iIndex);
