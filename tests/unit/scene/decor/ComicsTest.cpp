// The comic panel and caption: stepping through pictures and lines with 5107 until they answer 1,
// the caption's colour from its tag, its wrapped lines centred on the position, and the rectangles
// the editor selects them by.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/Locale.h"
#include "engine/render/Font.h"
#include "game/scene/decor/ComicsFrame.h"
#include "game/scene/decor/ComicsText.h"
#include "tests/support/ObjectScene.h"
#include "tests/unit/scene/SpriteEffectFixture.h"

namespace qel::test {
namespace {

class ComicsTest : public SpriteEffectFixture {
 protected:
  void SetUp() override {
    SpriteEffectFixture::SetUp();
    for (const char* pArea : {"page_a", "page_b", "page_c"}) DefineArea(pArea, 1, 10.0f);
    // Letters 100 wide sitting on the baseline, spaces 200: "aaaa aaaa" does not fit in 900.
    cFont* pFont = cFont::Get("comic");
    pFont->Init("comic", "", 30.0f);
    pFont->AddGlyph({"a", 0, 0, 100, 30, 0, 30, 100, 0});
    pFont->AddGlyph({" ", 0, 0, 0, 0, 0, 0, 200, 0});
    SetLocaleString("three_lines", "aaaa aaaa aaaa");
    SetLocaleString("one_line", "aa");
  }
  void TearDown() override {
    cFont::Get("comic");
    ResetLocaleTable();
  }

  // The smallest x and y over the vertices from the index on.
  vec2 Corner(int iFirst, int iCount) const {
    const tSpriteVertex* v = m_Scene.m_Batch.GetVertices() + iFirst;
    vec2 corner{v[0].m_fX, v[0].m_fY};
    for (int i = 1; i < iCount; ++i) corner = {std::min(corner.x, v[i].m_fX), std::min(corner.y, v[i].m_fY)};
    return corner;
  }

