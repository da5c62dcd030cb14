// The loading functions of the game's Lua API: conf/loading.lua queues what the loading scene
// loads; updateTextures loads at once.
#include <initializer_list>
#include <lua.hpp>
#include <string>

#include "engine/render/TextureFiles.h"
#include "engine/resources/FileSystem.h"
#include "engine/luaapi/LuaArgs.h"
#include "engine/util/PathValues.h"
#include "game/shell/GameLuaFunctions.h"
#include "game/scene/frontend/LoadingLists.h"

namespace gamelua {

namespace {

constexpr int kDone = 0;         // status answers of the loading functions
constexpr int kNotFound = 1;     // no such folder, or a sound that cannot be queued
constexpr int kOnePlayback = 1;  // sounds of a folder play once at a time

using tExtensions = std::initializer_list<const char*>;
const tExtensions kPictureExtensions = {"png", "jpg", "pvr"};
const tExtensions kSoundExtensions = {"ogg"};

int Answer(lua_State* L, int iStatus) {
  lua_pushinteger(L, iStatus);
  return 1;
}

bool HasExtension(const qel::cPath& path, tExtensions extensions) {
  for (const char* pExtension : extensions)
    if (path.GetExtension() == pExtension) return true;
  return false;
}

bool IsFolder(const qel::cPath& path) { return qel::cFileSystem::FolderExists(path); }

// Calls act with every file (not folder) of the folder at argument 1 whose extension is exactly one
// of those wanted, in the order listed; kNotFound when the folder does not exist.
template <typename tAct>
int ForEachFileOf(lua_State* L, tExtensions extensions, tAct act) {
  std::string sFolder = qel::ArgText(L, 1);
  if (sFolder.empty()) return Answer(L, kNotFound);  // not the root folder
  if (sFolder.back() != '/') sFolder += '/';
  const qel::cPath folder(sFolder);
  if (!IsFolder(folder)) return Answer(L, kNotFound);
  qel::cFileSystem listing;
  for (qel::cPath entry = listing.FindFirst(folder); !entry.IsEmpty(); entry = listing.FindNext())
    if (!IsFolder(entry) && HasExtension(entry, extensions)) act(entry);
  return Answer(L, kDone);
}

void Queue(tLoadKind eKind, const qel::cPath& path, int iParam = 0) {
  GetLoadingLists().Add(eKind, path, iParam);
}

// loadMusic and loadStream: an existing file, not a folder, of the extension "ogg".
int QueueSoundFile(lua_State* L, tLoadKind eKind) {
  const qel::cPath path(qel::ArgText(L, 1));
  if (qel::cFileSystem::FileExists(path) && !IsFolder(path) && HasExtension(path, kSoundExtensions))
    Queue(eKind, path);
  return Answer(L, kDone);
}

}  // namespace

int LoadTextures(lua_State* L) {
  const int iLazy = qel::ArgBool(L, 2) ? 1 : 0;
  return ForEachFileOf(L, kPictureExtensions,
                       [&](const qel::cPath& file) { Queue(tLoadKind::kTexture, file, iLazy); });
}

int UpdateTextures(lua_State* L) {
  return ForEachFileOf(L, kPictureExtensions,
                       [](const qel::cPath& file) { qel::LoadTextureToMap(file.GetName(), file); });
}

int ExcludeFromCompression(lua_State* L) { return Answer(L, kDone); }

int LoadSounds(lua_State* L) {
  return ForEachFileOf(L, kSoundExtensions,
                       [](const qel::cPath& file) { Queue(tLoadKind::kSound, file, kOnePlayback); });
}

int LoadSound(lua_State* L) {
  const qel::cPath path(qel::ArgText(L, 1));
  if (IsFolder(path) || !HasExtension(path, kSoundExtensions)) return Answer(L, kNotFound);
  Queue(tLoadKind::kSound, path, qel::ArgInt(L, 2, kOnePlayback));
  return Answer(L, kDone);
}

int LoadMusic(lua_State* L) { return QueueSoundFile(L, tLoadKind::kMusic); }

int LoadStream(lua_State* L) { return QueueSoundFile(L, tLoadKind::kStream); }

int LoadStreams(lua_State* L) {
  return ForEachFileOf(L, kSoundExtensions, [](const qel::cPath& file) { Queue(tLoadKind::kStream, file); });
}

int GetDataPath(lua_State* L) {
  lua_pushlstring(L, qel::g_sStaticPath.data(), qel::g_sStaticPath.size());
  return 1;
}

}  // namespace gamelua
