#pragma once
// The renderer on the OpenGL device, on a hidden SDL window, created the way the shell creates it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/gl/GlDevice.h"

namespace qel::test {

struct tRgb {
  int r, g, b;
};

class GlFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 64;  // window client size in pixels
  static constexpr int kHeight = 64;

  void SetUp() override { StartDevice(kWidth, kHeight); }

  void TearDown() override { StopDevice(); }

  void StartDevice(int iWidth, int iHeight, tGlPrograms ePrograms = tGlPrograms::kSpecialised) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    CreateRender();
    g_pRender->SetSwapInterval(0);
    ASSERT_TRUE(LoadDeviceSystem(CreateGlDeviceSystem(ePrograms)));
    m_pWindow = SDL_CreateWindow("gl test", 0, 0, iWidth, iHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(m_pWindow, nullptr) << SDL_GetError();
    ASSERT_TRUE(CreateDevice(m_pWindow));
    g_pRender->SetFullViewport(0, 0, iWidth, iHeight);
    g_pRender->SetHardwareDefaults();
  }

  void StopDevice() {
    if (g_pRender) g_pRender->ReleaseDevice();
    DestroyDeviceSystem();
    DestroyRender();
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
    m_pWindow = nullptr;
  }

  // Draws quads in window pixels (x, y from the bottom-left), texture coordinates 0..1 over each.
  void DrawQuad(float x, float y, float fWidth, float fHeight, uint32_t uColour,
                const tDeviceTexture* pTexture) {
    const tSpriteVertex aVertices[6] = {
        {x, y, 0, uColour, 0, 0},           {x + fWidth, y, 0, uColour, 1, 0},
        {x, y + fHeight, 0, uColour, 0, 1}, {x, y + fHeight, 0, uColour, 0, 1},
        {x + fWidth, y, 0, uColour, 1, 0},  {x + fWidth, y + fHeight, 0, uColour, 1, 1}};
    g_pRender->DrawTextured(pTexture, 2, 6, aVertices);
  }

  // A texture of ARGB pixels, rows from the top.
  tDeviceTexture* MakeTexture(int iWidth, int iHeight, const std::vector<uint32_t>& vPixels) {
    tDeviceTexture* pTexture = g_pRender->CreateTexture(iWidth, iHeight, kFormatA8R8G8B8, 1, kAddressClamp);
    if (!pTexture) return nullptr;
    tLockedRect locked;
    if (pTexture->m_pTexture->LockRect(0, locked, kLockDiscard) != kDeviceOk) return pTexture;
    for (int y = 0; y < iHeight; ++y)
      std::memcpy(locked.m_pBits + y * locked.m_iPitch, &vPixels[static_cast<size_t>(y) * iWidth],
                  iWidth * 4);
    pTexture->m_pTexture->UnlockRect(0);
    return pTexture;
  }

  // Presents the frame and reads it back.
  void PresentAndCapture() {
    g_pRender->End();
    g_pRender->SwapBuffers();
    tPixelRect rect;
    ASSERT_TRUE(g_pRender->CaptureFrontBuffer(rect, m_vFrame));
    m_iFrameWidth = rect.m_iWidth;
    ASSERT_EQ(m_vFrame.size(), static_cast<size_t>(rect.m_iWidth) * rect.m_iHeight * 3);
  }

  // A pixel of the captured frame, x and y from the bottom-left.
  tRgb Pixel(int x, int y) const {
    const uint8_t* p = &m_vFrame[(static_cast<size_t>(y) * m_iFrameWidth + x) * 3];
    return tRgb{p[0], p[1], p[2]};
  }

  void ExpectPixel(int x, int y, tRgb expected, int iTolerance = 1) const {
    const tRgb actual = Pixel(x, y);
    EXPECT_NEAR(actual.r, expected.r, iTolerance) << "red at " << x << "," << y;
    EXPECT_NEAR(actual.g, expected.g, iTolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(actual.b, expected.b, iTolerance) << "blue at " << x << "," << y;
  }

  SDL_Window* m_pWindow = nullptr;
  std::vector<uint8_t> m_vFrame;
  int m_iFrameWidth = 0;
};

}  // namespace qel::test
