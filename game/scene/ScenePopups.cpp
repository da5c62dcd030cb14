// The scene's popups: texts wrapped with the popup style's font, aligned line by line inside their
// block, placed beside their anchor so that they stay on the screen, faded in and out on the fixed
// step and drawn in a nine-slice frame.
#include <algorithm>
#include <cmath>

#include "engine/gui/FrameCtrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/render/Font.h"
#include "engine/render/Render.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextLayout.h"
#include "engine/util/ColourByte.h"
#include "engine/util/Log.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/overlays/FloatingTexts.h"
#include "game/scene/Object.h"
#include "engine/gui/FindControl.h"

namespace {
constexpr float kPopupFadeRate = 3.0f;  // alpha per second: a popup fades in or out in a third of a second
constexpr float kPopupRightLimit = 1024.0f;  // a box reaching past this x opens to the left of its anchor
constexpr float kPopupTopLimit = 468.0f;     // a box reaching past this y opens below its anchor
constexpr uint32_t kFactorRgb = 0x00FFFFFF;  // texture factor without its alpha byte
constexpr uint32_t kFactorPlain = 0xFFFFFFFF;

// The popup of the handle in the list (const or not), or null.
template <class tList>
auto FindIn(tList& vPopups, tPopupHandle handle) -> decltype(&vPopups.front()) {
  if (handle == kNoPopup) return nullptr;
  const auto it = std::find_if(vPopups.begin(), vPopups.end(),
                               [handle](const tPopup& popup) { return popup.m_iHandle == handle; });
  return it == vPopups.end() ? nullptr : &*it;
}

rect ToRect(const qel::tFloatRect& r) { return {r.m_fX, r.m_fY, r.m_fWidth, r.m_fHeight}; }

// Wraps the text into the popup's lines, their offsets and the text block.
void LayOut(tPopup& popup, const tPopupStyle& style, const std::string& sText) {
  qel::cTextLayout layout;
  const bool bCharWrap = qel::g_pGame && qel::g_pGame->IsCharWrap();
  const rect block =
      ToRect(qel::cFont::WrapText(layout, style.m_pFont, sText, qel::kUnboundedWrapWidth, bCharWrap));
  const int iCount = layout.GetLineCount();
  popup.m_Block = block;
  popup.m_vLines.assign(static_cast<size_t>(iCount), std::string());
  popup.m_vOffsets.assign(static_cast<size_t>(iCount), vec2());
  for (int i = 0; i < iCount; ++i) {
    const rect line = ToRect(layout.GetLineRect(i));
    float fShift = 0.0f;
    if (style.m_iAlign & qel::kAlignRight) {
      fShift = block.w - line.w;
    } else if (style.m_iAlign & qel::kAlignCenter) {
      fShift = (block.w - line.w) * 0.5f;
    }
    // The first line at the top, each next one a line height lower.
    popup.m_vLines[static_cast<size_t>(i)] = layout.GetLine(i);
    popup.m_vOffsets[static_cast<size_t>(i)] = {
        block.x + fShift - line.x,
        static_cast<float>(iCount - 1 - i) * style.m_pFont->GetLineHeight() - block.y};
  }
}
}  // namespace

void cBaseWidget::SetPopupStyle(const std::string& sWindow, const std::string& sLabel,
                                const std::string& sFrame) {
  // A missing window or control is logged by the search.
  const auto* pLabel = dynamic_cast<const qel::cLabelCtrl*>(FindControl(sWindow, sLabel, true));
  const auto* pFrame = dynamic_cast<const qel::cFrameCtrl*>(FindControl(sWindow, sFrame, true));
  if (!pLabel || !pFrame) return;
  m_PopupStyle.m_pFont = pLabel->GetFont();
  m_PopupStyle.m_uTextColour = pLabel->GetColor();
  m_PopupStyle.m_TextRect = ToRect(pLabel->GetRect());
  m_PopupStyle.m_iAlign = pLabel->GetAlign();
  m_PopupStyle.m_pFrameTexture = pFrame->GetTexture();
  m_PopupStyle.m_FrameRect = ToRect(pFrame->GetRect());
  m_PopupStyle.m_FrameTextureRect = ToRect(pFrame->GetUVRect());
  m_PopupStyle.m_Border = {pFrame->GetBorderX(), pFrame->GetBorderY()};
  m_PopupStyle.m_TextureBorder = {pFrame->GetBorderU(), pFrame->GetBorderV()};
}

tPopupHandle cBaseWidget::AddPopup(const std::string& sText, const rect& anchor) {
  if (!m_PopupStyle.m_pFont) return kNoPopup;
  tPopup popup;
  LayOut(popup, m_PopupStyle, sText);
  popup.m_Anchor = anchor;
  // Handles are never reused, so a handle kept after its popup faded out names nothing.
  popup.m_iHandle = ++m_iLastPopup;
  m_vPopups.push_back(std::move(popup));
  return m_iLastPopup;
}

