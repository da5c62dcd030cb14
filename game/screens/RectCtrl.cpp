#include "game/screens/RectCtrl.h"

#include "engine/render/SpriteBatch.h"

void AddSpriteFrame(qel::cSpriteBatch& batch, const tSpriteInfoEx& sprite, int iFrame,
                    const qel::tCtrlRect& quad, uint32_t uColour) {
  if (!sprite.m_pTexture || iFrame < 0 || iFrame >= sprite.m_iFrameCount) return;
  const rect& uv = sprite.m_pFrames[iFrame];
  batch.AddQuad(sprite.m_pTexture, {uv.x, uv.y, uv.w, uv.h}, quad, uColour);
}
