#pragma once
// A caption of a comic page (type 16): a series of localised text lines shown one at a time,
// word-wrapped and centred on the position, stepped forward by message 5107.
#include <string>
#include <vector>

#include "engine/render/TextLayout.h"
#include "game/scene/Object.h"

namespace qel {
class cFont;
}

class cComicsText : public cObject {
 public:
  static constexpr float kWrapWidth = 900.0f;  // units a line may take
  static constexpr float kHalfWidth = 256.0f;  // units: the caption's rectangle around the position
  static constexpr float kHalfHeight = 32.0f;

  using cObject::cObject;

  // The current line's text, wrapped and centred; nothing without a font or past the last key.
  void Draw() override;
  // Editor mode: the caption's rectangle in dark green.
  void DrawPass2() override;
  // 5107 shows the next line (0) or answers 1 when there is none.
  int OnMessage(int iMessage, tMessageParam param) override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 16 and 1
  // A tag "red;green;blue" colours the caption.
  void SetKind(const std::string& sKind) override;
  // (x - 256, y - 32, 512, 64) around the draw position, whatever the frame.
  rect GetFrameRect(int iFrame = -1) const override;

  // The registered font of the name (none when there is none) and the locale keys (split at ";");
  // line 0 is shown.
  virtual void SetText(const std::string& sFont, const std::string& sKeys);

  const qel::cFont* GetFont() const { return m_pFont; }
  const std::vector<std::string>& GetKeys() const { return m_vKeys; }
  int GetCurrentLine() const { return m_iCurrentLine; }

 private:
  const qel::cFont* m_pFont = nullptr;  // of the font registry
  std::vector<std::string> m_vKeys;
  int m_iCurrentLine = 0;
  qel::cTextLayout m_Layout;  // kept between draws so that wrapping does not allocate
};