  cObjectScene m_Scene;
};

TEST_F(ComicsTest, AFrameStepsThroughItsPicturesAndThenAnswersOne) {
  cComicsFrame frame(&m_Scene);
  frame.SetBlendTime(cComicsFrame::kBlendTime);
  frame.SetPictures("page_a;page_b;page_c");
  EXPECT_EQ(frame.GetAnimationName(), "0");
  EXPECT_EQ(frame.GetAnimMode(), cFrameAnim::kStopped);
  EXPECT_EQ(frame.OnMessage(kMsgComicStep, 0), 0);
  EXPECT_EQ(frame.GetAnimationName(), "1");
  EXPECT_FLOAT_EQ(frame.GetBlendTimer(), 0.5f);  // cross-fading from picture 0
  EXPECT_EQ(frame.OnMessage(kMsgComicStep, 0), 0);
  EXPECT_EQ(frame.GetAnimationName(), "2");
  EXPECT_EQ(frame.OnMessage(kMsgComicStep, 0), 1);
  EXPECT_EQ(frame.GetAnimationName(), "2");
  EXPECT_EQ(frame.OnMessage(kMsgAnimationEnd, 0), 0);
  // Setting the pictures again starts over, with only the new ones.
  frame.SetPictures("page_c");
  EXPECT_EQ(frame.GetAnimationName(), "0");
  EXPECT_EQ(frame.OnMessage(kMsgComicStep, 0), 1);
}

TEST_F(ComicsTest, AnEmptyFrameIsSelectedByItsSquare) {
  cComicsFrame frame(&m_Scene);
  frame.SetPosition(600.0f, 400.0f);
  EXPECT_EQ(frame.GetFrameRect(), (rect{344.0f, 144.0f, 512.0f, 512.0f}));
  frame.SetPictures("");
  EXPECT_EQ(frame.GetSprite(), nullptr);
  EXPECT_EQ(frame.GetFrameCount(), 0);
  EXPECT_EQ(frame.OnMessage(kMsgComicStep, 0), 1);
  frame.DrawPass2();
  ASSERT_EQ(m_Scene.m_Batch.GetVertexCount(), 6);
  EXPECT_EQ(m_Scene.m_Batch.GetVertices()[0].m_uColour, 0xFF004000u);
  EXPECT_EQ(Corner(0, 6), (vec2{344.0f, 144.0f}));
  frame.SetPictures("page_a");
  EXPECT_EQ(frame.GetFrameRect(), (rect{590.0f, 395.0f, 20.0f, 40.0f}));
}

TEST_F(ComicsTest, ATextStepsThroughItsKeysAndKeepsTheLast) {
  cComicsText text(&m_Scene);
  text.SetText("comic", "one_line;three_lines;one_line");
  EXPECT_EQ(text.OnMessage(kMsgComicStep, 0), 0);
  EXPECT_EQ(text.OnMessage(kMsgComicStep, 0), 0);
  EXPECT_EQ(text.GetCurrentLine(), 2);
  EXPECT_EQ(text.OnMessage(kMsgComicStep, 0), 1);
  EXPECT_EQ(text.GetCurrentLine(), 2);
  text.Draw();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 12);  // the last line stays shown
  text.SetText("comic", "one_line");
  EXPECT_EQ(text.GetCurrentLine(), 0);
}

TEST_F(ComicsTest, ATextWithoutFontOrKeysDrawsNothing) {
  cComicsText noFont(&m_Scene);
  noFont.SetText("no_such_font", "one_line");
  EXPECT_EQ(noFont.GetFont(), nullptr);
  noFont.Draw();
  cComicsText noKeys(&m_Scene);
  noKeys.SetText("comic", "");
  EXPECT_EQ(noKeys.OnMessage(kMsgComicStep, 0), 1);
  noKeys.Draw();
  EXPECT_EQ(m_Scene.m_Batch.GetVertexCount(), 0);
}

TEST_F(ComicsTest, WrappedLinesAreCentredOnThePosition) {
  cComicsText text(&m_Scene);
  text.SetPosition(683.0f, 400.0f);
  text.SetText("comic", "three_lines");
  text.Draw();
  ASSERT_EQ(m_Scene.m_Batch.GetVertexCount(), 3 * 4 * 6);
  // y + 0.5 L, y - 0.5 L, y - 1.5 L with L 30; each line 400 wide in the middle of the caption.
  EXPECT_EQ(Corner(0, 24), (vec2{483.0f, 415.0f}));
  EXPECT_EQ(Corner(24, 24), (vec2{483.0f, 385.0f}));
  EXPECT_EQ(Corner(48, 24), (vec2{483.0f, 355.0f}));
}

TEST_F(ComicsTest, ALongerLineSetsTheBlockAndShorterOnesAreCentredInIt) {
  SetLocaleString("uneven", "aaaaaaaa aa");
  cComicsText text(&m_Scene);
  text.SetPosition(683.0f, 400.0f);
  text.SetText("comic", "uneven");
  text.Draw();
  ASSERT_EQ(m_Scene.m_Batch.GetVertexCount(), 10 * 6);
  EXPECT_EQ(Corner(0, 48), (vec2{283.0f, 400.0f}));   // 800 wide
  EXPECT_EQ(Corner(48, 12), (vec2{583.0f, 370.0f}));  // 200 wide, 300 in from the block's left
}

struct tColourCase {
  const char* m_pTag;
  uint32_t m_uColour;
};

TEST_F(ComicsTest, ATagOfThreePartsColoursTheCaption) {
  const tColourCase kCases[] = {
      {"255;0;0", 0xFFFF0000u}, {"1;2;3", 0xFF010203u},   {"256;0;511", 0xFF0000FFu},  // each taken to 8 bits
      {"255;0", 0xFF123456u},   {"1;2;3;4", 0xFF123456u}, {"", 0xFF123456u}};
  for (const tColourCase& c : kCases) {
    cComicsText text(&m_Scene);
    text.SetColor(0xFF123456u, 0xFFFFFFFFu);
    text.SetTag(c.m_pTag);
    text.SetKind("caption");
    EXPECT_EQ(text.GetColor(), c.m_uColour) << c.m_pTag;
    EXPECT_EQ(text.GetKind(), "caption");
  }
}

TEST_F(ComicsTest, TheCaptionsRectangleIsFixedAroundThePosition) {
  cComicsText text(&m_Scene);
  text.SetPosition(100.0f, 50.0f);
  EXPECT_EQ(text.GetFrameRect(3), (rect{-156.0f, 18.0f, 512.0f, 64.0f}));
}

}  // namespace
}  // namespace qel::test
