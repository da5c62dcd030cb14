/*
 * Lets Lua scripts define particle presets. A script calls addParticlesInfo with a name and a
 * table; ReadParticlesInfo starts from a default preset, overwrites the fields the table supplies
 * and limits the pool size, and the result goes into the game's preset map. RegisterParticlesLua
 * has to come before LoadParticlePresets, since the global must exist when the script calls it.
 */
#include "game/scene/particles/ParticlesLua.h"

#include <climits>
#include <initializer_list>
#include <lua.hpp>
#include <string>

#include "engine/resources/FileSystem.h"
#include "engine/script/Script.h"
#include "engine/util/Log.h"
#include "game/scene/particles/ParticlesInfo.h"

namespace {

constexpr int kMaxParticlesPerSystem = 100000;  // pool size a preset may ask for

// Each reader looks a key up in the table at iTable, stores it when it has the right type and pops it.
bool GetFloatField(lua_State* pState, int iTable, const char* pKey, float& fOut) {
  lua_getfield(pState, iTable, pKey);
  // Lua also counts a string that converts to a number, such as "2.5", as a number.
  const bool bRead = lua_isnumber(pState, -1) != 0;
  if (bRead) fOut = static_cast<float>(lua_tonumber(pState, -1));
  // lua_getfield pushes a value even for a missing key (nil), so the pop must happen on both paths
  // to keep the stack level.
  lua_pop(pState, 1);
  return bRead;
}

bool GetIntField(lua_State* pState, int iTable, const char* pKey, int& iOut) {
  lua_getfield(pState, iTable, pKey);
  const bool bRead = lua_isnumber(pState, -1) != 0;
  if (bRead) {
    const lua_Number fValue = lua_tonumber(pState, -1);  // truncated toward zero, within int
    // The limits are tested first because casting a value outside int is undefined. A NaN fails
    // both tests and is not equal to itself, so it ends as 0; 2.9 gives 2 and -2.9 gives -2.
    iOut = fValue >= INT_MAX   ? INT_MAX
           : fValue <= INT_MIN ? INT_MIN
           : fValue == fValue  ? static_cast<int>(fValue)
                               : 0;
  }
  lua_pop(pState, 1);
  return bRead;
}

bool GetStringField(lua_State* pState, int iTable, const char* pKey, std::string& sOut) {
  lua_getfield(pState, iTable, pKey);
  const bool bRead = lua_isstring(pState, -1) != 0;
  // Copied before the pop, as Lua may free the text once its value has left the stack. Numbers
  // pass the test as well and are stored as text.
  if (bRead) sOut = lua_tostring(pState, -1);
  lua_pop(pState, 1);
  return bRead;
}

bool GetBoolField(lua_State* pState, int iTable, const char* pKey, bool& bOut) {
  lua_getfield(pState, iTable, pKey);
  // Accepts real booleans only: lua_toboolean alone would turn the number 0 into true and a
  // missing key into false, overwriting the default.
  const bool bRead = lua_isboolean(pState, -1);
  if (bRead) bOut = lua_toboolean(pState, -1) != 0;
  lua_pop(pState, 1);
  return bRead;
}

// Reads the numeric components of a sub-table; a missing one keeps its value.
void GetComponents(lua_State* pState, int iTable, const char* pKey,
                   std::initializer_list<std::pair<const char*, float*>> components) {
  lua_getfield(pState, iTable, pKey);
  if (lua_istable(pState, -1)) {
    // The sub-table is on top here, and its absolute index stays right while the reader pushes and
    // pops above it.
    const int iSub = lua_gettop(pState);
    for (const auto& [pName, pValue] : components) GetFloatField(pState, iSub, pName, *pValue);
  }
  lua_pop(pState, 1);
}

void GetVector(lua_State* pState, int iTable, const char* pKey, qel::vec3& v) {
  GetComponents(pState, iTable, pKey, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}});
}

