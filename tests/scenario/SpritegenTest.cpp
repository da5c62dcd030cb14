// The sprite pipeline run on the repository's art reproduces the committed atlases and sprite
// descriptions byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/scenario/support/RunProgram.h"
#include "tests/support/TempFolder.h"

namespace qel::test {
namespace {

TEST(Spritegen, RebuildsTheCommittedAtlasesByteForByte) {
  cTempFolder output;
  ASSERT_EQ(RunProgram({SPRITEGEN_EXE, BRIMWALD_ART, output.GetPath()}), 0);
  int iFiles = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(output.GetPath())) {
    if (!entry.is_regular_file()) continue;
    const std::string sRelative = std::filesystem::relative(entry.path(), output.GetPath()).string();
    const std::string sCommitted = std::string(BRIMWALD_DATA) + "/" + sRelative;
    ASSERT_TRUE(std::filesystem::exists(sCommitted)) << sRelative << " is not committed";
    EXPECT_TRUE(ReadWholeFile(entry.path().string()) == ReadWholeFile(sCommitted)) << sRelative << " differs";
    ++iFiles;
  }
  EXPECT_GE(iFiles, 4);  // a picture and a description for each of the crew and the props
}

TEST(Spritegen, RefusesAnArtFolderWithoutManifests) {
  cTempFolder art, output;
  EXPECT_EQ(RunProgram({SPRITEGEN_EXE, art.GetPath(), output.GetPath()}), 1);
  EXPECT_EQ(RunProgram({SPRITEGEN_EXE}), 2);
  EXPECT_TRUE(std::filesystem::is_empty(output.GetPath()));
}

TEST(Spritegen, StopsOnArtThatDoesNotMatchItsManifest) {
  struct tCase {
    const char* m_pName;
    const char* m_pSprite;
  };
  const tCase aCases[] = {
      {"no such part", "{area = 'a', svg = 'dot.svg', parts = {{id = 'missing'}}}"},
      {"no such marker", "{area = 'a', svg = 'dot.svg', markers = {{id = 'missing'}}}"},
      {"no such drawing", "{area = 'a', svg = 'none.svg'}"},
      {"no area name", "{svg = 'dot.svg'}"},
      {"too many frames", "{area = 'a', svg = 'dot.svg', frames = 100000}"},
      {"a part far from its anchor",
       "{area = 'a', svg = 'dot.svg', anchor = {x = 4, y = 4}, scale = 16, frames = 4, parts = {{id = 'dot', "
       "move = {x = 900}}}}"},
  };
  for (const tCase& c : aCases) {
    cTempFolder art, output;
    std::filesystem::create_directory(art / "bad");
    WriteWholeFile(art / "bad/dot.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><circle id='dot' cx='4' "
                   "cy='4' r='3'/></svg>");
    WriteWholeFile(art / "bad/atlas.lua",
                   std::string("return {name = 'bad', folder = 'texture', sprites = {") + c.m_pSprite + "}}");
    EXPECT_EQ(RunProgram({SPRITEGEN_EXE, art.GetPath(), output.GetPath()}), 1) << c.m_pName;
    EXPECT_FALSE(std::filesystem::exists(output / "texture/bad.png")) << c.m_pName;
  }
}

// A grid of whole cells: a cell must divide the width and the cells must fill a picture whose height is a
// power of two, else the tiles would not be where a tiled texture looks for them.
TEST(Spritegen, GridOfCellsFillsItsPictureExactly) {
  struct tCase {
    const char* m_pName;
    const char* m_pAtlas;
    int m_iExit;
  };
  const tCase aCases[] = {
      {"four cells of 16 in two rows",
       "width = 32, cell = 16, sprites = {{area = 'a', svg = 'dot.svg', frames = 4}}", 0},
      {"a cell that does not divide the width",
       "width = 32, cell = 12, sprites = {{area = 'a', svg = 'dot.svg', frames = 4}}", 1},
      {"three rows of cells", "width = 32, cell = 16, sprites = {{area = 'a', svg = 'dot.svg', frames = 5}}",
       1},
  };
  for (const tCase& c : aCases) {
    cTempFolder art, output;
    std::filesystem::create_directories(art / "group/grid");
    WriteWholeFile(art / "group/grid/dot.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><circle id='dot' cx='8' "
                   "cy='8' r='7'/></svg>");
    WriteWholeFile(art / "group/grid/atlas.lua",
                   std::string("return {name = 'grid', folder = 'texture', ") + c.m_pAtlas + "}");
    EXPECT_EQ(RunProgram({SPRITEGEN_EXE, art.GetPath(), output.GetPath()}), c.m_iExit) << c.m_pName;
    EXPECT_EQ(std::filesystem::exists(output / "texture/grid.png"), c.m_iExit == 0) << c.m_pName;
    if (c.m_iExit == 0) {  // every cell whole, its anchor at the centre
      const std::string sDescription = ReadWholeFile(output / "texture/grid.lua");
      EXPECT_NE(sDescription.find("{u = 0.5, v = 0, cu = 0.5, cv = 0.5, dx = 8, dy = 8, w = 16, h = 16}"),
                std::string::npos)
          << sDescription;
    }
  }
}

// Painted cells: the picture keeps its whole cells, the area names only the painted part of each, with
// the anchor's offset in it; the option needs cells.
TEST(Spritegen, PaintedCellsNameThePaintedPartOfEachWholeCell) {
  struct tCase {
    const char* m_pName;
    const char* m_pAtlas;
    int m_iExit;
  };
  const char* const pSprite = "sprites = {{area = 'a', svg = 'box.svg', anchor = {x = 8, y = 8}}}";
  const tCase aCases[] = {
      {"whole cells", "width = 16, cell = 16, ", 0},
      {"painted cells", "width = 16, cell = 16, painted_cells = true, ", 0},
      {"painted cells without cells", "width = 16, painted_cells = true, ", 1},
  };
  std::string aPictures[2];
  for (const tCase& c : aCases) {
    cTempFolder art, output;
    std::filesystem::create_directory(art / "cells");
    WriteWholeFile(art / "cells/box.svg",
                   "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><rect x='3' y='5' "
                   "width='6' height='4'/></svg>");
    WriteWholeFile(art / "cells/atlas.lua",
                   std::string("return {name = 'cells', folder = 'texture', ") + c.m_pAtlas + pSprite + "}");
    ASSERT_EQ(RunProgram({SPRITEGEN_EXE, art.GetPath(), output.GetPath()}), c.m_iExit) << c.m_pName;
    if (c.m_iExit != 0) continue;
    const bool bPainted = &c != &aCases[0];
    aPictures[bPainted] = ReadWholeFile(output / "texture/cells.png");
    // The painted pixels are columns 3 to 8 and rows 5 to 8 from the top of the 16 x 16 cell.
    const char* pNode = bPainted
                            ? "{u = 0.1875, v = 0.4375, cu = 0.375, cv = 0.25, dx = 5, dy = 1, w = 6, h = 4}"
                            : "{u = 0, v = 0, cu = 1, cv = 1, dx = 8, dy = 8, w = 16, h = 16}";
    const std::string sDescription = ReadWholeFile(output / "texture/cells.lua");
    EXPECT_NE(sDescription.find(pNode), std::string::npos) << c.m_pName << "\n" << sDescription;
  }
  EXPECT_FALSE(aPictures[0].empty());
  EXPECT_TRUE(aPictures[0] == aPictures[1]) << "the cells are not whole";
}

// A direction series names its headings as the game's "%s%i" keys look them up, and a part with a
// phase window is drawn only in its frames: the first frame of the two is empty, the second the dot.
TEST(Spritegen, SeriesNamesHeadingsAndPartsShowInTheirPhaseWindow) {
  cTempFolder art, output;
  std::filesystem::create_directories(art / "unit");
  WriteWholeFile(art / "unit/dot.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><circle id='dot' cx='8' "
                 "cy='8' r='7'/></svg>");
  WriteWholeFile(art / "unit/atlas.lua",
                 "return {name = 'unit', folder = 'texture', sprites = {{area = 'run', svg = 'dot.svg', "
                 "anchor = {x = 8, y = 8}, headings = 2, series = true, frames = 2, "
                 "parts = {{id = 'dot', from = 0.5}}}}}");
  ASSERT_EQ(RunProgram({SPRITEGEN_EXE, art.GetPath(), output.GetPath()}), 0);
  const std::string sDescription = ReadWholeFile(output / "texture/unit.lua");
  EXPECT_NE(sDescription.find("createTextureInfoEx(\"run0\")"), std::string::npos) << sDescription;
  EXPECT_NE(sDescription.find("createTextureInfoEx(\"run1\")"), std::string::npos) << sDescription;
  EXPECT_EQ(sDescription.find("run_0"), std::string::npos) << sDescription;
  const size_t iFrames = sDescription.find("addTextureInfoExNodes");
  ASSERT_NE(iFrames, std::string::npos);
  const size_t iFirst = sDescription.find("{u = ", iFrames);
  const size_t iSecond = sDescription.find("{u = ", iFirst + 1);
  ASSERT_NE(iSecond, std::string::npos);
  EXPECT_NE(sDescription.substr(iFirst, iSecond - iFirst).find("w = 0, h = 0"), std::string::npos)
      << sDescription;
  EXPECT_EQ(sDescription.substr(iSecond, 80).find("w = 0,"), std::string::npos) << sDescription;
}

}  // namespace
}  // namespace qel::test
