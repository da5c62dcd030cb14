#pragma once
// The world map's two decorations: animated water (type 148), two texture layers drifting against
// each other, and a destroyed spot (type 138) that shows its mended picture once its level opens.
#include <array>

#include "game/scene/Object.h"
#include "game/scene/anim/AnimSprite.h"

class cMapWater : public cObject {
 public:
  using cObject::cObject;

  void Update() override;
  void Draw() override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 148 and 1
  void SetKind(const std::string& sKind) override;
  rect GetFrameRect(int iFrame = -1) const override;
  tFrameQuad GetFrameQuad(int iFrame = -1) const override;

  float GetTime() const { return m_fTime; }

 private:
  std::array<cAnimSprite, 2> m_aLayers;
  float m_fTime = 0.0f;
};

class cMapDestr : public cObject {
 public:
  using cObject::cObject;

  // State 0 intact, 1 mended with a cross-fade, 2 mended at once.
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 138 and 1
  void SetKind(const std::string& sKind) override;
};

// The corners of a rectangle, not turned.
tFrameQuad RectQuad(const rect& r);
