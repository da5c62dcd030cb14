#pragma once
// A panel of a comic page (type 15): a numbered series of pictures, the object's animations "0",
// "1", ..., stepped forward by message 5107 with the blend time's cross-fade.
#include <string>

#include "game/scene/Object.h"

class cComicsFrame : public cObject {
 public:
  static constexpr float kBlendTime = 0.5f;    // seconds of the cross-fade the factory gives
  static constexpr float kEmptySide = 512.0f;  // units: the editor square of a panel without pictures
  static constexpr uint32_t kEditorColour = 0xFF004000;  // dark green

  using cObject::cObject;

  // Editor mode: the panel's rectangle in dark green.
  void DrawPass2() override;
  // 5107 shows the next picture (0) or answers 1 when there is none.
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 15 and 1
  // Without a picture, the empty panel's square around the position.
  rect GetFrameRect(int iFrame = -1) const override;

  // The sprite areas of the list (split at ";") become pictures 0, 1, ...; picture 0 is shown.
  virtual void SetPictures(const std::string& sList);
};

// The editor's untextured quad over an object's frame rectangle in the colour.
void DrawEditorPanel(cObject& object, uint32_t uColour);
