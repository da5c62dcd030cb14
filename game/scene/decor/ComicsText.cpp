/*
 * Keeps a list of locale keys and an index into it; each draw looks up the current key, wraps its
 * text and places the lines around the draw position. SetText supplies the font and keys and goes
 * back to the first line, and OnMessage moves the index on. The colour comes separately, from the
 * object's tag in SetKind.
 */
#include "game/scene/decor/ComicsText.h"

#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/StringUtil.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/decor/ComicsFrame.h"

namespace {
constexpr size_t kColourParts = 3;  // red, green, blue
constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kByte = 0xFF;
constexpr uint32_t kAllBits = 0xFFFFFFFF;  // colour mask: the caption's own colour everywhere
}  // namespace

int cComicsText::GetType() const { return kTypeComicsText; }

bool cComicsText::IsKindOf(int iType) const { return iType == kTypeComicsText || cObject::IsKindOf(iType); }

void cComicsText::SetText(const std::string& sFont, const std::string& sKeys) {
  m_pFont = qel::cFont::Find(sFont);
  m_vKeys = qel::SplitString(sKeys, ";");
  m_iCurrentLine = 0;
}

void cComicsText::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  const std::vector<std::string> vParts = qel::SplitString(GetTag(), ";");
  // The colour stays as it was unless the tag has exactly three parts. Each number keeps its low 8
  // bits, so 300 becomes 44, and "255;128;0" gives 0xFFFF8000.
  if (vParts.size() != kColourParts) return;
  const auto Channel = [&](size_t i) {
    return static_cast<uint32_t>(qel::StrToInt(vParts[i].c_str())) & kByte;
  };
  SetColor(kOpaque + (Channel(0) << 16) + (Channel(1) << 8) + Channel(2), kAllBits);
}

int cComicsText::OnMessage(int iMessage, tMessageParam) {
  if (iMessage != kMsgComicStep) return 0;
  // One is added to the index instead of taken from the size, which would wrap round for an empty
  // list. At the end the index stays on the last line.
  if (static_cast<size_t>(m_iCurrentLine) + 1 >= m_vKeys.size()) return 1;
  ++m_iCurrentLine;
  return 0;
}

rect cComicsText::GetFrameRect(int) const {
  const vec2 position = GetDrawPosition();
  return {position.x - kHalfWidth, position.y - kHalfHeight, 2.0f * kHalfWidth, 2.0f * kHalfHeight};
}

void cComicsText::DrawPass2() { DrawEditorPanel(*this, cComicsFrame::kEditorColour); }

void cComicsText::Draw() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!m_pFont || !pBatch || m_iCurrentLine < 0 || static_cast<size_t>(m_iCurrentLine) >= m_vKeys.size())
    return;
  const std::string& sText = qel::GetLocaleString(m_vKeys[static_cast<size_t>(m_iCurrentLine)]);
  const bool bCharWrap = qel::g_pGame && qel::g_pGame->IsCharWrap();
  const qel::tTextRect bounds = bCharWrap ? qel::cFont::WrapTextByChar(m_Layout, m_pFont, sText, kWrapWidth)
                                          : qel::cFont::WrapTextByWord(m_Layout, m_pFont, sText, kWrapWidth);
  // The block is centred on the position: vertically on y (y up), horizontally in the rectangle.
  const float L = m_pFont->GetLineHeight();
  const vec2 position = GetDrawPosition();
  const rect r = GetFrameRect(-1);
  // The rectangle serves only for its centre here; at a wrap width of 900 the text can be wider
  // than its 512 units.
  const float x0 = r.x + r.w / 2.0f - bounds.m_fWidth / 2.0f + bounds.m_fX;
  // Three lines of height 40 get y offsets of 20, -20 and -60 from the position.
  float y = position.y + static_cast<float>(m_Layout.GetLineCount()) * 0.5f * L - L;
  for (int i = 0; i < m_Layout.GetLineCount(); ++i, y -= L) {
    uint32_t uColour = GetColor();
    const float x = x0 + (bounds.m_fWidth - m_Layout.GetLineRect(i).m_fWidth) / 2.0f;
    pBatch->DrawColoredText(m_pFont, m_Layout.GetLine(i), x, y, &uColour);
  }
}
