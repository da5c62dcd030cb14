/*
 * Holds the one look that the lists share and finds its font and frame texture by name at each
 * use.
 */
#include "game/screens/SmoothListStyle.h"

#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace {

constexpr uint32_t kFrameColour = 0xFFFFFFFF;  // the frame's own colours

}  // namespace

const qel::cFont* tSmoothListStyle::GetFont() const { return qel::cFont::Find(m_sFont); }

void tSmoothListStyle::DrawFrame(qel::cSpriteBatch& batch, const qel::tFloatRect& rect) const {
  const std::shared_ptr<qel::cTexture> pTexture = qel::FindTexture(m_sFrameTexture);
  if (!pTexture) return;
  batch.AddFrame(pTexture.get(), m_FrameUV, m_fFrameBorderU, m_fFrameBorderV, rect, m_fFrameBorderX,
                 m_fFrameBorderY, true, kFrameColour);
}

tSmoothListStyle& SmoothListStyle() {
  // Built on the first call and kept to the program's end; callers get it by reference, so a
  // change shows from the next draw on.
  static tSmoothListStyle style;
  return style;
}
