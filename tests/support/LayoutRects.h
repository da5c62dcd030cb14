#pragma once
// The places of a bundled window layout's controls, read by running the layout's FillWindow with
// the control functions stood in for: each control's last rectangle (setCtrlRect or setCtrlFrame),
// its anchor and its font. A slider's setCtrlFrame rectangle is its track and setCtrlRect its thumb; both
// are kept.
#include <lua.hpp>

#include <map>
#include <string>

namespace qel::test {

struct tLayoutRect {
  float m_fX = 0, m_fY = 0, m_fWidth = 0, m_fHeight = 0;  // virtual units, y up from the bottom
  int m_iAnchor = 0;                                      // the bits of anchorCtrl
};

class cLayoutRects {
 public:
  // The layout file's controls; false (with the reason in GetError) when the layout does not run.
  bool Load(const std::string& sFile) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    const bool bDone = luaL_dostring(L, kStandIns) == 0 && luaL_dofile(L, sFile.c_str()) == 0 &&
                       luaL_dostring(L, "FillWindow('window')") == 0;
    if (!bDone) m_sError = lua_tostring(L, -1);
    if (bDone) {
      ReadTable(L, "rects", &m_Rects);
      ReadTable(L, "frames", &m_Frames);
      lua_getglobal(L, "anchors");
      lua_pushnil(L);
      while (lua_next(L, -2) != 0) {
        m_Anchors[lua_tostring(L, -2)] = static_cast<int>(lua_tointeger(L, -1));
        lua_pop(L, 1);
      }
      lua_getglobal(L, "fonts");
      lua_pushnil(L);
      while (lua_next(L, -2) != 0) {
        m_Fonts[lua_tostring(L, -2)] = lua_tostring(L, -1);
        lua_pop(L, 1);
      }
    }
    lua_close(L);
    return bDone;
  }

  // The control's rectangle (a slider's thumb) and its frame (a slider's track); all zero for a
  // name the layout does not place.
  tLayoutRect Rect(const std::string& sName) const { return Find(m_Rects, sName); }
  tLayoutRect Frame(const std::string& sName) const { return Find(m_Frames, sName); }
  // The control's font name; empty when the layout gives it none.
  std::string Font(const std::string& sName) const {
    auto it = m_Fonts.find(sName);
    return it == m_Fonts.end() ? std::string() : it->second;
  }
  const std::string& GetError() const { return m_sError; }

 private:
  // Control handles are their names; every engine function the layouts call but these does nothing.
  static constexpr const char* kStandIns = R"(
    align = {None = 0, Left = 1, Center = 2, Right = 4, Top = 8, Middle = 16, Bottom = 32}
    rects, frames, anchors, fonts = {}, {}, {}, {}
    setmetatable(_G, {__index = function(_, key)
      if key:sub(1, 6) == 'create' then return function(_, name) return name end end
      return function() end
    end})
    function setCtrlRect(c, r) rects[c] = r end
    function setCtrlFrame(c, r) rects[c] = r; frames[c] = r end
    function anchorCtrl(c, a) anchors[c] = a end
    function setCtrlFont(c, f) fonts[c] = f end
  )";

  static float Field(lua_State* L, const char* pName) {
    lua_getfield(L, -1, pName);
    const float fValue = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    return fValue;
  }

  static void ReadTable(lua_State* L, const char* pGlobal, std::map<std::string, tLayoutRect>* pRects) {
    lua_getglobal(L, pGlobal);
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
      (*pRects)[lua_tostring(L, -2)] = {Field(L, "x"), Field(L, "y"), Field(L, "w"), Field(L, "h"), 0};
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
  }

  tLayoutRect Find(const std::map<std::string, tLayoutRect>& rects, const std::string& sName) const {
    auto it = rects.find(sName);
    if (it == rects.end()) return {};
    tLayoutRect rect = it->second;
    auto anchor = m_Anchors.find(sName);
    if (anchor != m_Anchors.end()) rect.m_iAnchor = anchor->second;
    return rect;
  }

  std::map<std::string, tLayoutRect> m_Rects;
  std::map<std::string, tLayoutRect> m_Frames;
  std::map<std::string, int> m_Anchors;
  std::map<std::string, std::string> m_Fonts;
  std::string m_sError;
};

}  // namespace qel::test
