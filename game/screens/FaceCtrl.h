#pragma once
// A talk portrait: a face sprite (or a whole picture) with eyes and a mouth drawn over it and
// animated in a loop, standing on the bottom of the control's rectangle at its left edge, mirrored
// at its right edge, or centred.
#include <string>

#include "engine/gui/Ctrl.h"
#include "game/scene/FrameAnim.h"

class cFaceCtrl : public qel::cCtrl {
 public:
  using qel::cCtrl::cCtrl;

  // Side 0 left, 1 mirrored for the right, 2 centred; empty names draw nothing of that part.
  virtual void SetFace(const std::string& sFace, const std::string& sEye, const std::string& sMouth,
                       int iSide);

  void Draw() override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  void SetRect(const qel::tCtrlRect& rect, int iParam) override;
  void MoveBy(float dx, float dy) override;
  qel::tCtrlRect GetRect() const override { return m_Rect; }
  const char* GetClassName() const override { return "cFaceCtrl"; }

  const std::string& GetFace() const { return m_sFace; }
  const std::string& GetEye() const { return m_sEye; }
  const std::string& GetMouth() const { return m_sMouth; }
  int GetSide() const { return m_iSide; }

 private:
  qel::tCtrlRect m_Rect;
  std::string m_sFace;
  std::string m_sEye;
  std::string m_sMouth;
  int m_iSide = 0;
  cFrameAnim m_EyeAnim;
  cFrameAnim m_MouthAnim;
};

// Asks for the textures of the portrait's sprites to be loaded before the line is shown.
void RequestFaceTextures(const std::string& sFace, const std::string& sEye, const std::string& sMouth);
