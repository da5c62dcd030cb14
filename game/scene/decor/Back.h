#pragma once
// The level's background picture (type 4): up to four large tiles from {StaticPath}/texture/back/
// named by its kind, covering the virtual screen; it cannot be moved, turned or scaled. The tiles sit
// in four slots that the whole program shares: one background at a time.
#include <array>
#include <memory>
#include <string>

#include "game/scene/Object.h"

namespace qel {
class cTexture;
}

inline constexpr int kBackTiles = 4;  // tile slots: 0 and 1 the left column (bottom up), 2 and 3 the right

using tBackTiles = std::array<std::shared_ptr<qel::cTexture>, kBackTiles>;
// The shared slots.
const tBackTiles& GetBackTiles();

class cBack : public cObject {
 public:
  explicit cBack(cBaseWidget* pScene);
  // Releases the tiles, when they are still this background's.
  ~cBack() override;

  // The tiles, left column then right, each at the size of its image.
  void Draw() override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 4 and 1
  // Loads the tiles "<kind>_0" to "<kind>_3" into the slots, releasing what they held; the same kind
  // again loads nothing.
  void SetKind(const std::string& sKind) override;
  vec2 GetDrawPosition() const override;              // (0, 0)
  rect GetFrameRect(int iFrame = -1) const override;  // the virtual screen
  float GetAngle() const override;                    // 0
  vec2 GetScale() const override;                     // (1, 1)
  tFrameQuad GetFrameQuad(int iFrame = -1) const override;
  // A background stays where it is.
  void SetScale(vec2 scale) override;
  void SetPositionV(vec2 position) override;
  void MoveBy(vec2 delta) override;
  void SetAngle(float fRadians) override;
  void SetDrawOffset(vec2 offset) override;
  void SetUVShift(vec2 shift) override;
};
