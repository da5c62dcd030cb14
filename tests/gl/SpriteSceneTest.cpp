// A whole 1366 x 768 scene through the sprite batch: a background, sprites from an atlas made here,
// a nine-slice panel, lines, circles and coloured text; captured and saved as a PNG. With
// QEL_SCREENSHOT set to a file path the picture is also written there, to be looked at.
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>

#include "engine/render/Texture.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "tests/gl/GlFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/GlyphTestFont.h"

namespace qel::test {
namespace {

constexpr int kSceneWidth = 1366;  // window and back buffer, pixels
constexpr int kSceneHeight = 768;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kFontScale = 3;  // font texels per bitmap dot, so the text is drawn one to one
constexpr int kCell = 32;      // atlas cell side, texels

// 5 x 7 dot letters, rows from the top.
const std::map<char, const char*> kLetters = {
    {'A', ".###.#...##...#######...##...##...#"}, {'B', "####.#...##...#####.#...##...#####."},
    {'C', ".###.#...##....#....#....#...#.###."}, {'D', "####.#...##...##...##...##...#####."},
    {'E', "######....#....####.#....#....#####"}, {'F', "######....#....####.#....#....#...."},
    {'G', ".###.#...##....#.####...##...#.###."}, {'H', "#...##...##...#######...##...##...#"},
    {'I', ".###...#....#....#....#....#...###."}, {'K', "#...##..#.#.#..##...#.#..#..#.#...#"},
    {'L', "#....#....#....#....#....#....#####"}, {'M', "#...###.###.#.##...##...##...##...#"},
    {'N', "#...###..##.#.##..###...##...##...#"}, {'O', ".###.#...##...##...##...##...#.###."},
    {'P', "####.#...##...#####.#....#....#...."}, {'Q', ".###.#...##...##...##.#.##..#..##.#"},
    {'R', "####.#...##...#####.#.#..#..#.#...#"}, {'S', ".#####....#.....###.....#....#####."},
    {'T', "#####..#....#....#....#....#....#.."}, {'U', "#...##...##...##...##...##...#.###."},
    {'V', "#...##...##...##...##...#.#.#...#.."}, {'W', "#...##...##...##.#.##.#.###.###...#"},
    {'X', "#...##...#.#.#...#...#.#.#...##...#"}, {'Y', "#...##...#.#.#...#....#....#....#.."},
};
constexpr int kDotColumns = 5;
constexpr int kDotRows = 7;

void SetPixel(cImage& image, int x, int y, uint32_t uArgb) {
  uint8_t* p = image.GetLevel(0) + (static_cast<size_t>(y) * image.GetWidth() + x) * 4;
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(uArgb >> (8 * i));  // B, G, R, A
}

uint32_t Argb(float a, float r, float g, float b) {
  const auto channel = [](float f) {
    return static_cast<uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255));
  };
  return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// Four 32 x 32 sprites: a soft ball, a diamond, a ring and a checkered tile (white, tinted when drawn).
cImage MakeSpriteAtlas() {
  cImage image(kFormatR8G8B8A8, 2 * kCell, 2 * kCell, 1);
  for (int y = 0; y < 2 * kCell; ++y)
    for (int x = 0; x < 2 * kCell; ++x) {
      const float fx = static_cast<float>(x % kCell) + 0.5f - kCell / 2.0f;
      const float fy = static_cast<float>(y % kCell) + 0.5f - kCell / 2.0f;
      const float fDistance = std::hypot(fx, fy) / (kCell / 2.0f);
      float fAlpha = 0.0f;
      switch ((y / kCell) * 2 + x / kCell) {
        case 0:
          fAlpha = 1.0f - fDistance * fDistance;
          break;
        case 1:
          fAlpha = std::abs(fx) + std::abs(fy) < kCell / 2.0f - 1 ? 1.0f : 0.0f;
          break;
        case 2:
          fAlpha = std::abs(fDistance - 0.7f) < 0.18f ? 1.0f : 0.0f;
          break;
        default:
          fAlpha = ((x / 8 + y / 8) % 2) ? 1.0f : 0.55f;
          break;
      }
      SetPixel(image, x, y, Argb(fAlpha, 1, 1, 1));
    }
  return image;
}

// The panel frame: 24 x 24, a light rim with a darker inside, corners rounded.
cImage MakeFrame() {
  cImage image(kFormatR8G8B8A8, 24, 24, 1);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const float fx = std::max({8.0f - x, x - 15.0f, 0.0f}), fy = std::max({8.0f - y, y - 15.0f, 0.0f});
      const float fCorner = std::hypot(fx, fy);
      const bool bInside = fCorner < 8.0f;
      const bool bRim = fCorner > 5.0f;
      SetPixel(image, x, y,
               !bInside ? 0
               : bRim   ? Argb(1, 0.95f, 0.85f, 0.55f)
                        : Argb(0.85f, 0.12f, 0.10f, 0.20f));
    }
  return image;
}

