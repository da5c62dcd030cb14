#pragma once
// A slider: a value between a minimum and a maximum that the pointer drags; its track and thumb
// come from the derived control that draws it.
#include "engine/gui/Ctrl.h"

namespace qel {

class cSliderCtrl : public cCtrl {
 public:
  using cCtrl::cCtrl;

  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  // Places the thumb at the value's fraction of the track.
  void Layout() override;
  bool HitTest(float x, float y) const override;
  tCtrlRect GetRect() const override { return GetTrackRect(); }
  const char* GetClassName() const override { return "cSliderCtrl"; }

  virtual tCtrlRect GetTrackRect() const { return {}; }
  virtual tCtrlRect GetThumbRect() const { return {}; }
  // Clamped to the range.
  virtual void SetValue(float fValue);
  virtual float GetValue() const { return m_fValue; }
  // A maximum below the minimum becomes the minimum.
  virtual void SetMinMax(float fMin, float fMax);
  virtual float GetMin() const { return m_fMin; }
  virtual float GetMax() const { return m_fMax; }
  virtual void SetVertical(bool bVertical) { m_bVertical = bVertical; }
  virtual bool IsVertical() const { return m_bVertical; }

 private:
  void Drag(uint32_t uPosition);

  float m_fMin = 0.0f;
  float m_fMax = 100.0f;
  float m_fValue = 50.0f;
  bool m_bVertical = false;
  bool m_bFocused = false;
  bool m_bDragging = false;
};

}  // namespace qel
