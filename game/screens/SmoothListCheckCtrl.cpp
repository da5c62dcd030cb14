/*
 * Draws a selectable row of text and tracks the pointer: each update stores the hover in a flag,
 * and the next draw picks the text colour from it.
 */
#include "game/screens/SmoothListCheckCtrl.h"

#include "engine/gui/GUI.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "game/screens/SmoothListStyle.h"
#include "game/screens/SmoothListTextCtrl.h"

cSmoothListCheckCtrl::cSmoothListCheckCtrl(const std::string& sText, float fHeight, int iAlign)
    : cSmoothListItemCtrl(fHeight), m_sText(sText), m_iAlign(iAlign) {
  SetName(sText);
}

void cSmoothListCheckCtrl::Update(float) {
  int x = 0, y = 0;
  const bool bPointer = qel::g_pGUI && qel::g_pGUI->GetPointer(x, y);
  if (bPointer) qel::g_pGUI->ScreenToVirtual(x, y);
  // Without a pointer the flag is cleared, so no row keeps the hovered colour.
  ChangeFlags(kListItemHovered, bPointer && Contains(static_cast<float>(x), static_cast<float>(y)));
}

void cSmoothListCheckCtrl::Draw(qel::cSpriteBatch& batch) const {
  const tSmoothListStyle& style = SmoothListStyle();
  // The frame comes before the font check, so a selected row with no font or no text still gets
  // it.
  if (HasFlags(qel::kCtrlSelected)) style.DrawFrame(batch, GetRect());
  const qel::cFont* pFont = style.GetFont();
  if (!pFont || m_sText.empty()) return;
  float x = 0.0f, y = 0.0f;
  PlaceListText(*pFont, m_sText, m_iAlign, GetRect(), &x, &y);
  batch.DrawText(pFont, m_sText, x, y,
                 HasFlags(kListItemHovered) ? style.m_uHoveredColour : style.m_uNormalColour);
}
