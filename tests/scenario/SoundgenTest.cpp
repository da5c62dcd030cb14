// The sound-effect synthesiser reproduces the committed sounds byte for byte, and writes one for every
// name the engine's controls play.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/gui/SysCtrlSounds.h"
#include "tests/scenario/support/FolderFiles.h"
#include "tests/scenario/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

TEST(Soundgen, RebuildsTheCommittedSoundsByteForByte) {
  cTempFolder output;
  ASSERT_EQ(RunProgram({SOUNDGEN_EXE, output.GetPath()}), 0);
  const std::filesystem::path committed = std::filesystem::path(BRIMWALD_DATA) / "sound";
  const std::set<std::string> names = FileNames(output / "sound");
  EXPECT_EQ(names, FileNames(committed));  // no committed sound the tool does not make
  for (const std::string& sName : names)
    EXPECT_TRUE(ReadWholeFile(output / ("sound/" + sName)) == ReadWholeFile((committed / sName).string()))
        << sName << " differs";
  for (const char* pPlayed : {"lighting", kClickSound, kMouseInSound})
    EXPECT_EQ(names.count(std::string(pPlayed) + ".ogg"), 1u) << pPlayed;
}

TEST(Soundgen, RefusesWrongArgumentsAndWritesNothing) {
  cTempFolder output;
  EXPECT_EQ(RunProgram({SOUNDGEN_EXE}), 2);
  EXPECT_EQ(RunProgram({SOUNDGEN_EXE, output.GetPath(), output.GetPath()}), 2);
  EXPECT_TRUE(std::filesystem::is_empty(output.GetPath()));
}

TEST(Soundgen, FailsWhereTheSoundFolderCannotBeMade) {
  cTempFolder output;
  WriteWholeFile(output / "sound", "a file where the folder belongs");
  EXPECT_EQ(RunProgram({SOUNDGEN_EXE, output.GetPath()}), 1);
  EXPECT_EQ(ReadWholeFile(output / "sound"), "a file where the folder belongs");
}

}  // namespace
}  // namespace qel::test
