/*
 * Runs an atlas manifest as a Lua script and copies the table it returns into plain structs,
 * checking the values on the way. The field readers share one rule: the table being read is on top
 * of the Lua stack when they are called and is there again when they return. Nested tables are
 * read by pushing them and using the same readers. ReadManifest stops at the first error and
 * leaves its reason in pError; the atlas struct may then be partly filled.
 */
#include "tools/spriteatlas/Manifest.h"

#include <lua.hpp>
#include <memory>

#include "engine/resources/DataManager.h"

namespace spriteatlas {

namespace {

constexpr int kMaxHeadings = 64;      // headings one sprite may have
constexpr int kMaxFrames = 256;       // frames of one cycle
constexpr int kMinAtlasWidth = 16;    // pixels
constexpr int kMaxAtlasWidth = 4096;  // pixels
constexpr int kMaxPadding = 16;       // pixels between frames
constexpr double kMinScale = 0.01;    // pixels per SVG unit
constexpr double kMaxScale = 16.0;    // pixels per SVG unit

using tLuaState = std::unique_ptr<lua_State, decltype(&lua_close)>;

// Field readers for the table on top of the stack; a missing field gives the default.
double Number(lua_State* L, const char* pKey, double fDefault) {
  lua_getfield(L, -1, pKey);
  // lua_isnumber also accepts a string that reads as a number, so "2" counts as 2.
  const double f = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : fDefault;
  lua_pop(L, 1);
  return f;
}

// A whole number field; values out of range give the default, which the checks below then judge.
int Int(lua_State* L, const char* pKey, int iDefault) {
  const double f = Number(L, pKey, iDefault);
  // The range is tested before the cast because converting a double that does not fit an int is
  // undefined. NaN fails both comparisons and gives the default; a fraction is cut off, so 2.7
  // becomes 2.
  return f >= -1e6 && f <= 1e6 ? static_cast<int>(f) : iDefault;
}

std::string String(lua_State* L, const char* pKey) {
  lua_getfield(L, -1, pKey);
  // The text belongs to Lua and may go once the value is popped, so it is copied first. Numbers
  // pass lua_isstring as well and come back as their text.
  std::string s = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
  lua_pop(L, 1);
  return s;
}

bool Bool(lua_State* L, const char* pKey) {
  lua_getfield(L, -1, pKey);
  // Lua's own truth rule applies: nil and false are false, while 0 and an empty string are true.
  const bool b = lua_toboolean(L, -1) != 0;
  lua_pop(L, 1);
  return b;
}

// A point field {x = .., y = ..}.
tPoint Point(lua_State* L, const char* pKey) {
  tPoint point;
  lua_getfield(L, -1, pKey);
  // The point's table is now on top, so Number reads x and y from it and not from the outer table.
  if (lua_istable(L, -1)) point = {Number(L, "x", 0.0), Number(L, "y", 0.0)};
  lua_pop(L, 1);
  return point;
}

// Calls read on every table entry of the list field, with the entry on top of the stack.
template <typename tRead>
void ForEachEntry(lua_State* L, const char* pKey, tRead read) {
  lua_getfield(L, -1, pKey);
  if (lua_istable(L, -1)) {
    const int iCount = static_cast<int>(lua_rawlen(L, -1));
    for (int i = 1; i <= iCount; ++i) {
      lua_rawgeti(L, -1, i);
      // Entries that are not tables are skipped without an error. The callback must leave the
      // stack as it found it, or the pops below would remove the wrong values.
      if (lua_istable(L, -1)) read();
      lua_pop(L, 1);
    }
  }
  lua_pop(L, 1);
}

// Ranges are not checked here, and an id that is not in the drawing comes to light when
// BuildSpriteAreas measures the parts. Without "from" and "to" the part is drawn through the whole
// cycle.
tPartSpec ReadPart(lua_State* L) {
  tPartSpec part;
  part.m_sId = String(L, "id");
  part.m_Pivot = Point(L, "pivot");
  part.m_Move = Point(L, "move");
  part.m_fSwing = Number(L, "swing", 0.0);
  part.m_fSpin = Number(L, "spin", 0.0);
  part.m_fPulse = Number(L, "pulse", 0.0);
  part.m_fPhase = Number(L, "phase", 0.0);
  part.m_fFrequency = Number(L, "freq", 1.0);
  part.m_fFrom = Number(L, "from", 0.0);
  part.m_fTo = Number(L, "to", 1.0);
  return part;
}

tMarkerSpec ReadMarker(lua_State* L) {
  return {String(L, "id"), Int(L, "r", 0), Int(L, "g", 0), Int(L, "b", 0)};
}

bool ReadSprite(lua_State* L, tSpriteSpec* pSprite, std::string* pError) {
  pSprite->m_sArea = String(L, "area");
  pSprite->m_sSvg = String(L, "svg");
  pSprite->m_Anchor = Point(L, "anchor");
  pSprite->m_fScale = Number(L, "scale", 1.0);
  pSprite->m_fFrameRate = Number(L, "fps", 0.0);
  pSprite->m_iHeadings = Int(L, "headings", 1);
  pSprite->m_iFrames = Int(L, "frames", 1);
  pSprite->m_bSeries = Bool(L, "series");
  ForEachEntry(L, "parts", [&] { pSprite->m_vParts.push_back(ReadPart(L)); });
  ForEachEntry(L, "markers", [&] { pSprite->m_vMarkers.push_back(ReadMarker(L)); });
  // The field "hit" has two forms: the string "box" or a list of points. Each reader ignores the
  // other's form, so at most one of them has an effect.
  pSprite->m_bHitBox = String(L, "hit") == "box";
  ForEachEntry(L, "hit", [&] { pSprite->m_vHit.push_back({Number(L, "x", 0.0), Number(L, "y", 0.0)}); });

  // All fields are read before the checks, and the first check that fails names the error. The
  // scale and fps tests are written as "not in range" so that NaN, which fails every comparison,
  // is refused too.
  const std::string sWhere = "sprite \"" + pSprite->m_sArea + "\": ";
  if (pSprite->m_sArea.empty())
    *pError = "a sprite has no area name";
  else if (pSprite->m_sSvg.empty())
    *pError = sWhere + "no svg";
  else if (!(pSprite->m_fScale >= kMinScale && pSprite->m_fScale <= kMaxScale))
    *pError = sWhere + "scale out of range";
  else if (pSprite->m_iHeadings < 1 || pSprite->m_iHeadings > kMaxHeadings)
    *pError = sWhere + "headings out of range";
  else if (pSprite->m_iFrames < 1 || pSprite->m_iFrames > kMaxFrames)
    *pError = sWhere + "frames out of range";
  else if (!(pSprite->m_fFrameRate >= 0.0))
    *pError = sWhere + "negative fps";
  else
    return true;
  return false;
}

// A power of two has a single bit set: 64 & 63 is 0, but 96 & 95 is 64.
bool IsPowerOfTwo(int i) { return i > 0 && (i & (i - 1)) == 0; }

}  // namespace

bool ReadManifest(const std::string& sPath, tAtlasSpec* pAtlas, std::string* pError) {
  std::string sText;
  if (qel::cDataManager::ReadText(&sText, qel::cPath(sPath)) != qel::kReadDone) {
    *pError = "cannot read " + sPath;
    return false;
  }
  // Closes the state on every return below; all that is kept from it must be copied out before
  // then.
  tLuaState state(luaL_newstate(), &lua_close);
  lua_State* L = state.get();
  if (!L) {
    *pError = "no Lua state";
    return false;
  }
  // With the standard libraries open, a manifest can compute its table with loops and math
  // functions.
  luaL_openlibs(L);
  // The call runs only if the text compiled. Either failure leaves its message on top of the
  // stack, and asking for one result means that a script returning nothing yields nil, which the
  // table check below catches.
  if (luaL_loadbuffer(L, sText.data(), sText.size(), sPath.c_str()) != LUA_OK ||
      lua_pcall(L, 0, 1, 0) != LUA_OK) {
    *pError = lua_tostring(L, -1) ? lua_tostring(L, -1) : "Lua error";
    return false;
  }
  if (!lua_istable(L, -1)) {
    *pError = sPath + " does not return a table";
    return false;
  }
  pAtlas->m_sName = String(L, "name");
  pAtlas->m_sFolder = String(L, "folder");
  // The struct's present values serve as defaults, so whatever the caller set beforehand holds for
  // a missing field.
  pAtlas->m_iWidth = Int(L, "width", pAtlas->m_iWidth);
  pAtlas->m_iPadding = Int(L, "padding", pAtlas->m_iPadding);
  pAtlas->m_iCell = Int(L, "cell", 0);
  // Cells must touch for the grid to hold, so this overrides a padding given in the manifest.
  if (pAtlas->m_iCell > 0) pAtlas->m_iPadding = 0;
  pAtlas->m_bPaintedCells = Bool(L, "painted_cells");
  bool bOk = true;
  ForEachEntry(L, "sprites", [&] {
    tSpriteSpec sprite;
    // After a failure the remaining entries are walked but not read, so pError keeps the first
    // reason.
    if (bOk && ReadSprite(L, &sprite, pError)) {
      pAtlas->m_vSprites.push_back(std::move(sprite));
    } else {
      bOk = false;
    }
  });
  if (!bOk) return false;
  // The cell test compares with 0 before it takes the remainder, which avoids dividing by zero.
  // Width 256 with cell 64 gives four cells a row; cell 60 leaves 16 pixels over and is refused.
  if (pAtlas->m_sName.empty() || pAtlas->m_sFolder.empty())
    *pError = sPath + ": the atlas needs a name and a folder";
  else if (!IsPowerOfTwo(pAtlas->m_iWidth) || pAtlas->m_iWidth < kMinAtlasWidth ||
           pAtlas->m_iWidth > kMaxAtlasWidth)
    *pError = sPath + ": width must be a power of two from 16 to 4096";
  else if (pAtlas->m_iPadding < 0 || pAtlas->m_iPadding > kMaxPadding)
    *pError = sPath + ": padding out of range";
  else if (pAtlas->m_iCell < 0 || (pAtlas->m_iCell > 0 && pAtlas->m_iWidth % pAtlas->m_iCell != 0))
    *pError = sPath + ": cell must divide the width";
  else if (pAtlas->m_bPaintedCells && pAtlas->m_iCell == 0)
    *pError = sPath + ": painted_cells needs cells";
  else if (pAtlas->m_vSprites.empty())
    *pError = sPath + ": no sprites";
  else
    return true;
  return false;
}

}  // namespace spriteatlas
