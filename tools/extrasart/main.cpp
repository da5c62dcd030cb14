// extrasart: the pictures of the bonus content that are not drawn as sprites: the level icons and
// pictures drawn from the level files, and the concept art's previews and downloads.
// Usage: extrasart levels ART_FOLDER DATA_FOLDER [OUTPUT_FOLDER]
//        extrasart concept ART_FOLDER OUTPUT_FOLDER
// An output folder is a data folder (for the levels, the data folder itself when it is not given);
// every run writes the same bytes. Exit codes: 0 written, 1 a picture could not be made or written, 2 wrong
// arguments.
#include <cstdio>
#include <string>

#include "tools/extrasart/ConceptArt.h"
#include "tools/extrasart/LevelArt.h"

int main(int argc, char** argv) {
  const std::string sCommand = argc > 1 ? argv[1] : "";
  std::string sError;
  bool bDone = false;
  if (sCommand == "levels" && (argc == 4 || argc == 5)) {
    bDone = extrasart::BuildLevelArt(argv[2], argv[3], argv[argc == 5 ? 4 : 3], &sError);
  } else if (sCommand == "concept" && argc == 4) {
    bDone = extrasart::BuildConceptArt(argv[2], argv[3], &sError);
  } else {
    std::fprintf(stderr,
                 "usage: extrasart levels ART_FOLDER DATA_FOLDER [OUTPUT_FOLDER]\n"
                 "       extrasart concept ART_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  if (bDone) return 0;
  std::fprintf(stderr, "extrasart: %s\n", sError.c_str());
  return 1;
}
