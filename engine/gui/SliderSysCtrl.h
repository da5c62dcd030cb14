#pragma once
// The engine-drawn slider: a nine-part track (given through SetFrame) and a thumb picture (sized
// through SetRect) that the value places along it. The thumb texture holds the hovered picture to
// the right of the normal one.
#include "engine/gui/FrameCtrl.h"
#include "engine/gui/SliderCtrl.h"

namespace qel {

enum tSliderPart : int {
  kSliderThumb = 2,  // texture mask bit
  kSliderTrack = 4,  // texture mask bit
};

class cSliderSysCtrl : public cSliderCtrl {
 public:
  cSliderSysCtrl(cWindow* pWindow, const std::string& sName);

  void Draw() override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;
  void MoveBy(float dx, float dy) override;
  void SetRect(const tCtrlRect& rect, int iParam) override;
  void SetUVRect(const tCtrlRect& rect, int iParam) override { m_Thumb.SetUVRect(rect, iParam); }
  void SetFrame(const tCtrlRect& rect, float fBorderX, float fBorderY, int iParam) override;
  void SetUVFrame(const tCtrlRect& rect, float fBorderU, float fBorderV, int iParam) override {
    m_Track.SetUVFrame(rect, fBorderU, fBorderV, iParam);
  }
  // The mask's bits pick the parts (kSliderThumb, kSliderTrack); 0 means both.
  void SetTexture(const std::string& sName, int iMask) override;
  const char* GetClassName() const override { return "cSliderSysCtrl"; }

  tCtrlRect GetTrackRect() const override { return m_Track.GetRect(); }
  tCtrlRect GetThumbRect() const override { return m_Thumb.GetRect(); }

  const cImageCtrl& GetThumb() const { return m_Thumb; }
  const cFrameCtrl& GetTrack() const { return m_Track; }

 private:
  cImageCtrl m_Thumb{nullptr, ""};
  cFrameCtrl m_Track{nullptr, ""};
  bool m_bHovered = false;
};

}  // namespace qel
