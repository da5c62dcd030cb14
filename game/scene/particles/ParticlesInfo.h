#pragma once
// A particle preset: the named parameters from which emitters are made. The data defines presets
// through the Lua function "addParticlesInfo"; the game keeps them in one map by name.
#include <cstdint>
#include <map>
#include <string>

#include "engine/util/Matrix.h"

// A colour of a preset: red, green, blue and alpha from 0 to 1.
struct tParticleColor {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
};

struct cParticlesInfo {
  int m_iMax = 10;  // particles in the pool of a system made for this preset
  std::string m_sTexture;
  int m_iTileWidth = 1;  // texture grid; either above 1 makes a tiled system
  int m_iTileHeight = 1;
  int m_iType = 0;               // stored, not read by the particle code
  float m_fEmmit = 1.0f;         // particles per second; 0 emits nothing
  bool m_bSelfDestruct = false;  // one burst, then the emitter is removed
  float m_fRadius = 0.0f;        // half side of the square in which particles appear
  float m_fTimeStart = 1.0f;     // life range in seconds
  float m_fTimeEnd = 2.0f;
  float m_fSizeStart = 1.0f;  // size range (half the side of a quad)
  float m_fSizeEnd = 1.0f;
  float m_fSizeAspect = 1.0f;  // length factor of a rain streak
  float m_fSizeDelta = 0.0f;   // size growth per second
  qel::vec3 m_SpeedStart;      // corners of the initial velocity range, per second
  qel::vec3 m_SpeedEnd;
  qel::vec3 m_Acceleration;  // per second squared
  bool m_bAlphaOnly = true;  // white, fading only the alpha over the last second
  tParticleColor m_Color1;   // at birth
  tParticleColor m_Color2;   // at half life
  tParticleColor m_Color3;   // at death
  float m_fAngleStart = 0.0f;
  float m_fAngleEnd = 0.0f;
  float m_fAngleSpeedStart = 0.0f;
  float m_fAngleSpeedEnd = 0.0f;
  float m_fWidth = 10.0f;     // ray width (ray emitters only)
  float m_fWidthGrow = 5.0f;  // ray width growth per second
};

// ARGB with each channel truncate(channel x 255), clamped.
std::uint32_t PackColor(const tParticleColor& color);
// The same from four channels 0..1: 0xAARRGGBB.
inline std::uint32_t MakeColor(float r, float g, float b, float a) { return PackColor({r, g, b, a}); }

// The presets by name.
class cParticlePresets {
 public:
  void Set(const std::string& sName, const cParticlesInfo& info) { m_Presets[sName] = info; }
  // Null when the data never registered the name.
  const cParticlesInfo* Find(const std::string& sName) const;
  // The preset of the name, or the defaults with a warning when there is none.
  const cParticlesInfo& Get(const std::string& sName) const;
  void Clear() { m_Presets.clear(); }
  int GetCount() const { return static_cast<int>(m_Presets.size()); }

 private:
  std::map<std::string, cParticlesInfo> m_Presets;
};

// The game's one preset map.
cParticlePresets& GetParticlePresets();
