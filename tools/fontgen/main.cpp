// fontgen: renders the game's bundled fonts from the DejaVu faces into data/font/<locale>/.
//   fontgen ART_FOLDER OUTPUT_FOLDER [FONT_FOLDER]
// FONT_FOLDER holds the DejaVu TrueType files (default: Debian's fonts-dejavu-core folder); the
// resource icons come from the SVG art in ART_FOLDER. Each font gives <name>.png and <name>.lua in
// OUTPUT_FOLDER; the same inputs always give the same bytes.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/resources/DataManager.h"
#include "tools/fontgen/AtlasPacker.h"
#include "tools/fontgen/FontFiles.h"
#include "tools/fontgen/GlyphRasterizer.h"
#include "tools/fontgen/ResourceIcons.h"

namespace fontgen {
namespace {

constexpr const char* kDefaultFontFolder = "/usr/share/fonts/truetype/dejavu";

struct tFontSpec {
  const char* pName;
  const char* pFile;
  const char* pFace;  // written into the description
  int iPixelSize;     // the em in pixels
};

// The small system font (debug texts, loading figures), the console's font, and the two faces of the
// game's own texts; condensed faces stand where the game's layouts expect narrow letters.
constexpr tFontSpec kFonts[] = {
    {"system9", "DejaVuSans.ttf", "DejaVu Sans", 9},
    {"system16", "DejaVuSans.ttf", "DejaVu Sans", 16},
    {"ArialBold18", "DejaVuSansCondensed-Bold.ttf", "DejaVu Sans Condensed Bold", 18},
    {"ArialRegular18", "DejaVuSansCondensed.ttf", "DejaVu Sans Condensed", 18},
};

// ASCII (the caret "_" among it), Latin-1 and the resource glyphs outside Latin-1: per mille and
// not-equal (one half, one quarter and three quarters are Latin-1).
std::vector<std::uint32_t> CharacterSet() {
  std::vector<std::uint32_t> vCodes;
  for (std::uint32_t u = 0x20; u <= 0x7E; ++u) vCodes.push_back(u);
  for (std::uint32_t u = 0xA0; u <= 0xFF; ++u) vCodes.push_back(u);
  vCodes.push_back(0x2030);
  vCodes.push_back(0x2260);
  return vCodes;
}

struct tFolders {
  std::string m_sArt;
  std::string m_sFonts;
  std::string m_sOutput;
};

bool MakeFont(const tFontSpec& spec, const tFolders& folders) {
  cGlyphRasterizer rasterizer;
  if (!rasterizer.Open(folders.m_sFonts + "/" + spec.pFile, spec.iPixelSize)) return false;
  std::vector<tRenderedGlyph> vGlyphs;
  for (const std::uint32_t uCode : CharacterSet()) {
    if (!rasterizer.Render(uCode, vGlyphs.emplace_back())) {
      std::fprintf(stderr, "fontgen: %s has no glyph U+%04X\n", spec.pFile, uCode);
      return false;
    }
  }
  // The icons are as tall as the ascender and reach half the descender below the baseline: centred
  // on the digits of the amounts before them.
  const int iBottom = rasterizer.GetDescender() / 2;
  const tIconBand band{iBottom, rasterizer.GetAscender() + iBottom};
  if (!DrawResourceIcons(folders.m_sArt, band, vGlyphs)) return false;
  const tAtlasSize size = PackGlyphs(vGlyphs);
  if (size.m_iWidth == 0) {
    std::fprintf(stderr, "fontgen: the glyphs of %s do not fit in one picture\n", spec.pName);
    return false;
  }
  const std::string sBase = folders.m_sOutput + "/" + spec.pName;
  const tFontInfo info{spec.pName, std::string(spec.pFace) + " " + std::to_string(spec.iPixelSize) + " px",
                       rasterizer.GetLineHeight()};
  if (WriteFontPicture(vGlyphs, size, sBase + ".png") != qel::kReadDone ||
      qel::cDataManager::WriteText(FontDescription(info, vGlyphs, size), qel::cPath(sBase + ".lua")) !=
          qel::kReadDone) {
    std::fprintf(stderr, "fontgen: cannot write %s.png and %s.lua\n", sBase.c_str(), sBase.c_str());
    return false;
  }
  return true;
}

}  // namespace
}  // namespace fontgen

int main(int iArgCount, char** ppArgs) {
  if (iArgCount < 3 || iArgCount > 4) {
    std::fprintf(stderr, "usage: fontgen ART_FOLDER OUTPUT_FOLDER [FONT_FOLDER]\n");
    return 2;
  }
  const fontgen::tFolders folders{ppArgs[1], iArgCount == 4 ? ppArgs[3] : fontgen::kDefaultFontFolder,
                                  ppArgs[2]};
  for (const fontgen::tFontSpec& spec : fontgen::kFonts) {
    if (!fontgen::MakeFont(spec, folders)) return 1;
  }
  return 0;
}
