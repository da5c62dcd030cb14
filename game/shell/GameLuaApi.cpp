// Provisional: see GameLuaApi.h.
#include "game/shell/GameLuaApi.h"

#include <lua.hpp>
#include <memory>
#include <string>

#include "engine/render/TextureFiles.h"
#include "engine/resources/FileSystem.h"
#include "engine/script/EngineLua.h"
#include "engine/script/Script.h"
#include "engine/util/PathValues.h"
#include "game/scene/LoadData.h"
#include "game/scene/ParticlesLua.h"
#include "game/scene/SplashWidget.h"
#include "game/shell/SpriteAreaLua.h"

namespace {

// A number is accepted as well and turned into text; any other type, or a missing argument, gives
// an empty string. Copying by length keeps zero bytes inside the text.
std::string TextArg(lua_State* pState, int iIndex) {
  size_t iLength = 0;
  const char* pText = lua_isstring(pState, iIndex) ? lua_tolstring(pState, iIndex, &iLength) : nullptr;
  return pText ? std::string(pText, iLength) : std::string();
}

// Lua also counts numeric text as a number, so "0.5" gives 0.5; a missing or unsuitable argument
// gives 0.
float NumberArg(lua_State* pState, int iIndex) {
  return lua_isnumber(pState, iIndex) ? static_cast<float>(lua_tonumber(pState, iIndex)) : 0.0f;
}

// The live splash scene the argument names, or null.
cSplashWidget* SplashArg(lua_State* pState, int iIndex) {
  // The script's pointer is only compared, never followed, so one kept from a scene that is gone
  // gives null unless it equals the live scene's address.
  void* pObject = lua_touserdata(pState, iIndex);
  return pObject && pObject == g_pSplashWidget ? g_pSplashWidget : nullptr;
}

int SetSplashBackColor(lua_State* pState) {
  if (cSplashWidget* pSplash = SplashArg(pState, 1))
    pSplash->SetBackColor(NumberArg(pState, 2), NumberArg(pState, 3), NumberArg(pState, 4));
  return 0;
}

// Without a live scene nothing is returned, which the script sees as nil. The node goes out as
// light userdata, a bare pointer that Lua neither owns nor collects.
int AddSplashNode(lua_State* pState) {
  cSplashWidget* pSplash = SplashArg(pState, 1);
  if (!pSplash) return 0;
  lua_pushlightuserdata(pState, pSplash->AddNode(NumberArg(pState, 2)));
  return 1;
}

int AddSplashNodeImage(lua_State* pState) {
  auto* pNode = static_cast<SplashNode*>(lua_touserdata(pState, 1));
  // The live scene must confirm the node before it is used, because the script may hand back a
  // pointer it has kept for too long.
  if (!pNode || !g_pSplashWidget || !g_pSplashWidget->HasNode(pNode)) return 0;
  pNode->AddPicture(TextArg(pState, 2),
                    {NumberArg(pState, 3), NumberArg(pState, 4), NumberArg(pState, 5), NumberArg(pState, 6)});
  return 0;
}

bool IsPicture(const std::string& sExtension) {
  return sExtension == "png" || sExtension == "jpg" || sExtension == "pvr";
}
bool IsOgg(const std::string& sExtension) { return sExtension == "ogg"; }

// Calls the action for every file of the folder whose extension passes; 1 when there is no folder.
template <class tAction>
int ScanFolder(std::string sFolder, bool (*pWanted)(const std::string&), tAction action) {
  // A folder given as "gfx" is searched as "gfx/".
  if (sFolder.empty() || sFolder.back() != '/') sFolder += '/';
  const qel::cPath folder(sFolder);
  if (!qel::cFileSystem::FolderExists(folder)) return 1;
  qel::cFileSystem files;
  // The search position is kept in the files object between calls, and an empty path ends it.
  // Folders are skipped and not entered, even one named like a picture.
  for (qel::cPath entry = files.FindFirst(folder); !entry.IsEmpty(); entry = files.FindNext()) {
    if (!qel::cFileSystem::FolderExists(entry) && pWanted(entry.GetExtension())) action(entry);
  }
  // Zero means the folder was there, even if no file in it passed.
  return 0;
}

// A file of extension "ogg" that is not a folder.
bool IsOggFile(const qel::cPath& path) {
  return IsOgg(path.GetExtension()) && qel::cFileSystem::FileExists(path) &&
         !qel::cFileSystem::FolderExists(path);
}

// The returned 1 tells Lua how many values were pushed; the status the script receives is iResult.
int PushResult(lua_State* pState, int iResult) {
  lua_pushinteger(pState, iResult);
  return 1;
}

int LoadTextures(lua_State* pState) {
  // Only a real true makes the loading lazy: the number 1 or the text "true" counts as false.
  const bool bLazy = lua_isboolean(pState, 2) && lua_toboolean(pState, 2);
  return PushResult(pState, ScanFolder(TextArg(pState, 1), IsPicture, [bLazy](const qel::cPath& entry) {
                      QueueLoadData(std::make_unique<cLoadTexture>(entry, bLazy));
                    }));
}

// Takes the same pictures as LoadTextures but loads each one during the call instead of queueing
// it.
int UpdateTextures(lua_State* pState) {
  return PushResult(pState, ScanFolder(TextArg(pState, 1), IsPicture,
                                       [](const qel::cPath& entry) { qel::LoadTextureFile(entry, false); }));
}

int LoadSounds(lua_State* pState) {
  // Sounds found by folder all get the default number of playbacks; a script that needs another
  // number has to name the file through LoadSound.
  return PushResult(pState, ScanFolder(TextArg(pState, 1), IsOgg, [](const qel::cPath& entry) {
                      QueueLoadData(std::make_unique<cLoadSound>(entry, kDefaultPlaybacks));
                    }));
}

int LoadSound(lua_State* pState) {
  const qel::cPath path(TextArg(pState, 1));
  const int iPlaybacks =
      lua_isnumber(pState, 2) ? static_cast<int>(lua_tointeger(pState, 2)) : kDefaultPlaybacks;
  // Status 1 stands for a folder or a wrong extension. Whether the file exists is not asked here,
  // unlike in LoadMusic and LoadStream, so 0 means queued and not found.
  if (qel::cFileSystem::FolderExists(path) || !IsOgg(path.GetExtension())) return PushResult(pState, 1);
  QueueLoadData(std::make_unique<cLoadSound>(path, iPlaybacks));
  return PushResult(pState, 0);
}

// Gives 0 even when the path is passed over, so the script cannot tell from the result whether
// anything was queued.
int LoadMusic(lua_State* pState) {
  const qel::cPath path(TextArg(pState, 1));
  if (IsOggFile(path)) QueueLoadData(std::make_unique<cLoadMusic>(path));
  return PushResult(pState, 0);
}

int LoadStream(lua_State* pState) {
  const qel::cPath path(TextArg(pState, 1));
  if (IsOggFile(path)) QueueLoadData(std::make_unique<cLoadStream>(path));
  return PushResult(pState, 0);
}

// The folder form of LoadStream; here the script does learn of a missing folder, through status 1.
int LoadStreams(lua_State* pState) {
  return PushResult(pState, ScanFolder(TextArg(pState, 1), IsOgg, [](const qel::cPath& entry) {
                      QueueLoadData(std::make_unique<cLoadStream>(entry));
                    }));
}

int GetDataPath(lua_State* pState) {
  lua_pushlstring(pState, qel::g_sStaticPath.data(), qel::g_sStaticPath.size());
  return 1;
}

// Ignores its arguments and changes nothing; it exists as a global so that scripts calling it keep
// running, and they receive 0.
int ExcludeFromCompression(lua_State* pState) { return PushResult(pState, 0); }

}  // namespace

// Setting a global replaces an earlier one of the same name, so the functions set here take
// precedence over any engine function registered just before under that name. Without a Lua state
// nothing is registered.
void RegisterGameLuaFunctions() {
  lua_State* pState = qel::g_pLuaState;
  if (!pState) return;
  qel::RegisterEngineApi();
  lua_register(pState, "setSplashBackColor", SetSplashBackColor);
  lua_register(pState, "addSplashNode", AddSplashNode);
  lua_register(pState, "addSplashNodeImage", AddSplashNodeImage);
  lua_register(pState, "loadTextures", LoadTextures);
  lua_register(pState, "updateTextures", UpdateTextures);
  lua_register(pState, "excludeFromCompression", ExcludeFromCompression);
  lua_register(pState, "loadSounds", LoadSounds);
  lua_register(pState, "loadSound", LoadSound);
  lua_register(pState, "loadMusic", LoadMusic);
  lua_register(pState, "loadStream", LoadStream);
  lua_register(pState, "loadStreams", LoadStreams);
  lua_register(pState, "getDataPath", GetDataPath);
  RegisterSpriteAreaFunctions(pState);
  RegisterParticlesLua(pState);
}
