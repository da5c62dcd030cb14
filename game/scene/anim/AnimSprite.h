#pragma once
// An animated sprite outside the scene objects: a sprite area with the frame animation stepping it,
// and the two ways effects draw its current frame into a sprite batch.
#include <cstdint>
#include <string>

#include "engine/util/FloatRect.h"
#include "game/scene/anim/FrameAnim.h"
#include "game/scene/Rect.h"
#include "game/scene/Vec2.h"
#include "game/scene/SpriteAreas.h"

namespace qel {
class cSpriteBatch;
}

class cAnimSprite {
 public:
  // Copies the area (a missing one is logged), asks for its texture (loaded at once with bLoadNow) and
  // starts the animation in the play mode on frame 0.
  void Set(const std::string& sArea, int iMode, bool bLoadNow);
  // No texture: nothing is drawn any more.
  void Clear();
  // The frame's rectangle at the point: (point - offset, size); zero for a frame out of range or an
  // area without sizes.
  rect GetFrameRect(int iFrame, vec2 point) const;
  bool HasTexture() const { return m_Info.m_pTexture != nullptr; }

  tSpriteInfoEx m_Info;
  cFrameAnim m_Anim;
};

// The current frame at the point, its rectangle floored to whole units (pixel-snapped).
void DrawSpriteFrame(const cAnimSprite& sprite, qel::cSpriteBatch* pBatch, vec2 point, std::uint32_t uColour);
// The current frame at the point, scaled and turned about it, not snapped.
void DrawSpriteFrameEx(const cAnimSprite& sprite, float fAngle, qel::cSpriteBatch* pBatch, vec2 point,
                       vec2 scale, std::uint32_t uColour);
// A quad of the area's frame at the rectangle (a negative width mirrors it), its texture rectangle's
// width cut to the fraction. Nothing for an area without a texture or a frame out of range.
void AddSpriteFrame(qel::cSpriteBatch& batch, const tSpriteInfoEx& info, int iFrame,
                    const qel::tFloatRect& quad, std::uint32_t uColour, float fUVWidth = 1.0f);
// A frame of an area at the point, its rectangle floored to whole units, on its texture rectangle.
void DrawAreaFrameSnapped(const tSpriteInfoEx& info, int iFrame, qel::cSpriteBatch* pBatch, vec2 point,
                          std::uint32_t uColour);
// The rectangle of a frame of an area at the point: (point - offset, size); zero for a frame out of
// range or an area without sizes.
rect AreaFrameRect(const tSpriteInfoEx& info, int iFrame, vec2 point);
// A frame of an area: its texture rectangle and the corners of its offset and size scaled, turned and
// moved to the point, as the triangles c0 c1 c2, c2 c1 c3.
void DrawAreaFrame(const tSpriteInfoEx& info, int iFrame, float fAngle, qel::cSpriteBatch* pBatch, vec2 point,
                   vec2 scale, std::uint32_t uColour);
