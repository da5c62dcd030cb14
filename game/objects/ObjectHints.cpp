#include "game/objects/ObjectHints.h"

#include "engine/gui/Locale.h"
#include "game/scene/LevelServices.h"
#include "game/scene/SpriteAreas.h"

const cResources& LevelStock() {
  static const cResources kNoStock;
  return g_pLevelServices ? g_pLevelServices->GetStock() : kNoStock;
}

std::string PriceLine(const cResources& price) {
  return qel::GetLocaleString("Price") + ": " + price.ToText(LevelStock());
}

std::string PriceHint(const std::string& sKey, const cResources& price) {
  // A free order has no price line, and a hint with neither text nor price is no hint: an object
  // that needs nothing more (a searched site, a person already served) shows no empty "Price:".
  std::string sHint = qel::GetLocaleString(sKey);
  if (price.IsZero()) return sHint;
  if (!sHint.empty()) sHint += '\n';
  return sHint + PriceLine(price);
}

const cResources& RescuePrice() {
  static const cResources kRescue{0, 0, 100, 0, 0};
  return kRescue;
}

float GetSpritePlayTime(const std::string& sArea) {
  const tSpriteInfoEx info = GetSpriteAreas().GetSpriteInfoEx(sArea, false);
  return info.m_fFrameRate > 0.0f ? static_cast<float>(info.m_iFrameCount) / info.m_fFrameRate : 0.0f;
}

uint32_t ShadeColour(uint32_t uColour, float fShade) {
  if (fShade >= 1.0f) return uColour;
  auto shade = [uColour, fShade](int iShift) {
    return static_cast<uint32_t>(static_cast<float>((uColour >> iShift) & 0xFFu) * fShade) << iShift;
  };
  return 0xFF000000u | shade(16) | shade(8) | shade(0);
}
