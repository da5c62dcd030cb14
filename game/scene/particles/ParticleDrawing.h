#pragma once
// What every particle system needs to be drawn: the sprite batch that owns its quads, its texture by
// name, and the two axes that span every quad. The axes come from the drawing transform and are used
// by the next update, which builds the quads; drawing then copies them out as one block.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/Matrix.h"
#include "game/scene/Rect.h"
#include "game/scene/particles/QuadCut.h"

namespace qel {
class cSpriteBatch;
class cTexture;
}  // namespace qel

// The sprite vertex: position, ARGB colour, texture coordinates (laid out as qel::tSpriteVertex).
struct tParticleVertex {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  std::uint32_t uColour = 0u;
  float u = 0.0f;
  float v = 0.0f;
};
static_assert(sizeof(tParticleVertex) == 24, "laid out as the sprite vertex format");

inline constexpr int kQuadVertices = 6;  // two triangles a particle

class cParticleDrawing {
 public:
  virtual ~cParticleDrawing() = default;

  // The batch into which Draw copies the quads; none until the owner sets it.
  void SetOwner(qel::cSpriteBatch* pBatch) { m_pOwner = pBatch; }
  qel::cSpriteBatch* GetOwner() const { return m_pOwner; }
  // Takes the registered texture of that name, with the painted rectangles of its tiles when its sprite
  // area of the same name has them; a name the texture map does not hold keeps the current ones.
  void SetTexture(const std::string& sName);
  const qel::cTexture* GetTexture() const { return m_pTexture.get(); }
  // The quad of the texture's tile i of n cut to its painted rectangle, the area's frame i, when the
  // area has a frame for each tile and the texture's size is known; else the whole tile.
  tQuadCut CutTile(const tQuadTexRect& tile, int iTile, int iTiles) const;

  // The axes that span every quad: the first two columns of the transform's upper 3x3 part; its
  // translation places them on the virtual screen.
  void SetAxes(const qel::Matrix4& transform);
  // The quad's corners, mapped by the last transform, all beyond one edge of the virtual screen (of
  // the renderer's visible width when there is one).
  bool IsOffScreen(const qel::vec3 corners[4]) const;
  // Takes the axes from the transform and copies the last update's quads into the owner batch on the
  // texture; nothing without an owner, without quads or when the batch cannot take them.
  void Draw(const qel::Matrix4& transform);
  // Takes the axes from the transform and draws the last update's quads straight through the renderer.
  void DrawDirect(const qel::Matrix4& transform);

  virtual int GetQuadCount() const = 0;
  virtual const tParticleVertex* GetVertices() const = 0;

 protected:
  qel::vec3 m_XAxis;
  qel::vec3 m_YAxis;
  float m_fScreenX = 0.0f;  // the transform's translation: where the origin lands on the virtual screen
  float m_fScreenY = 0.0f;

 private:
  qel::cSpriteBatch* m_pOwner = nullptr;
  std::shared_ptr<qel::cTexture> m_pTexture;
  std::vector<rect> m_vPaintedTiles;
};
