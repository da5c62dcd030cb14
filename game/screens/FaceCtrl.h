#pragma once
// A talk portrait: a face sprite with eyes over it and a mouth over both, the mouth animated in a
// loop. It stands about the centre of the control, mirrored there for the right side; the centred
// side draws the face at the screen origin.
#include <string>

#include "game/scene/TalkLine.h"
#include "game/scene/anim/FrameAnim.h"
#include "game/screens/SpriteRectCtrl.h"

class cFaceCtrl : public cSpriteRectCtrl, public cTalkPortrait {
 public:
  using cSpriteRectCtrl::cSpriteRectCtrl;

  // Side 0 left, 1 mirrored for the right, 2 at the screen origin; a name that is not a sprite draws
  // nothing of that part.
  void SetFace(const std::string& sFace, const std::string& sEye, const std::string& sMouth,
               int iSide) override;

  void Draw() override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  const char* GetClassName() const override { return "cFaceCtrl"; }

  const std::string& GetFace() const { return m_sFace; }
  const std::string& GetEye() const { return m_sEye; }
  const std::string& GetMouth() const { return m_sMouth; }
  int GetSide() const { return m_iSide; }

 private:
  std::string m_sFace;
  std::string m_sEye;
  std::string m_sMouth;
  int m_iSide = 0;
  cFrameAnim m_MouthAnim;
};
