// The general functions of the engine's Lua API: window title, locale, dumps and screenshot.
#include <cstdio>
#include <lua.hpp>

#include "engine/gui/Locale.h"
#include "engine/platform/Game.h"
#include "engine/render/Texture.h"
#include "engine/luaapi/EngineLuaFunctions.h"
#include "engine/luaapi/LuaArgs.h"
#include "engine/luaapi/Screenshot.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/Format.h"
#include "engine/util/Log.h"

namespace qel::luaapi {

namespace {

constexpr double kBytesPerKilobyte = 1024.0;

int PushTrue(lua_State* L) {
  lua_pushboolean(L, 1);
  return 1;
}

int PushZero(lua_State* L) {
  lua_pushinteger(L, 0);
  return 1;
}

// Every registered texture's bytes; each texture's line goes to the log when it is given one.
size_t SumTextures(cLog* pLog) {
  size_t iTotal = 0;
  for (const auto& [sName, pTexture] : GetTextureMap()) {
    size_t iBytes = 0;
    const std::string sLine = pTexture->DumpLine(iBytes);
    if (pLog) pLog->Print("%s\n", sLine);
    iTotal += iBytes;
  }
  return iTotal;
}

}  // namespace

int SetWindowTitle(lua_State* L) {
  if (g_pGame) g_pGame->SetWindowTitle(ArgText(L, 1));
  return PushTrue(L);
}

int SetLocale(lua_State* L) {
  SetLocaleString(ArgText(L, 1), ArgText(L, 2));
  return PushTrue(L);
}

int ChangeLocale(lua_State* L) {
  if (g_pGame) g_pGame->SetLocale(ArgText(L, 1));
  return PushTrue(L);
}

int Dump(lua_State* L) {
  cLog* pLog = g_pLog;  // exists exactly while the engine core does
  if (pLog) pLog->Print("Dump textures:\n");
  const size_t iTotal = SumTextures(pLog);
  if (pLog) {
    pLog->Print("  ----------------\n");
    pLog->Print("  Total size: %.2f KB\n",
                cFormatArg::Double(static_cast<double>(iTotal) / kBytesPerKilobyte));
  }
  if (g_pSoundManager) g_pSoundManager->Dump();
  return PushZero(L);
}

// The debugger's output of the desktop build is standard error here.
int DumpIos(lua_State* L) {
  std::fprintf(stderr, "Texture size: %.2f KB\n",
               static_cast<double>(SumTextures(nullptr)) / kBytesPerKilobyte);
  return PushZero(L);
}

int Screenshot(lua_State* L) {
  SaveScreenshot(GetScreenshotFileNameNow());
  return PushZero(L);
}

}  // namespace qel::luaapi
