// The bonus content's picture tool: run on the repository's art and data it reproduces the committed
// level icons and pictures and the concept art's previews and downloads byte for byte, so that a
// level added or changed without running it again fails here; wrong input writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tests/scenario/support/FolderFiles.h"
#include "tests/scenario/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

const std::filesystem::path kData = BRIMWALD_DATA;

// Every file the tool wrote into the folder is committed with the same bytes, and no committed file
// of the folder is one it did not write.
void ExpectCommitted(const cTempFolder& output, const std::string& sFolder, size_t uFiles) {
  const std::set<std::string> names = FileNames(output / sFolder);
  EXPECT_EQ(names, FileNames(kData / sFolder));
  EXPECT_EQ(names.size(), uFiles);
  for (const std::string& sName : names)
    EXPECT_TRUE(ReadWholeFile(output / (sFolder + "/" + sName)) == ReadWholeFile((kData / sFolder / sName).string()))
        << sFolder << "/" << sName << " differs: run extrasart again";
}

TEST(Extrasart, RedrawsTheCommittedLevelIconsAndPicturesFromTheLevelFiles) {
  cTempFolder output;
  ASSERT_EQ(RunProgram({EXTRASART_EXE, "levels", BRIMWALD_ART, kData.string(), output.GetPath()}), 0);
  ExpectCommitted(output, "texture/extra/levels", 2 * (1 + 7));  // the icons' atlas and seven of pictures
}

TEST(Extrasart, RendersTheCommittedConceptArtPreviewsAndDownloads) {
  cTempFolder output;
  ASSERT_EQ(RunProgram({EXTRASART_EXE, "concept", BRIMWALD_ART, output.GetPath()}), 0);
  ExpectCommitted(output, "texture/extra/art", 2 * 9);
}

TEST(Extrasart, RefusesWrongArgumentsAndArtWithoutItsDrawings) {
  cTempFolder art, output;
  EXPECT_EQ(RunProgram({EXTRASART_EXE}), 2);
  EXPECT_EQ(RunProgram({EXTRASART_EXE, "levels", art.GetPath()}), 2);
  EXPECT_EQ(RunProgram({EXTRASART_EXE, "concept", art.GetPath()}), 2);
  EXPECT_EQ(RunProgram({EXTRASART_EXE, "pictures", art.GetPath(), output.GetPath()}), 2);
  EXPECT_EQ(RunProgram({EXTRASART_EXE, "concept", art.GetPath(), output.GetPath()}), 1);
  EXPECT_EQ(RunProgram({EXTRASART_EXE, "levels", art.GetPath(), kData.string(), output.GetPath()}), 1);
  EXPECT_FALSE(std::filesystem::exists(output / "texture/extra/levels"));
  EXPECT_FALSE(std::filesystem::exists(output / "texture/extra/art/artpreview_0.png"));
}

}  // namespace
}  // namespace qel::test
