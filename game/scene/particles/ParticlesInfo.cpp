#include "game/scene/particles/ParticlesInfo.h"

#include "engine/util/Log.h"

std::uint32_t ClampColorByte(float fValue) {
  if (!(fValue > 0.0f)) return 0u;  // also NaN
  if (fValue >= 255.0f) return 255u;
  return static_cast<std::uint32_t>(fValue);
}

std::uint32_t PackColor(const tParticleColor& color) {
  return ClampColorByte(color.a * 255.0f) << 24 | ClampColorByte(color.r * 255.0f) << 16 |
         ClampColorByte(color.g * 255.0f) << 8 | ClampColorByte(color.b * 255.0f);
}

const cParticlesInfo* cParticlePresets::Find(const std::string& sName) const {
  const auto it = m_Presets.find(sName);
  return it == m_Presets.end() ? nullptr : &it->second;
}

const cParticlesInfo& cParticlePresets::Get(const std::string& sName) const {
  static const cParticlesInfo kDefaults;
  if (const cParticlesInfo* pInfo = Find(sName)) return *pInfo;
  qel::LogWarning("Particles", "no particle preset \"%s\"; its defaults are used", sName);
  return kDefaults;
}

cParticlePresets& GetParticlePresets() {
  static cParticlePresets presets;
  return presets;
}
