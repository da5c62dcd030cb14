#pragma once
// A looping sprite animation about the centre of the control, scaled about its hot spot.
#include <string>

#include "game/scene/anim/FrameAnim.h"
#include "game/screens/SpriteRectCtrl.h"

class cAnimationCtrl : public cSpriteRectCtrl {
 public:
  using cSpriteRectCtrl::cSpriteRectCtrl;

  // The scale of the frame's offset and size.
  virtual void SetScale(float fScaleX, float fScaleY);

  void Draw() override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  // The sprite, looked up with a log line when it is missing; a missing one draws nothing.
  void SetTexture(const std::string& sName, int iParam) override;
  const char* GetClassName() const override { return "cAnimationCtrl"; }

  int GetFrame() const { return m_Anim.GetFrame(); }

 private:
  std::string m_sSprite;
  cFrameAnim m_Anim;
  float m_fScaleX = 1.0f;
  float m_fScaleY = 1.0f;
};
