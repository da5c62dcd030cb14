// The font builder run into a fresh folder gives the bundled font files byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

const char* const kFontFiles[] = {
    "system9.png",     "system9.lua",     "system16.png",       "system16.lua",
    "ArialBold18.png", "ArialBold18.lua", "ArialRegular18.png", "ArialRegular18.lua",
};

TEST(FontGen, ReproducesTheBundledFontsByteForByte) {
  cTempFolder folder;
  const std::string sCommand = std::string("'") + FONTGEN_EXE + "' '" + folder.GetPath() + "'";
  ASSERT_EQ(std::system(sCommand.c_str()), 0) << sCommand;
  for (const char* pFile : kFontFiles) {
    const std::string sMade = ReadWholeFile(folder / pFile);
    const std::string sBundled = ReadWholeFile(std::string(BRIMWALD_DATA) + "/font/en/" + pFile);
    ASSERT_FALSE(sBundled.empty()) << pFile;
    EXPECT_TRUE(sMade == sBundled) << pFile << " differs: " << sMade.size() << " bytes made, "
                                   << sBundled.size() << " bundled";
  }
}

TEST(FontGen, RefusesAFolderWithoutTheFaces) {
  cTempFolder folder;
  const std::string sCommand =
      std::string("'") + FONTGEN_EXE + "' '" + folder.GetPath() + "' '" + folder.GetPath() + "' 2>/dev/null";
  EXPECT_NE(std::system(sCommand.c_str()), 0);
  EXPECT_EQ(ReadWholeFile(folder / "system9.png"), "");
}

}  // namespace
}  // namespace qel::test
