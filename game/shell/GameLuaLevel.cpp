// The level set-up functions of the game's Lua API, which a level's script calls before the level
// starts; each answers 0.
#include <lua.hpp>

#include "engine/luaapi/LuaArgs.h"
#include "game/shell/GameLuaFunctions.h"
#include "game/shell/LevelSetup.h"

namespace gamelua {

namespace {

constexpr int kOneOfATask = 1;  // the count of a task whose script gives none

int Done(lua_State* L) {
  lua_pushinteger(L, 0);
  return 1;
}

// A step of that kind from the arguments: the window (kind 1 only), the six texts from the target
// on, the flag and the value.
int AddTrainingNode(lua_State* L, int iKind) {
  using qel::ArgText;
  TrainingNode node;
  node.m_iKind = iKind;
  int iArg = 1;
  if (iKind == TrainingNode::kOnControl) node.m_sWindow = ArgText(L, iArg++);
  for (std::string* pText : {&node.m_sTarget, &node.m_sStartCondition, &node.m_sDoneCondition,
                             &node.m_sTextKey, &node.m_sFirstSide, &node.m_sSecondSide})
    *pText = ArgText(L, iArg++);
  node.m_uFlag = qel::ArgBool(L, iArg++) ? 1 : 0;
  node.m_fValue = qel::ArgFloat(L, iArg);
  GetLevelSetup().m_vTrainingNodes.push_back(std::move(node));
  return Done(L);
}

}  // namespace

int TrainingNodeName(lua_State* L) { return AddTrainingNode(L, TrainingNode::kOnObject); }
int TrainingNodeControl(lua_State* L) { return AddTrainingNode(L, TrainingNode::kOnControl); }
int TrainingNodeObject(lua_State* L) { return AddTrainingNode(L, TrainingNode::kUnused); }

int AddTask(lua_State* L) {
  GetLevelSetup().m_vTasks.push_back({qel::ArgText(L, 1), qel::ArgInt(L, 2, kOneOfATask)});
  return Done(L);
}

int ProcessFireDiffusion(lua_State* L) {
  tFireSpread& fire = GetLevelSetup().m_FireSpread;
  fire.m_uSet = 1;
  fire.m_fValue = qel::ArgFloat(L, 1);
  fire.m_uFirst = qel::ArgBool(L, 2) ? 1 : 0;
  fire.m_uSecond = qel::ArgBool(L, 3) ? 1 : 0;
  return Done(L);
}

int AddGroundAlarmOnStart(lua_State* L) {
  GetLevelSetup().m_vGroundAlarms.push_back({qel::ArgText(L, 1), 1});
  return Done(L);
}

int AddTalkMessage(lua_State* L) {
  GetLevelSetup().m_vTalkMessages.push_back({qel::ArgInt(L, 1), qel::ArgText(L, 2), qel::ArgText(L, 3)});
  return Done(L);
}

int SetNightParams(lua_State* L) {
  GetLevelSetup().m_afNight[0] = qel::ArgFloat(L, 1);
  GetLevelSetup().m_afNight[1] = qel::ArgFloat(L, 2);
  return Done(L);
}

}  // namespace gamelua