// A dot font in its own texture, with the glyphs of kLetters.
class cDotFont {
 public:
  cDotFont() {
    const int iGlyphWidth = (kDotColumns + 1) * kFontScale;
    cImage image(kFormatR8G8B8A8, iGlyphWidth * static_cast<int>(kLetters.size()),
                 (kDotRows + 1) * kFontScale, 1);
    std::fill(image.GetLevel(0), image.GetLevel(0) + image.GetLevelSize(0), 0);
    const float fWidth = static_cast<float>(image.GetWidth()),
                fHeight = static_cast<float>(image.GetHeight());
    int iSlot = 0;
    for (const auto& [cLetter, pDots] : kLetters) {
      const int x0 = iSlot++ * iGlyphWidth;
      for (int i = 0; pDots[i]; ++i) {
        if (pDots[i] != '#') continue;
        for (int k = 0; k < kFontScale * kFontScale; ++k)
          SetPixel(image, x0 + (i % kDotColumns) * kFontScale + k % kFontScale,
                   (i / kDotColumns) * kFontScale + k / kFontScale, 0xFFFFFFFF);
      }
      const float w = kDotColumns * kFontScale, h = kDotRows * kFontScale;
      m_vGlyphs.push_back({cLetter, tGlyph{x0 / fWidth, 1.0f - h / fHeight, w / fWidth, h / fHeight, w, h, 0,
                                           h, w + 2 * kFontScale, 0}});
    }
    m_pTexture = cTexture::CreateFromImage("dots", image);
    m_pFont = std::make_unique<cTestFont>(m_pTexture.get(), 0.0f);
    for (const auto& [cLetter, glyph] : m_vGlyphs) m_pFont->SetGlyph(static_cast<uint8_t>(cLetter), glyph);
    tGlyph space;
    space.m_fAdvanceX = 4 * kFontScale;
    m_pFont->SetGlyph(' ', space);
  }

  const cGlyphSource* Get() const { return m_pFont.get(); }

 private:
  std::vector<std::pair<char, tGlyph>> m_vGlyphs;
  std::shared_ptr<cTexture> m_pTexture;
  std::unique_ptr<cTestFont> m_pFont;
};

class GlSpriteScene : public GlFixture {
 protected:
  void SetUp() override { StartDevice(kSceneWidth, kSceneHeight); }
  void TearDown() override {
    ClearTextureMap();
    GlFixture::TearDown();
  }

  static tFloatRect AtlasCell(int iCell) {
    return {0.5f * static_cast<float>(iCell % 2), 0.5f * static_cast<float>(1 - iCell / 2), 0.5f, 0.5f};
  }

  void DrawScene(cSpriteBatch& batch, const cTexture* pBackground, const cTexture* pAtlas,
                 const cTexture* pFrame, const cGlyphSource* pFont) {
    batch.Clear();
    batch.AddQuad(pBackground, {0.25f, 0.25f, 0.5f, 0.5f}, {0, 0, kSceneWidth, kSceneHeight}, 0xFFFFFFFF);
    // Sprites: rows of each kind, tinted along a rainbow, fading in from the left.
    for (int iRow = 0; iRow < 8; ++iRow)
      for (int iColumn = 0; iColumn < 22; ++iColumn) {
        const float fHue = static_cast<float>(iColumn) / 22.0f * 2 * kPi;
        const uint32_t uTint =
            Argb(0.35f + 0.65f * static_cast<float>(iColumn) / 21.0f, 0.5f + 0.5f * std::cos(fHue),
                 0.5f + 0.5f * std::cos(fHue - 2 * kPi / 3), 0.5f + 0.5f * std::cos(fHue + 2 * kPi / 3));
        const float fSize = iRow % 2 ? 32.0f : 40.0f;
        batch.AddQuad(pAtlas, AtlasCell(iRow % 4),
                      {40.0f + iColumn * 40.0f, 380.0f + iRow * 46.0f, fSize, fSize}, uTint);
      }
    // A panel with a title and coloured text.
    batch.AddFrame(pFrame, kWholeTexture, 8.0f / 24, 8.0f / 24, {940, 380, 390, 360}, 16, 16, true,
                   0xFFFFFFFF);
    uint32_t uColour = 0xFFFFE080;
    batch.DrawColoredText(pFont, "SPRITE BATCH", 980, 690, &uColour);
    uColour = 0xFFFFFFFF;
    batch.DrawColoredText(pFont, "QUADS FRAMES", 980, 630, &uColour);
    batch.DrawColoredText(pFont, "LINES CIRCLES", 980, 590, &uColour);
    // "^^" goes back to the colour before; the colour in force goes on to the next line.
    batch.DrawColoredText(pFont, "^FF5050FFRED ^50FF50FFGREEN ^^RED", 980, 530, &uColour);
    batch.DrawColoredText(pFont, "STILL RED", 980, 490, &uColour);
    batch.DrawText(pFont, "WAVY LINES", 980, 420, 0xFF80C0FF);
    // A wave of lines, circles, a pie and a ring of spokes.
    for (int i = 0; i < 60; ++i) {
      const float x0 = 40.0f + i * 14.0f, x1 = x0 + 14.0f;
      batch.AddLine(kWholeTexture, x0, 300 + 40 * std::sin(x0 / 60), x1, 300 + 40 * std::sin(x1 / 60), 4,
                    Argb(1, 1, 0.4f + 0.6f * i / 60.0f, 0.2f));
    }
    batch.AddCircle(nullptr, kWholeTexture, 150, 140, 90, 48, 0, 2 * kPi, 0xFF2E86DE);
    batch.AddCircle(pAtlas, AtlasCell(0), 150, 140, 60, 48, 0, 2 * kPi, 0xFFFFFFFF);
    batch.AddCircle(nullptr, kWholeTexture, 400, 140, 90, 40, 0.25f * kPi, 1.75f * kPi, 0xFFF39C12);
    for (int i = 0; i < 24; ++i) {
      const float a = static_cast<float>(i) / 24 * 2 * kPi;
      batch.AddLine(kWholeTexture, 650 + 30 * std::cos(a), 140 + 30 * std::sin(a), 650 + 95 * std::cos(a),
                    140 + 95 * std::sin(a), 3, i % 2 ? 0xFFE74C3C : 0xFFECF0F1);
    }
    batch.AddFrame(pFrame, kWholeTexture, 8.0f / 24, 8.0f / 24, {780, 50, 520, 190}, 16, 16, false,
                   0xFF9BE7FF);
    batch.AddQuad(pAtlas, AtlasCell(3), {820, 90, 440, 110}, 0x6039C0FF);
    batch.Flush();
  }
};

