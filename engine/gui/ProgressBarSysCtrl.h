#pragma once
// A progress bar: the part of its picture up to the progress, cut rather than stretched, across or
// upwards; or a pie that fills clockwise from straight up.
#include "engine/gui/ImageCtrl.h"

namespace qel {

class cProgressBarSysCtrl : public cCtrl {
 public:
  cProgressBarSysCtrl(cWindow* pWindow, const std::string& sName);

  void Draw() override;
  void Layout() override;
  void MoveBy(float dx, float dy) override;
  void SetRect(const tCtrlRect& rect, int iParam) override;
  // Takes effect at the next layout.
  void SetUVRect(const tCtrlRect& rect, int) override { m_UVRect = rect; }
  bool HitTest(float x, float y) const override { return InsideRect(m_Rect, x, y); }
  tCtrlRect GetRect() const override { return m_Rect; }
  void SetTexture(const std::string& sName, int iParam) override { m_Bar.SetTexture(sName, iParam); }
  const char* GetClassName() const override { return "cProgressBarSysCtrl"; }

  // Kept within 0..1.
  virtual void SetProgress(float fProgress);
  virtual float GetProgress() const { return m_fProgress; }
  virtual void SetPie(bool bPie) { m_bPie = bPie; }
  virtual void SetVertical(bool bVertical) { m_bVertical = bVertical; }

  const cImageCtrl& GetBar() const { return m_Bar; }

 private:
  cImageCtrl m_Bar{nullptr, ""};
  float m_fProgress = 0.0f;
  tCtrlRect m_Rect;
  tCtrlRect m_UVRect;
  bool m_bPie = false;
  bool m_bVertical = false;
};

}  // namespace qel
