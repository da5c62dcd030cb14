#include "game/scene/overlays/FloatingTexts.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"

namespace {

constexpr float kRiseSpeed = 12.0f;  // units a second
constexpr float kFadeTime = 1.0f;    // seconds before its end a text fades
constexpr float kMinLineHeight = 20.0f;  // units between texts spread at one place, also without a font

}  // namespace

cFloatingTexts::cFloatingTexts(qel::cSpriteBatch* pBatch, const std::string& sFont)
    : m_pBatch(pBatch), m_pFont(qel::cFont::Find(sFont)) {}

void cFloatingTexts::Add(const std::string& sText, vec2 point) {
  const qel::tTextRect box = qel::cFont::GetTextRect(m_pFont, sText, false);
  const float fHeight = std::max(box.m_fHeight, kMinLineHeight);
  // Texts started at one place in one step would cover each other: each later one starts a line
  // below the ones before it.
  float fBelow = 0.0f;
  for (const tText& other : m_vTexts) {
    if (other.m_bNew && other.m_Start == point) fBelow += other.m_fHeight;
  }
  tText text;
  text.m_sText = sText;
  text.m_Position = {point.x - box.m_fWidth / 2.0f, point.y - box.m_fHeight / 2.0f - fBelow};
  text.m_Start = point;
  text.m_fHeight = fHeight;
  m_vTexts.push_back(std::move(text));
}

void cFloatingTexts::Update(float fDt) {
  for (tText& text : m_vTexts) {
    text.m_bNew = false;
    text.m_fLife -= fDt;
    if (text.m_fLife <= 0.0f) continue;
    text.m_Position.y += kRiseSpeed * fDt;
    if (text.m_fLife < kFadeTime)
      text.m_uColour = qel::WhiteWithAlpha(text.m_fLife);
  }
  std::erase_if(m_vTexts, [](const tText& text) { return text.m_fLife <= 0.0f; });
}

void cFloatingTexts::Draw(const qel::Matrix4& transform) const {
  if (!m_pBatch) return;
  m_pBatch->Clear();
  for (const tText& text : m_vTexts) {
    const vec2 p = text.m_Position;
    const float x = transform.At(0, 0) * p.x + transform.At(1, 0) * p.y + transform.At(3, 0);
    const float y = transform.At(0, 1) * p.x + transform.At(1, 1) * p.y + transform.At(3, 1);
    m_pBatch->DrawText(m_pFont, text.m_sText, x, y, text.m_uColour);
  }
  m_pBatch->Flush();
}
