#pragma once
// A playing level for the tests of the level's rules: a road of five nodes 40 units apart along one
// line, units and targets of given type ids standing on its nodes, and the level in play mode.
#include <map>
#include <string>
#include <vector>

#include "engine/resources/ByteStream.h"
#include "engine/util/PathValues.h"
#include "game/objects/units/Man.h"
#include "game/scene/road/Road.h"
#include "game/scene/road/RoadGameData.h"
#include "game/shell/GameMode.h"
#include "game/startup/Garden.h"
#include "tests/support/LevelScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace qel::test {

// A unit of a type id (a kind of 103) on the unit base: a unit in its base may leave without a base
// object; it keeps the order it was given until the order is withdrawn from it, reads it on every
// step, and counts its messages.
class cTestUnit : public cMan {
 public:
  cTestUnit(cBaseWidget* pScene, int iType, int iBaseType = 0) : cMan(pScene), m_iType(iType) {
    SetBaseType(iBaseType);
    SetBaseMatch([](const cGameObject*) { return true; });
  }
  int GetType() const override { return m_iType; }
  bool IsKindOf(int iType) const override { return iType == m_iType || cMan::IsKindOf(iType); }
  int OnMessage(int iMessage, tMessageParam param) override {
    ++m_mMessages[iMessage];
    if (iMessage == kMsgOrderGiven) m_pOrder = reinterpret_cast<cWorkOrder*>(param);
    if (iMessage == kMsgOrderWithdrawn && reinterpret_cast<cWorkOrder*>(param) == m_pOrder) m_pOrder = nullptr;
    return cMan::OnMessage(iMessage, param);
  }
  void Update() override {
    cMan::Update();
    if (m_pOrder) m_iOrderValue = m_pOrder->m_iValue;
  }
  int Count(int iMessage) const {
    const auto it = m_mMessages.find(iMessage);
    return it == m_mMessages.end() ? 0 : it->second;
  }

  int m_iType;
  cWorkOrder* m_pOrder = nullptr;
  int m_iOrderValue = 0;
  std::map<int, int> m_mMessages;
};

// An object of a type id (a plain game object otherwise).
class cTypedObject : public cTestGameObject {
 public:
  cTypedObject(cBaseWidget* pScene, int iType) : cTestGameObject(pScene), m_iType(iType) {}
  int GetType() const override { return m_iType; }
  bool IsKindOf(int iType) const override { return iType == m_iType || cTestGameObject::IsKindOf(iType); }
  int m_iType;
};

class cLevelPlayFixture : public cLevelSceneFixture {
 public:
  static constexpr float kRoadY = 100.0f;
  static constexpr float kNodeStep = 40.0f;
  static constexpr int kNodeCount = 5;

  // A level scene that the maker gives replaces the fixture's own before the road is laid.
  explicit cLevelPlayFixture(int iNodes = kNodeCount, cMagicWidget* (*pMakeLevel)() = nullptr) {
    if (pMakeLevel) {
      m_pLevel.reset();
      m_pLevel.reset(pMakeLevel());
    }
    DefineArea("box", {20.0f, 20.0f}, {10.0f, 10.0f});
    auto* pRoad = static_cast<cRoad*>(m_pLevel->CreateObject(kTypeRoad, 0));
    for (int i = 0; i < iNodes; ++i) pRoad->AddNode(NodePosition(i));
    pRoad->BuildGraph();
    // A level without tasks would finish at its first recount.
    m_pLevel->SetNoAutoFinish(true);
    m_pLevel->SetMode(kModePlay);
  }

  static vec2 NodePosition(int iNode) { return {100.0f + kNodeStep * static_cast<float>(iNode), kRoadY}; }

  template <class tObject>
  tObject* Place(tObject* pObject, int iNode) {
    pObject->AddSprite("idle", "box");
    pObject->SetAnimation("idle", 0);
    const vec2 position = NodePosition(iNode);
    pObject->SetPosition(position.x, position.y);
    m_pLevel->AddObject(pObject, 0);
    m_pLevel->AttachToRoad(pObject);
    return pObject;
  }
  cTestUnit* AddUnit(int iType, int iNode, int iState, int iBaseType = 0) {
    cTestUnit* pUnit = Place(new cTestUnit(m_pLevel.get(), iType, iBaseType), iNode);
    pUnit->SetState(iState);
    return pUnit;
  }
  cTypedObject* AddTarget(int iNode, int iServiceType, int iType = kGameObjectTypeId) {
    cTypedObject* pTarget = Place(new cTypedObject(m_pLevel.get(), iType), iNode);
    pTarget->m_iServiceType = iServiceType;
    return pTarget;
  }
};

// The application object with a player of the game mode logged on in a folder of its own; it
// records the windows shown and the achievements unlocked instead of showing them.
class cRecordingGarden : public cGarden {
 public:
  bool ShowWindow(const std::string& sName, int iMode) override {
    m_vShown.push_back(sName);
    return cGarden::ShowWindow(sName, iMode);
  }
  void UnlockAchievement(const std::string& sId) override { m_vAchievements.push_back(sId); }
  void SetDeveloper(int iDeveloper) { m_iDeveloper = iDeveloper; }
  std::vector<std::string> m_vShown;
  std::vector<std::string> m_vAchievements;
};

class cLevelShell {
 public:
  explicit cLevelShell(int iGameMode = kGameModeMulti) : m_sSavedAppPath(g_sAppPath) {
    g_sAppPath = m_Folder.GetPath();
    m_Garden.GetProfiles().Start(iGameMode);
  }
  ~cLevelShell() { g_sAppPath = m_sSavedAppPath; }

  // Level buffer i holds the whole stream of a level without objects (the buffers are made first
  // when the application object has none yet).
  void PutEmptyLevel(int iIndex, const std::string& sName) {
    if (!m_Garden.GetLevelBuffer(iIndex)) m_Garden.Init();
    qel::cByteWriter writer;
    writer.WriteInt32(kLevelVersion);
    writer.WriteString(sName);
    writer.WriteInt32(0);  // last object id
    writer.WriteInt32(0);  // objects
    m_Garden.GetLevelBuffer(iIndex)->GetData() = writer.GetData();
  }

  cLogCapture m_Log;
  cTempFolder m_Folder;
  std::string m_sSavedAppPath;
  cRecordingGarden m_Garden;
};

}  // namespace qel::test
