#pragma once
// A nine-part frame: corners of the border size kept, edges stretched along one side, and the
// inner part stretched both ways unless it is switched off.
#include <memory>

#include "engine/gui/ImageCtrl.h"
#include "engine/gui/RectCtrl.h"

namespace qel {

class cFrameCtrl : public cRectCtrl {
 public:
  using cRectCtrl::cRectCtrl;

  void Draw() override;
  void SetUVRect(const tCtrlRect& rect, int) override { m_UVRect = rect; }
  void SetFrame(const tCtrlRect& rect, float fBorderX, float fBorderY, int iParam) override;
  void SetUVFrame(const tCtrlRect& rect, float fBorderU, float fBorderV, int iParam) override;
  void SetTexture(const std::string& sName, int) override;
  void SetColor(float fRed, float fGreen, float fBlue, int) override;
  const char* GetClassName() const override { return "cFrameCtrl"; }

  virtual void SetDrawInnerRect(bool bDraw) { m_bDrawInner = bDraw; }

  // The frame drawn with another texture rectangle and colour (the engine-drawn controls pick a
  // picture of their skin by state).
  void DrawWith(const tCtrlRect& uv, uint32_t uColour) const;
  const tCtrlRect& GetUVRect() const { return m_UVRect; }
  const cTexture* GetTexture() const { return m_pTexture.get(); }
  float GetBorderX() const { return m_fBorderX; }
  float GetBorderY() const { return m_fBorderY; }
  float GetBorderU() const { return m_fBorderU; }  // the texture's corners, in texture coordinates
  float GetBorderV() const { return m_fBorderV; }
  uint32_t GetColour() const { return m_uColour; }
  bool IsDrawingInner() const { return m_bDrawInner; }

 private:
  std::shared_ptr<cTexture> m_pTexture;
  bool m_bDrawInner = true;
  tCtrlRect m_UVRect = kWholeTextureRect;
  float m_fBorderX = 0.0f;
  float m_fBorderY = 0.0f;
  float m_fBorderU = 0.0f;
  float m_fBorderV = 0.0f;
  uint32_t m_uColour = kCtrlWhite;
};

}  // namespace qel