tPopupHandle cBaseWidget::AddPopupAt(const std::string& sText, vec2 point) {
  return AddPopup(sText, {point.x, point.y, 0.0f, 0.0f});
}

const tPopup* cBaseWidget::FindPopup(tPopupHandle handle) const { return FindIn(m_vPopups, handle); }

void cBaseWidget::SetPopupText(tPopupHandle handle, const std::string& sText) {
  tPopup* pPopup = FindIn(m_vPopups, handle);
  if (pPopup && m_PopupStyle.m_pFont) LayOut(*pPopup, m_PopupStyle, sText);
}

void cBaseWidget::ClosePopup(tPopupHandle handle) {
  tPopup* pPopup = FindIn(m_vPopups, handle);
  if (!pPopup || !m_PopupStyle.m_pFont) return;
  pPopup->m_fAlpha = 1.0f;
  pPopup->m_fDirection = -1.0f;
  pPopup->m_iHandle = kNoPopup;
}

void cBaseWidget::FadePopups() {
  for (tPopup& popup : m_vPopups)
    popup.m_fAlpha = std::min(popup.m_fAlpha + popup.m_fDirection * kPopupFadeRate * kFixedStep, 1.0f);
  std::erase_if(m_vPopups, [](const tPopup& popup) { return popup.m_fAlpha <= 0.0f; });
}

rect cBaseWidget::GetPopupRect(const tPopup& popup) const {
  const float fMargin = m_PopupStyle.m_FrameRect.w - m_PopupStyle.m_TextRect.w;
  rect box{popup.m_Anchor.x + popup.m_Anchor.w, popup.m_Anchor.y + popup.m_Anchor.h,
           popup.m_Block.w + fMargin, popup.m_Block.h + fMargin};
  if (box.x + box.w > kPopupRightLimit) box.x = popup.m_Anchor.x - box.w;
  if (box.y + box.h > kPopupTopLimit) box.y = popup.m_Anchor.y - box.h;
  return box;
}

void cBaseWidget::DrawPopup(const tPopup& popup) {
  const tPopupStyle& style = m_PopupStyle;
  qel::cSpriteBatch* pBatch = GetSpriteBatch();
  if (!style.m_pFont || !pBatch) return;
  qel::cRender* pRender = qel::g_pRender;
  const bool bFaded = popup.m_fAlpha < 1.0f;
  if (pRender && bFaded) {
    const auto uAlpha = qel::ColourByte(popup.m_fAlpha);
    pRender->SetTextureFactor(kFactorRgb | uAlpha << 24);
  }
  if (pRender) pRender->SetBlendMode(kLayerBlendAlpha);
  const rect box = GetPopupRect(popup);
  const rect& uv = style.m_FrameTextureRect;
  pBatch->AddFrame(style.m_pFrameTexture, {uv.x, uv.y, uv.w, uv.h}, style.m_TextureBorder.x,
                   style.m_TextureBorder.y,
                   {std::floor(box.x), std::floor(box.y), std::floor(box.w), std::floor(box.h)},
                   std::floor(style.m_Border.x), std::floor(style.m_Border.y), true, kFactorPlain);
  const vec2 origin = vec2{box.x, box.y} + vec2{style.m_TextRect.x, style.m_TextRect.y} -
                      vec2{style.m_FrameRect.x, style.m_FrameRect.y};
  for (size_t i = 0; i < popup.m_vLines.size(); ++i) {
    const vec2 pen = origin + popup.m_vOffsets[i];
    uint32_t uColour = style.m_uTextColour;
    pBatch->DrawColoredText(style.m_pFont, popup.m_vLines[i], pen.x, pen.y, &uColour);
  }
  pBatch->Flush();
  pBatch->Clear();
  if (pRender) {
    pRender->SetBlendMode(kLayerBlendOff);
    if (bFaded) pRender->SetTextureFactor(kFactorPlain);
  }
}

void cBaseWidget::AddFloatingText(const std::string& sText, vec2 point) {
  if (m_pFloatingTexts) m_pFloatingTexts->Add(sText, point);
}

void cBaseWidget::SetFloatingTextFont(const std::string& sFont) {
  m_pFloatingTexts = std::make_unique<cFloatingTexts>(GetSpriteBatch(), sFont);
}

vec2 cBaseWidget::GetPopupAnchor(const cObject* pObject) const {
  if (!pObject) return {};
  return pObject->GetDrawPosition() + vec2{0.0f, pObject->GetFrameRect().h * 0.5f};
}
