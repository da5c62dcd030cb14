#include "game/shell/SpriteAreaLua.h"

#include <lua.hpp>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/script/Script.h"
#include "engine/util/Log.h"
#include "game/scene/SpriteAreas.h"

namespace {

constexpr int kNotARecord = 1;  // answer of an add function whose first argument is no record

// A number field of the table at the index; a missing or non-number field is 0.
float NumberField(lua_State* L, int iTable, const char* pKey) {
  lua_getfield(L, iTable, pKey);
  const float f = static_cast<float>(lua_tonumber(L, -1));
  lua_pop(L, 1);
  return f;
}

lua_Integer IntegerField(lua_State* L, int iTable, const char* pKey) {
  lua_getfield(L, iTable, pKey);
  const lua_Integer i = lua_tointeger(L, -1);
  lua_pop(L, 1);
  return i;
}

// Calls read for every entry 1..n of the list at the index with the entry's stack index, or 0
// for an entry that is not a table. An argument that is not a table is an empty list.
template <typename tRead>
void ForEachEntry(lua_State* L, int iList, tRead read) {
  if (!lua_istable(L, iList)) return;
  const size_t iCount = lua_rawlen(L, iList);
  for (size_t i = 1; i <= iCount; ++i) {
    lua_rawgeti(L, iList, static_cast<int>(i));
    read(lua_istable(L, -1) ? lua_gettop(L) : 0);
    lua_pop(L, 1);
  }
}

// The record at argument 1, or null (logged) when it is none of the sprite-area map's records.
cTextureInfoEx* RecordArgument(lua_State* L, const char* pFunction) {
  cTextureInfoEx* pRecord =
      lua_islightuserdata(L, 1) ? GetSpriteAreas().FindRecord(lua_touserdata(L, 1)) : nullptr;
  if (!pRecord) qel::LogWarning(pFunction, "Argument 1 is not a sprite record: ignored");
  return pRecord;
}

int Answer(lua_State* L, int iCode) {
  lua_pushinteger(L, iCode);
  return 1;
}

int CreateTextureInfoEx(lua_State* L) {
  const std::string sName = lua_isstring(L, 1) ? lua_tostring(L, 1) : "";
  lua_pushlightuserdata(L, GetSpriteAreas().Create(sName));
  return 1;
}

int AddTextureInfoExNodes(lua_State* L) {
  cTextureInfoEx* pRecord = RecordArgument(L, "addTextureInfoExNodes");
  if (!pRecord) return Answer(L, kNotARecord);
  tSpriteFrames frames;
  const std::string sTexture = lua_isstring(L, 2) ? lua_tostring(L, 2) : "";
  frames.m_pTexture = qel::FindTexture(sTexture);
  frames.m_fFrameRate = lua_isnumber(L, 4) ? static_cast<float>(lua_tonumber(L, 4)) : 0.0f;
  ForEachEntry(L, 3, [&](int iEntry) {
    if (!iEntry) {
      frames.m_vRects.emplace_back();
      frames.m_vOffsets.emplace_back();
      frames.m_vSizes.emplace_back();
      return;
    }
    frames.m_vRects.push_back({NumberField(L, iEntry, "u"), NumberField(L, iEntry, "v"),
                               NumberField(L, iEntry, "cu"), NumberField(L, iEntry, "cv")});
    frames.m_vOffsets.push_back({NumberField(L, iEntry, "dx"), NumberField(L, iEntry, "dy")});
    frames.m_vSizes.push_back({NumberField(L, iEntry, "w"), NumberField(L, iEntry, "h")});
  });
  pRecord->SetFrames(std::move(frames));
  return Answer(L, 0);
}

vec2 PointEntry(lua_State* L, int iEntry) {
  return iEntry ? vec2{NumberField(L, iEntry, "x"), NumberField(L, iEntry, "y")} : vec2{};
}

int AddBoundInfoExNodes(lua_State* L) {
  cTextureInfoEx* pRecord = RecordArgument(L, "addBoundInfoExNodes");
  if (!pRecord) return Answer(L, kNotARecord);
  std::vector<vec2> vPoints;
  ForEachEntry(L, 2, [&](int iEntry) { vPoints.push_back(PointEntry(L, iEntry)); });
  pRecord->SetHitPolygon(std::move(vPoints));
  return Answer(L, 0);
}

int AddPointsInfoExNodes(lua_State* L) {
  cTextureInfoEx* pRecord = RecordArgument(L, "addPointsInfoExNodes");
  if (!pRecord) return Answer(L, kNotARecord);
  tSpriteMarkers markers;
  ForEachEntry(L, 2, [&](int iEntry) {
    markers.m_vIds.push_back(iEntry ? MakeMarkerId(IntegerField(L, iEntry, "r"), IntegerField(L, iEntry, "g"),
                                                   IntegerField(L, iEntry, "b"))
                                    : MakeMarkerId(0, 0, 0));
    markers.m_vPoints.push_back(PointEntry(L, iEntry));
  });
  pRecord->SetMarkers(std::move(markers));
  return Answer(L, 0);
}

}  // namespace

void RegisterSpriteAreaFunctions(lua_State* pState) {
  qel::SetGlobalFunction(pState, "createTextureInfoEx", CreateTextureInfoEx);
  qel::SetGlobalFunction(pState, "addTextureInfoExNodes", AddTextureInfoExNodes);
  qel::SetGlobalFunction(pState, "addBoundInfoExNodes", AddBoundInfoExNodes);
  qel::SetGlobalFunction(pState, "addPointsInfoExNodes", AddPointsInfoExNodes);
}