TEST_F(GlSpriteScene, DrawsAndSavesTheScene) {
  cImage gradient(kFormatR8G8B8A8, 2, 2, 1);
  SetPixel(gradient, 0, 0, 0xFF203A5A);
  SetPixel(gradient, 1, 0, 0xFF1E5F6E);
  SetPixel(gradient, 0, 1, 0xFF0B1020);
  SetPixel(gradient, 1, 1, 0xFF10243A);
  const auto pBackground = cTexture::CreateFromImage("background", gradient);
  const auto pAtlas = cTexture::CreateFromImage("sprites", MakeSpriteAtlas());
  const auto pFrame = cTexture::CreateFromImage("frame", MakeFrame());
  pBackground->SetAddressMode(kAddressClamp);
  pFrame->SetAddressMode(kAddressClamp);
  const cDotFont font;

  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(0xFF000000);
  g_pRender->Clear();
  g_pRender->Begin2D(kVirtualWidth, kVirtualHeight, true);
  g_pRender->SetBlendMode(1);
  g_pRender->ResetFrameCounters();
  cSpriteBatch batch;
  DrawScene(batch, pBackground.get(), pAtlas.get(), pFrame.get(), font.Get());
  // Background, sprites, frame, text, untextured shapes, atlas circle, shapes, frame, sprite.
  EXPECT_LE(g_pRender->GetFrameCounters().m_iDrawCalls, 12);
  PresentAndCapture();

  // The panel's rim, its dark inside, a title letter, a sprite and the untextured circle.
  ExpectPixel(944, 560, {242, 217, 140}, 2);
  ExpectPixel(1300, 400, {31, 26, 51}, 24);
  ExpectPixel(984, 709, {255, 224, 128}, 2);  // the top of the title's S, drawn one to one
  ExpectPixel(984, 509, {255, 80, 80}, 2);    // the top of the S of "STILL", still red
  ExpectPixel(150, 220, {46, 134, 222}, 2);
  const tRgb ball = Pixel(40 + 21 * 40 + 20, 380 + 20);  // the last, opaque ball in the first row
  EXPECT_GT(ball.r + ball.g + ball.b, 200);

  // Saved as a PNG, which reads back with the same pixels, top row first.
  cImage shot(tPixelFormat::kFormatR8G8B8, kSceneWidth, kSceneHeight, 1);
  std::copy(m_vFrame.begin(), m_vFrame.end(), shot.GetLevel(0));
  cTempFolder folder;
  const cPath path(folder / "scene.png");
  ASSERT_EQ(cDataManager::WritePNG(shot, path), kReadDone);
  cImage loaded;
  ASSERT_EQ(cDataManager::ReadPNG(&loaded, path), kReadDone);
  ASSERT_EQ(loaded.GetLevelSize(0), m_vFrame.size());
  const size_t uRow = static_cast<size_t>(kSceneWidth) * 3;
  for (int y = 0; y < kSceneHeight; y += 97)
    EXPECT_TRUE(std::equal(m_vFrame.begin() + uRow * y, m_vFrame.begin() + uRow * (y + 1),
                           loaded.GetLevel(0) + uRow * (kSceneHeight - 1 - y)))
        << "row " << y;
  if (const char* pOut = std::getenv("QEL_SCREENSHOT")) {
    EXPECT_EQ(cDataManager::WritePNG(shot, cPath(pOut)), kReadDone);
  }
}

}  // namespace
}  // namespace qel::test
