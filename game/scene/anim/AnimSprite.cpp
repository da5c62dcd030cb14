/*
 * Joins an area's view with a frame counter and turns the chosen frame into textured quads. Set
 * fills both parts; the sprite draw calls then read the frame from the counter and pass it with
 * the view to the area functions, which also work without a sprite. Nothing here advances the
 * counter, so the owner has to update it between draws.
 */
#include "game/scene/anim/AnimSprite.h"

#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "game/scene/Object.h"

void cAnimSprite::Set(const std::string& sArea, int iMode, bool bLoadNow) {
  Clear();
  m_Info = GetSpriteAreas().GetSpriteInfoEx(sArea, true);
  qel::cTexture* pTexture = m_Info.m_pTexture;
  // The flag lives on the texture, so sprites sharing one request it once. Without bLoadNow only
  // the flag is set here.
  if (pTexture && !pTexture->GetFilePath().IsEmpty() && !pTexture->IsLoadRequested()) {
    pTexture->SetLoadRequested(true);
    if (bLoadNow) pTexture->Apply();
  }
  // A view without frames starts a counter of 0 frames, which stays on frame 0.
  m_Anim.Init(m_Info.m_iFrameCount, m_Info.m_fFrameRate, iMode);
}

void cAnimSprite::Clear() {
  // Dropping the view also gives up its share in the area's lists.
  m_Info = tSpriteInfoEx{};
  m_Anim.Init(0, 1.0f, cFrameAnim::kStopped);
}

rect cAnimSprite::GetFrameRect(int iFrame, vec2 point) const { return AreaFrameRect(m_Info, iFrame, point); }

rect AreaFrameRect(const tSpriteInfoEx& info, int iFrame, vec2 point) {
  if (iFrame < 0 || iFrame >= info.m_iFrameCount || !info.m_pSizes || !info.m_pOffsets) return rect{};
  const vec2 offset = info.m_pOffsets[iFrame];
  const vec2 size = info.m_pSizes[iFrame];
  // The offset is the point's place inside the frame: point (100, 50), offset (16, 0) and size
  // (32, 48) give the rectangle (84, 50, 32, 48).
  return rect{point.x - offset.x, point.y - offset.y, size.x, size.y};
}

void DrawSpriteFrame(const cAnimSprite& sprite, qel::cSpriteBatch* pBatch, vec2 point,
                     std::uint32_t uColour) {
  DrawAreaFrameSnapped(sprite.m_Info, sprite.m_Anim.GetFrame(), pBatch, point, uColour);
}

void DrawAreaFrameSnapped(const tSpriteInfoEx& info, int iFrame, qel::cSpriteBatch* pBatch, vec2 point,
                          std::uint32_t uColour) {
  if (!pBatch || !info.m_pTexture || iFrame < 0 || iFrame >= info.m_iFrameCount) return;
  const rect r = AreaFrameRect(info, iFrame, point);
  const rect& uv = info.m_pFrames[iFrame];
  // Position and size are floored separately, so the far edge can fall short: x 10.7 with width
  // 20.5 becomes 10 and 20, ending at 30 instead of 31.
  pBatch->AddQuad(info.m_pTexture, {uv.x, uv.y, uv.w, uv.h},
                  {std::floor(r.x), std::floor(r.y), std::floor(r.w), std::floor(r.h)}, uColour);
}

void AddSpriteFrame(qel::cSpriteBatch& batch, const tSpriteInfoEx& info, int iFrame,
                    const qel::tFloatRect& quad, std::uint32_t uColour, float fUVWidth) {
  if (!info.m_pTexture || iFrame < 0 || iFrame >= info.m_iFrameCount) return;
  const rect& uv = info.m_pFrames[iFrame];
  // Only the texture width is cut; the quad stays as given, so the caller shrinks it by the same
  // fraction to avoid stretching.
  batch.AddQuad(info.m_pTexture, {uv.x, uv.y, uv.w * fUVWidth, uv.h}, quad, uColour);
}

void DrawSpriteFrameEx(const cAnimSprite& sprite, float fAngle, qel::cSpriteBatch* pBatch, vec2 point,
                       vec2 scale, std::uint32_t uColour) {
  DrawAreaFrame(sprite.m_Info, sprite.m_Anim.GetFrame(), fAngle, pBatch, point, scale, uColour);
}

void DrawAreaFrame(const tSpriteInfoEx& info, int iFrame, float fAngle, qel::cSpriteBatch* pBatch, vec2 point,
                   vec2 scale, std::uint32_t uColour) {
  if (!pBatch || !info.m_pTexture || iFrame < 0 || iFrame >= info.m_iFrameCount) return;
  const bool bSized = info.m_pOffsets && info.m_pSizes;
  const vec2 offset = bSized ? info.m_pOffsets[iFrame] : vec2{};
  const vec2 size = bSized ? info.m_pSizes[iFrame] : vec2{};
  // Every other early return comes before this, so six reserved vertices are always filled.
  qel::tSpriteVertex* v = pBatch->Reserve(info.m_pTexture, 6);
  if (!v) return;
  // Corners bottom-left, bottom-right, top-right, top-left.
  const tFrameQuad quad = PlaceFrameQuad(offset, size, scale, fAngle, point);
  const rect& uv = info.m_pFrames[iFrame];
  const qel::tSpriteVertex c0{quad[0].x, quad[0].y, 0.0f, uColour, uv.x, uv.y};
  const qel::tSpriteVertex c1{quad[1].x, quad[1].y, 0.0f, uColour, uv.x + uv.w, uv.y};
  // The quad runs round its corners, while the triangles need the top-left one third, hence index
  // 3 before 2.
  const qel::tSpriteVertex c2{quad[3].x, quad[3].y, 0.0f, uColour, uv.x, uv.y + uv.h};
  const qel::tSpriteVertex c3{quad[2].x, quad[2].y, 0.0f, uColour, uv.x + uv.w, uv.y + uv.h};
  v[0] = c0;
  v[1] = c1;
  v[2] = c2;
  v[3] = c2;
  v[4] = c1;
  v[5] = c3;
}