void GetColor(lua_State* pState, int iTable, const char* pKey, tParticleColor& c) {
  // Colours use the vector keys: {x = 0.5, w = 0} sets red and alpha and leaves green and blue as
  // they were.
  GetComponents(pState, iTable, pKey, {{"x", &c.r}, {"y", &c.g}, {"z", &c.b}, {"w", &c.a}});
}

int AddParticlesInfo(lua_State* pState) {
  const std::string sName = lua_isstring(pState, 1) ? lua_tostring(pState, 1) : "";
  // A name registered again replaces the earlier preset.
  GetParticlePresets().Set(sName, ReadParticlesInfo(pState, 2));
  lua_pushinteger(pState, 0);
  return 1;
}

}  // namespace

cParticlesInfo ReadParticlesInfo(lua_State* pState, int iIndex) {
  cParticlesInfo info;
  // Without a table the preset consists of defaults, and is still registered by AddParticlesInfo.
  if (!lua_istable(pState, iIndex)) return info;
  const int t = lua_absindex(pState, iIndex);
  GetIntField(pState, t, "max", info.m_iMax);
  GetStringField(pState, t, "texture", info.m_sTexture);
  GetIntField(pState, t, "tile_width", info.m_iTileWidth);
  GetIntField(pState, t, "tile_height", info.m_iTileHeight);
  GetIntField(pState, t, "type", info.m_iType);
  GetFloatField(pState, t, "emmit", info.m_fEmmit);
  GetBoolField(pState, t, "self_destruct", info.m_bSelfDestruct);
  GetFloatField(pState, t, "radius", info.m_fRadius);
  GetFloatField(pState, t, "time_start", info.m_fTimeStart);
  GetFloatField(pState, t, "time_end", info.m_fTimeEnd);
  GetFloatField(pState, t, "size_start", info.m_fSizeStart);
  GetFloatField(pState, t, "size_end", info.m_fSizeEnd);
  GetFloatField(pState, t, "size_aspect", info.m_fSizeAspect);
  GetFloatField(pState, t, "size_delta", info.m_fSizeDelta);
  GetVector(pState, t, "speed_start", info.m_SpeedStart);
  GetVector(pState, t, "speed_end", info.m_SpeedEnd);
  GetVector(pState, t, "acceleration", info.m_Acceleration);
  GetBoolField(pState, t, "alpha_only", info.m_bAlphaOnly);
  GetColor(pState, t, "color1", info.m_Color1);
  GetColor(pState, t, "color2", info.m_Color2);
  GetColor(pState, t, "color3", info.m_Color3);
  GetFloatField(pState, t, "angle_start", info.m_fAngleStart);
  GetFloatField(pState, t, "angle_end", info.m_fAngleEnd);
  GetFloatField(pState, t, "angle_speed_start", info.m_fAngleSpeedStart);
  GetFloatField(pState, t, "angle_speed_end", info.m_fAngleSpeedEnd);
  GetFloatField(pState, t, "width", info.m_fWidth);
  GetFloatField(pState, t, "width_grow", info.m_fWidthGrow);
  // A pool is allocated from max: keep it within reason.
  if (info.m_iMax < 0 || info.m_iMax > kMaxParticlesPerSystem) {
    // Logged before the limit is applied, so the warning shows the script's value: 250000 is
    // reported and becomes 100000, -5 becomes 0.
    qel::LogWarning("Particles", "particle preset max %i is out of range", info.m_iMax);
    info.m_iMax = info.m_iMax < 0 ? 0 : kMaxParticlesPerSystem;
  }
  return info;
}

void RegisterParticlesLua(lua_State* pState) {
  // A null state selects the engine's global one.
  if (!pState) pState = qel::g_pLuaState;
  qel::SetGlobalFunction(pState, "addParticlesInfo", AddParticlesInfo);
}

void LoadParticlePresets() {
  const qel::cPath path("{StaticPath}/conf/particles.lua");
  // A missing file is skipped silently. The map is not cleared first, so presets already
  // registered under other names stay.
  if (qel::cFileSystem::FileExists(path)) qel::luafile(path);
}
