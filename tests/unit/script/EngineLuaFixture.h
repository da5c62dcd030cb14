#pragma once
// The one Lua state with the engine's Lua API over a window manager with one window, set as the
// Lua global "wnd", and a recording log.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

#include "engine/gui/Window.h"
#include "engine/luaapi/EngineLua.h"
#include "engine/script/Script.h"
#include "tests/support/RecordingLog.h"
#include "tests/unit/gui/GuiFixture.h"

namespace qel::test {

class EngineLuaFixture : public GuiFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CreateScript());
    RegisterEngineApi();
    m_pWindow = AddWindow("test");
    SetGlobalPointer("wnd", m_pWindow);
    m_Log->m_vLines.clear();
  }
  void TearDown() override { DestroyScript(); }

  static void SetGlobalPointer(const char* pName, void* pObject) {
    lua_pushlightuserdata(g_pLuaState, pObject);
    lua_setglobal(g_pLuaState, pName);
  }

  // Runs the text, which must not fail.
  static void Run(const std::string& sText) { ASSERT_EQ(cScript::DoString(sText), 0) << sText; }

  template <typename tCtrl>
  tCtrl* Control(const std::string& sName) const {
    return dynamic_cast<tCtrl*>(m_pWindow->GetControl(m_pWindow->GetControlIndex(sName)));
  }

  int Warnings(const std::string& sSender) const {
    int iCount = 0;
    for (const tLogLine& line : m_Log->m_vLines)
      iCount += line.m_sSender == sSender && line.m_sColour == kLogWarning;
    return iCount;
  }

  cScopedRecordingLog m_Log;
  cWindow* m_pWindow = nullptr;
};

}  // namespace qel::test
