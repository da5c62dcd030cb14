#pragma once
// A picture: a part of a texture drawn over the control's rectangle in one colour, grown on every
// side by its scale.
#include <memory>

#include "engine/gui/RectCtrl.h"

namespace qel {

class cTexture;

inline constexpr tCtrlRect kWholeTextureRect{0.0f, 0.0f, 1.0f, 1.0f};  // texture rectangle of a whole texture

class cImageCtrl : public cRectCtrl {
 public:
  using cRectCtrl::cRectCtrl;

  void Draw() override;
  void SetUVRect(const tCtrlRect& rect, int) override { m_UVRect = rect; }
  // A name not registered leaves the image without a texture.
  void SetTexture(const std::string& sName, int) override;
  void SetColor(float fRed, float fGreen, float fBlue, int) override;
  const char* GetClassName() const override { return "cImageCtrl"; }

  const tCtrlRect& GetUVRect() const { return m_UVRect; }
  const cTexture* GetTexture() const { return m_pTexture.get(); }
  uint32_t GetColour() const { return m_uColour; }
  void SetScale(float fScale) { m_fScale = fScale; }

 private:
  tCtrlRect m_UVRect = kWholeTextureRect;
  std::shared_ptr<cTexture> m_pTexture;  // kept alive while shown, even when the registry drops it
  uint32_t m_uColour = kCtrlWhite;
  float m_fScale = 1.0f;
};

}  // namespace qel
