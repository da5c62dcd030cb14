// A picture of a window that draws from a sprite sheet shows one whole sprite of it: its texture
// rectangle is one of the sheet's frames. The sheets are rebuilt whenever their art grows and their
// sprites move, so a rectangle written by hand would cut pictures without a word.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/gui/ImageCtrl.h"
#include "engine/render/Texture.h"
#include "game/startup/GameWindows.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

namespace fs = std::filesystem;
using screenstest::GameScreensFixture;

constexpr float kUVTolerance = 1.0f / 4096.0f;  // under a texel of the largest sheet

// The frames of every sprite sheet, by texture name, as the sprite descriptions give them.
std::map<std::string, std::vector<qel::tFloatRect>> SheetFrames() {
  const std::regex texture("local texture = \"([^\"]+)\"");
  const std::regex frame("u = ([0-9.e-]+), v = ([0-9.e-]+), cu = ([0-9.e-]+), cv = ([0-9.e-]+)");
  std::map<std::string, std::vector<qel::tFloatRect>> sheets;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(BRIMWALD_DATA) / "texture")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".lua") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string sText{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::smatch name;
    if (!std::regex_search(sText, name, texture)) continue;
    auto& vFrames = sheets[name[1].str()];
    for (auto it = std::sregex_iterator(sText.begin(), sText.end(), frame); it != std::sregex_iterator();
         ++it) {
      vFrames.push_back({std::stof((*it)[1].str()), std::stof((*it)[2].str()), std::stof((*it)[3].str()),
                         std::stof((*it)[4].str())});
    }
  }
  return sheets;
}

bool IsNear(const qel::tFloatRect& a, const qel::tFloatRect& b) {
  return std::fabs(a.m_fX - b.m_fX) < kUVTolerance && std::fabs(a.m_fY - b.m_fY) < kUVTolerance &&
         std::fabs(a.m_fWidth - b.m_fWidth) < kUVTolerance &&
         std::fabs(a.m_fHeight - b.m_fHeight) < kUVTolerance;
}

class GuiSpriteRects : public GameScreensFixture {};

TEST_F(GuiSpriteRects, EveryPictureFromASpriteSheetIsOneOfItsSprites) {
  const auto sheets = SheetFrames();
  ASSERT_TRUE(sheets.contains("items"));
  std::string sStray;
  int iChecked = 0;
  for (const tGameWindow& window : GetGameWindows()) {
    qel::cWindow* pWindow = Window(window.m_pName);
    if (!pWindow) continue;
    for (int i = 0; i < pWindow->GetControlCount(); ++i) {
      const auto* pImage = dynamic_cast<const qel::cImageCtrl*>(pWindow->GetControl(i));
      if (!pImage || !pImage->GetTexture()) continue;
      const auto sheet = sheets.find(pImage->GetTexture()->GetName());
      if (sheet == sheets.end()) continue;
      ++iChecked;
      const qel::tFloatRect& uv = pImage->GetUVRect();
      bool bFound = false;
      for (const qel::tFloatRect& frame : sheet->second) bFound = bFound || IsNear(uv, frame);
      if (!bFound) {
        sStray += std::string(window.m_pName) + "/" + pImage->GetName() + ": " + sheet->first + " (" +
                  std::to_string(uv.m_fX) + ", " + std::to_string(uv.m_fY) + ", " +
                  std::to_string(uv.m_fWidth) + ", " + std::to_string(uv.m_fHeight) + ")\n";
      }
    }
  }
  EXPECT_GT(iChecked, 0);
  EXPECT_EQ(sStray, "");
}

}  // namespace
