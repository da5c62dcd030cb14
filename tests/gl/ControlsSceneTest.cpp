// A window with every engine-drawn control in its states, drawn by the GUI through the sprite
// batch on the OpenGL device and captured. With QEL_SCREENSHOT_CONTROLS set to a file path the
// picture is written there, to be looked at.
#include <cstdlib>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/CheckBoxSysCtrl.h"
#include "engine/gui/EditSysCtrl.h"
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LinkSysCtrl.h"
#include "engine/gui/ProgressBarSysCtrl.h"
#include "engine/gui/SliderSysCtrl.h"
#include "engine/gui/TextBoxSysCtrl.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/resources/DataManager.h"
#include "engine/resources/Image.h"
#include "tests/gl/GlFixture.h"

namespace qel::test {
namespace {

constexpr int kSceneWidth = 1366;  // window and back buffer, pixels
constexpr int kSceneHeight = 768;
constexpr const char* kFontName = "gl_controls_font";

// ARGB rows from the top, stored as the image's B, G, R, A bytes.
cImage MakeImage(int iWidth, int iHeight, uint32_t (*pColour)(int x, int y)) {
  cImage image(kFormatR8G8B8A8, iWidth, iHeight, 1);
  for (int y = 0; y < iHeight; ++y)
    for (int x = 0; x < iWidth; ++x) {
      const uint32_t uArgb = pColour(x, y);
      uint8_t* p = image.GetLevel(0) + (static_cast<size_t>(y) * iWidth + x) * 4;
      for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(uArgb >> (8 * i));
    }
  return image;
}

// Four face pictures from the top: normal blue, pressed dark blue, hovered light blue, disabled
// grey; each with a light rim 4 texels wide.
uint32_t FaceTexel(int x, int y) {
  constexpr uint32_t kFaces[4] = {0xFF3060C0, 0xFF183060, 0xFF60A0FF, 0xFF707070};
  const int iRowInFace = y % 16;
  const bool bRim = x < 4 || x >= 60 || iRowInFace < 4 || iRowInFace >= 12;
  return bRim ? 0xFFE0E0E0 : kFaces[y / 16];
}

// Four box pictures: the unticked ones on top (normal, hovered), the ticked ones below.
uint32_t BoxTexel(int x, int y) {
  const bool bTicked = y >= 16, bHovered = x >= 16;
  const bool bMark = bTicked && (x % 16) > 4 && (x % 16) < 11 && (y % 16) > 4 && (y % 16) < 11;
  if (bMark) return 0xFF20C020;
  return bHovered ? 0xFFFFFFC0 : 0xFFC0C0C0;
}

uint32_t WhiteTexel(int, int) { return 0xFFFFFFFF; }

// Block glyphs for the letters and the space: text shows as a row of white boxes.
void MakeFont() {
  cFont* pFont = cFont::Get(kFontName);
  pFont->Init(kFontName, "", 20.0f);
  pFont->SetTexture("white", 16, 16);
  pFont->AddGlyph({" ", 0, 0, 0, 0, 0, 0, 8, 0});
  for (char c = 'a'; c <= 'z'; ++c) pFont->AddGlyph({std::string(1, c), 0, 0, 8, 12, 0, 12, 10, 0});
  for (char c = 'A'; c <= 'Z'; ++c) pFont->AddGlyph({std::string(1, c), 0, 0, 10, 16, 0, 16, 12, 0});
}

class GlControlsScene : public GlFixture {
 protected:
  void SetUp() override { StartDevice(kSceneWidth, kSceneHeight); }
  void TearDown() override {
    ClearFontMap();
    ClearTextureMap();
    GlFixture::TearDown();
  }
};

TEST_F(GlControlsScene, DrawsEveryControlInItsStates) {
  const auto pFace = cTexture::CreateFromImage("face", MakeImage(64, 64, FaceTexel));
  const auto pBox = cTexture::CreateFromImage("box", MakeImage(32, 32, BoxTexel));
  const auto pWhite = cTexture::CreateFromImage("white", MakeImage(16, 16, WhiteTexel));
  MakeFont();
  cSpriteBatch batch;
  cGUI gui(1366.0f, 768.0f);
  gui.Resize({0, 0, kSceneWidth, kSceneHeight});
  gui.SetSpriteBatch(&batch);
  cWindow* pWindow = gui.CreateWindow("controls");
  pWindow->SetActive(true);

  // Buttons: normal, hovered, pressed, disabled (left to right).
  cButtonSysCtrl* apButtons[4];
  for (int i = 0; i < 4; ++i) {
    apButtons[i] = new cButtonSysCtrl(pWindow, "button");
    apButtons[i]->SetTexture("face", 0);
    apButtons[i]->SetFrame({100.0f + 220.0f * i, 620.0f, 200.0f, 60.0f}, 12.0f, 12.0f, 0);
    apButtons[i]->SetUVFrame({0.0f, 0.75f, 1.0f, 0.25f}, 4.0f / 64.0f, 4.0f / 64.0f, 0);
    apButtons[i]->SetFont(kFontName, 0);
    apButtons[i]->SetText("Button", 0);
  }
  apButtons[3]->Enable(false);
  apButtons[2]->OnMessage(kMsgLeftDown, 0, 0);  // pressed, while the pointer rests on the next one
  pWindow->Send(kMsgMouseMove, 0, PackPosition(320 + 100, 650));

  // Check boxes: unticked and ticked.
  for (int i = 0; i < 2; ++i) {
    auto* pCheck = new cCheckBoxSysCtrl(pWindow, "check");
    pCheck->SetTexture("box", 0);
    pCheck->SetUVRect({0.0f, 0.5f, 0.5f, 0.5f}, 0);
    pCheck->SetRect({100.0f + 300.0f * i, 540.0f, 260.0f, 40.0f}, 0);
    pCheck->SetFont(kFontName, 0);
    pCheck->SetText(i ? "Ticked" : "Unticked", 0);
    pCheck->SetTicked(i == 1);
  }

  auto* pSlider = new cSliderSysCtrl(pWindow, "slider");
  pSlider->SetTexture("face", kSliderTrack);
  pSlider->SetTexture("box", kSliderThumb);
  pSlider->SetUVFrame({0.0f, 0.75f, 1.0f, 0.25f}, 4.0f / 64.0f, 4.0f / 64.0f, 0);
  pSlider->SetUVRect({0.0f, 0.5f, 0.5f, 0.5f}, 0);
  pSlider->SetFrame({100.0f, 460.0f, 400.0f, 20.0f}, 6.0f, 6.0f, 0);
  pSlider->SetRect({0.0f, 0.0f, 30.0f, 40.0f}, 0);
  pSlider->SetValue(70.0f);

  auto* pBar = new cProgressBarSysCtrl(pWindow, "bar");
  pBar->SetTexture("face", 0);
  pBar->SetUVRect({0.0f, 0.5f, 1.0f, 0.25f}, 0);
  pBar->SetRect({100.0f, 380.0f, 400.0f, 40.0f}, 0);
  pBar->SetProgress(0.6f);
  auto* pPie = new cProgressBarSysCtrl(pWindow, "pie");
  pPie->SetTexture("face", 0);
  pPie->SetUVRect({0.0f, 0.5f, 1.0f, 0.25f}, 0);
  pPie->SetRect({560.0f, 360.0f, 80.0f, 80.0f}, 0);
  pPie->SetPie(true);
  pPie->SetProgress(0.3f);

  auto* pEdit = new cEditSysCtrl(pWindow, "edit");
  pEdit->SetTexture("face", 0);
  pEdit->SetUVFrame({0.0f, 0.0f, 1.0f, 0.25f}, 4.0f / 64.0f, 4.0f / 64.0f, 0);
  pEdit->SetFrame({100.0f, 280.0f, 400.0f, 50.0f}, 10.0f, 10.0f, 0);
  pEdit->SetFont(kFontName, 0);
  pEdit->SetText("Typed text", 0);
  pWindow->SetFocus(pEdit);
  gui.Tick(0.6f);  // the caret blinks on

  auto* pLink = new cLinkSysCtrl(pWindow, "link");
  pLink->SetFont(kFontName, 0);
  pLink->SetRect({700.0f, 540.0f, 300.0f, 40.0f}, 0);
  pLink->SetText("A link", 0);
  pLink->SetColor(0.3f, 0.6f, 1.0f, 0);

  auto* pText = new cTextBoxSysCtrl(pWindow, "text");
  pText->SetFont(kFontName, 0);
  pText->SetAlign(kAlignTop | kAlignCenter, 0);
  pText->SetRect({700.0f, 200.0f, 300.0f, 260.0f}, 0);
  pText->SetText("A text box holds several lines broken at spaces and one of them struck", 0);
  pText->SetColor(1.0f, 0.9f, 0.5f, 0);
  pText->SetLineStrike(1, 1);

  auto* pFrame = new cFrameCtrl(pWindow, "frame");
  pFrame->SetTexture("face", 0);
  pFrame->SetFrame({1060.0f, 200.0f, 220.0f, 260.0f}, 12.0f, 12.0f, 0);
  pFrame->SetUVFrame({0.0f, 0.25f, 1.0f, 0.25f}, 4.0f / 64.0f, 4.0f / 64.0f, 0);
  auto* pImage = new cImageCtrl(pWindow, "image");
  pImage->SetTexture("box", 0);
  pImage->SetUVRect({0.0f, 0.0f, 0.5f, 0.5f}, 0);
  pImage->SetRect({1120.0f, 280.0f, 100.0f, 100.0f}, 0);

  gui.ShowWindow("controls");
  ASSERT_TRUE(g_pRender->Begin());
  g_pRender->SetClearColor(0xFF202830);
  g_pRender->Clear();
  gui.Draw(nullptr);
  PresentAndCapture();

  ExpectPixel(200, 650, {0x30, 0x60, 0xC0}, 2);  // normal face
  ExpectPixel(420, 640, {0x60, 0xA0, 0xFF}, 2);  // hovered face, below its caption
  ExpectPixel(640, 640, {0x18, 0x30, 0x60}, 2);  // pressed face
  ExpectPixel(860, 640, {0x70, 0x70, 0x70}, 2);  // disabled face
  ExpectPixel(200, 400, {0x18, 0x30, 0x60}, 2);  // the bar up to 60 %
  ExpectPixel(480, 400, {0x20, 0x28, 0x30}, 2);  // beyond it, the background

  if (const char* pOut = std::getenv("QEL_SCREENSHOT_CONTROLS")) {
    cImage shot(tPixelFormat::kFormatR8G8B8, kSceneWidth, kSceneHeight, 1);
    std::copy(m_vFrame.begin(), m_vFrame.end(), shot.GetLevel(0));
    EXPECT_EQ(cDataManager::WritePNG(shot, cPath(pOut)), kReadDone);
  }
}

}  // namespace
}  // namespace qel::test
