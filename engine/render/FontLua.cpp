/*
 * Copies a Lua array of glyph tables into C++ descriptions by raw table access. ReadGlyphArray
 * pushes one element at a time, and TextField and IntField pull the named fields out of it,
 * leaving the stack as high as they found it. A bad field becomes empty text or 0 instead of
 * ending the read.
 */
#include "engine/render/FontLua.h"

#include <cmath>
#include <limits>
#include <lua.hpp>

#include "engine/util/Log.h"

namespace qel {

namespace {

constexpr int kGlyphArrayArgument = 2;         // stack index of fillFont's glyph array
constexpr size_t kMaxGlyphEntries = 1u << 20;  // array entries read at most; a font holds 65535 glyphs

// A number field truncated toward zero and held to the int range; 0 when missing or not a number.
int IntField(lua_State* pState, int iTable, const char* pName) {
  lua_pushstring(pState, pName);
  lua_rawget(pState, iTable);
  int bIsNumber = 0;
  const double dValue = lua_tonumberx(pState, -1, &bIsNumber);
  lua_pop(pState, 1);
  if (!bIsNumber || std::isnan(dValue)) return 0;
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  // The clamp comes before the cast because converting a double outside the int range is
  // undefined: 3.9 gives 3, -3.9 gives -3 and 1e12 gives 2147483647.
  return static_cast<int>(std::trunc(std::fmin(std::fmax(dValue, kMin), kMax)));
}

std::string TextField(lua_State* pState, int iTable, const char* pName) {
  lua_pushstring(pState, pName);
  lua_rawget(pState, iTable);
  std::string sText;
  if (lua_isstring(pState, -1)) {
    size_t iLength = 0;
    // A number is converted in this stack copy, not in the table. The text must be copied before
    // the pop, after which Lua may free it.
    const char* pText = lua_tolstring(pState, -1, &iLength);
    sText.assign(pText, iLength);
  }
  lua_pop(pState, 1);
  return sText;
}

}  // namespace

void ReadGlyphArray(lua_State* pState, std::vector<tGlyphDesc>& vOut) {
  vOut.clear();
  if (!pState || !lua_istable(pState, kGlyphArrayArgument)) return;
  size_t iCount = lua_rawlen(pState, kGlyphArrayArgument);
  if (iCount > kMaxGlyphEntries) {
    LogWarning("cFont", "Glyph array of %i entries: only the first %i are read",
               static_cast<int>(std::min<size_t>(iCount, std::numeric_limits<int>::max())),
               static_cast<int>(kMaxGlyphEntries));
    iCount = kMaxGlyphEntries;
  }
  vOut.reserve(std::min<size_t>(iCount, kGlyphSlots));
  for (size_t i = 1; i <= iCount; ++i) {
    lua_rawgeti(pState, kGlyphArrayArgument, static_cast<int>(i));
    // An absolute index, since the field readers push a key before using it, which would shift a
    // relative one.
    const int iTable = lua_gettop(pState);
    tGlyphDesc& desc = vOut.emplace_back();
    if (lua_istable(pState, iTable)) {
      desc.m_sChar = TextField(pState, iTable, "ch");
      desc.m_iX = IntField(pState, iTable, "x");
      desc.m_iY = IntField(pState, iTable, "y");
      desc.m_iWidth = IntField(pState, iTable, "w");
      desc.m_iHeight = IntField(pState, iTable, "h");
      desc.m_iBearingX = IntField(pState, iTable, "bX");
      desc.m_iBearingY = IntField(pState, iTable, "bY");
      desc.m_iAdvanceX = IntField(pState, iTable, "aX");
      desc.m_iAdvanceY = IntField(pState, iTable, "aY");
    }
    // Without this pop a long array would overflow the Lua stack.
    lua_pop(pState, 1);
  }
}

}  // namespace qel
