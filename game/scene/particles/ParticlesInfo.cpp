/*
 * Packs preset colours and looks presets up by name, falling back to defaults for an unknown one.
 */
#include "game/scene/particles/ParticlesInfo.h"

#include "engine/util/ColourByte.h"
#include "engine/util/Log.h"


std::uint32_t PackColor(const tParticleColor& color) {
  // Red 1, green 0.5, blue 0 and alpha 1 give 0xFFFF7F00.
  return qel::ColourByte(color.a) << 24 | qel::ColourByte(color.r) << 16 |
         qel::ColourByte(color.g) << 8 | qel::ColourByte(color.b);
}

const cParticlesInfo* cParticlePresets::Find(const std::string& sName) const {
  const auto it = m_Presets.find(sName);
  return it == m_Presets.end() ? nullptr : &it->second;
}

const cParticlesInfo& cParticlePresets::Get(const std::string& sName) const {
  // Static, because the caller receives a reference that must outlive this call.
  static const cParticlesInfo kDefaults;
  if (const cParticlesInfo* pInfo = Find(sName)) return *pInfo;
  qel::LogWarning("Particles", "no particle preset \"%s\"; its defaults are used", sName);
  return kDefaults;
}

cParticlePresets& GetParticlePresets() {
  static cParticlePresets presets;
  return presets;
}
