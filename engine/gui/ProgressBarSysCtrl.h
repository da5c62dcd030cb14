#pragma once
// A progress bar: the part of its picture up to the progress, cut rather than stretched, across or
// upwards; or a pie that fills clockwise from straight up.
#include "engine/gui/ImageCtrl.h"
#include "engine/gui/RectCtrl.h"

namespace qel {

class cProgressBarSysCtrl : public cRectCtrl {
 public:
  cProgressBarSysCtrl(cWindow* pWindow, const std::string& sName);

  void Draw() override;
  void Layout() override;
  // Takes effect at the next layout.
  void SetUVRect(const tCtrlRect& rect, int) override { m_UVRect = rect; }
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
  tCtrlRect m_UVRect;
  bool m_bPie = false;
  bool m_bVertical = false;
};

}  // namespace qel
