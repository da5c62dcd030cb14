#pragma once
// A concept-art picture of the extras list with a tick box for the download beside it: a click on the
// picture opens its full-size preview. Not selectable, it is a plain picture that ignores the pointer
// (a sticker); with no sprite name it shows the whole preview texture at its own size from the
// item's corner (the preview window's picture).
#include <string>

#include "game/screens/SmoothListImageCtrl.h"
#include "game/screens/extras/ItemPointer.h"
#include "game/screens/extras/TickBox.h"

class cArtConceptImageCtrl : public cSmoothListImageCtrl {
 public:
  cArtConceptImageCtrl(int iMargin, bool bSelectable, const std::string& sSprite);

  void Draw(qel::cSpriteBatch& batch) const override;
  void SetPosition(float x, float y) override;
  void SetSize(float fWidth, float fHeight) override;
  bool HitTest(float x, float y) const override;
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;

  const cTickBox& GetTickBox() const { return m_TickBox; }
  const tItemPointer& GetPointer() const { return m_Pointer; }

 private:
  void PlaceButtons();
  int PartAt(float x, float y) const;
  void Act(int iPart);

  cTickBox m_TickBox;
  tItemPointer m_Pointer;
  bool m_bSelectable;
  bool m_bPreview;
  cAnimSprite m_Highlight;  // "art_iconback" under the pointer, only when selectable
};
