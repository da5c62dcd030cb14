#pragma once
// Screens with sprites of a white texture and a batch of the test's own that the game's sprite
// controls draw into; a control of 300 x 400 at (100, 0) has its centre at (250, 200).
#include <cstring>
#include <memory>
#include <string>

#include "engine/render/SpriteBatch.h"
#include "engine/resources/Image.h"
#include "tests/support/SpriteAreaLua.h"
#include "tests/unit/screens/ScreensFixture.h"

namespace screenstest {

inline constexpr qel::tCtrlRect kSpriteCtrlRect{100.0f, 0.0f, 300.0f, 400.0f};

class SpriteCtrlFixture : public ScreensFixture {
 protected:
  SpriteCtrlFixture() {
    qel::cImage image(qel::kFormatR8G8B8A8, 8, 8, 1);
    std::memset(image.GetLevel(0), 0xFF, image.GetLevelSize(0));
    m_pTexture = qel::cTexture::CreateFromImage("sprites", image);
    m_pWindow = AddScreen("controls");
    m_pSavedBatch = GUI().GetSpriteBatch();
    GUI().SetSpriteBatch(&m_Batch);
  }
  ~SpriteCtrlFixture() override { GUI().SetSpriteBatch(m_pSavedBatch); }

  // A sprite of frames of one size and offset at 10 frames a second; frame i covers u from i / 2.
  void Define(const std::string& sName, vec2 size, vec2 offset, int iFrames) {
    tSpriteFrames frames;
    frames.m_pTexture = m_pTexture;
    frames.m_fFrameRate = 10.0f;
    for (int i = 0; i < iFrames; ++i) {
      frames.m_vRects.push_back({0.5f * static_cast<float>(i), 0.0f, 0.5f, 1.0f});
      frames.m_vOffsets.push_back(offset);
      frames.m_vSizes.push_back(size);
    }
    GetSpriteAreas().Create(sName)->SetFrames(std::move(frames));
  }

  // A quad's first corner (rectangle x, y) and its opposite one, with u and colour at the first.
  struct tQuad {
    float m_fX0, m_fY0, m_fX1, m_fY1, m_fU0, m_fU1;
    uint32_t m_uColour;
  };
  tQuad Quad(int iFirstVertex) const {
    const qel::tSpriteVertex* v = m_Batch.GetVertices() + iFirstVertex;
    return {v[0].m_fX, v[0].m_fY, v[5].m_fX, v[5].m_fY, v[0].m_fU, v[5].m_fU, v[0].m_uColour};
  }
  void Draw(qel::cCtrl& ctrl) {
    m_Batch.Clear();
    ctrl.Draw();
  }

  qel::test::cSpriteAreaLua m_Areas;  // empties the sprite areas before and after
  std::shared_ptr<qel::cTexture> m_pTexture;
  qel::cSpriteBatch m_Batch;
  qel::cWindow* m_pWindow = nullptr;
  qel::cSpriteBatch* m_pSavedBatch = nullptr;
};

}  // namespace screenstest
