#pragma once
// The native functions behind the game's own Lua globals, by group. Arguments are converted as the
// engine's are (engine/script/LuaArgs.h); none raises a Lua error.
struct lua_State;

namespace gamelua {

// The splash scene (its steps go to SplashSteps.h).
int SetSplashBackColor(lua_State* pState);
int AddSplashNode(lua_State* pState);
int AddSplashNodeImage(lua_State* pState);

// The loading lists (LoadingLists.h) and the data folder.
int LoadTextures(lua_State* pState);
int UpdateTextures(lua_State* pState);
int ExcludeFromCompression(lua_State* pState);
int LoadSounds(lua_State* pState);
int LoadSound(lua_State* pState);
int LoadMusic(lua_State* pState);
int LoadStream(lua_State* pState);
int LoadStreams(lua_State* pState);
int GetDataPath(lua_State* pState);

// The level set-up (LevelSetup.h).
int TrainingNodeName(lua_State* pState);
int TrainingNodeControl(lua_State* pState);
int TrainingNodeObject(lua_State* pState);
int AddTask(lua_State* pState);
int ProcessFireDiffusion(lua_State* pState);
int AddGroundAlarmOnStart(lua_State* pState);
int AddTalkMessage(lua_State* pState);
int SetNightParams(lua_State* pState);

// The game's controls.
int CreateEditorToolbarCtrl(lua_State* pState);
int SetToolbarCtrlMultiselect(lua_State* pState);
int CreateFaceCtrl(lua_State* pState);
int CreateAnimationCtrl(lua_State* pState);
int CreateBonusCtrl(lua_State* pState);
int CreateListSysCtrl(lua_State* pState);
int SetListSysCtrlMultiselect(lua_State* pState);

}  // namespace gamelua
