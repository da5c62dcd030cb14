#pragma once
// A small sprite button inside a list item (not an item itself): frame 0 normally, frame 2 under the
// pointer and frame 3 while pressed on it (the last frame when the sprite has fewer). The item that
// owns it places it before drawing it and asks it which button a point hits.
#include <string>

#include "game/scene/anim/AnimSprite.h"

class CustomButton {
 public:
  CustomButton(const std::string& sSprite, int iId);
  virtual ~CustomButton() = default;

  // At its place in white, with the frame that the item's hovered and pressed parts choose; nothing
  // while hidden.
  virtual void Draw(qel::cSpriteBatch& batch, int iHovered, int iPressed) const;
  // Its id when the point lies strictly within half its current frame of its place; -1 when not, or
  // while hidden.
  int HitTest(float x, float y) const;

  void SetPosition(float x, float y) {
    m_fX = x;
    m_fY = y;
  }
  float GetX() const { return m_fX; }
  float GetY() const { return m_fY; }
  void SetVisible(bool bVisible) { m_bVisible = bVisible; }
  bool IsVisible() const { return m_bVisible; }
  int GetId() const { return m_iId; }
  int GetFrame() const { return m_iFrame; }

 private:
  cAnimSprite m_Sprite;
  mutable int m_iFrame = 0;  // the frame of the last draw, whose size the hit test takes
  float m_fX = 0.0f;
  float m_fY = 0.0f;
  int m_iId;
  bool m_bVisible = true;
};
