#pragma once
// The level scene for tests of game objects and the level scene base: a cMagicWidget (g_pLevel while
// it lives) with sprite areas made in code, and a game object whose price, serving type and hint the
// test sets and which counts the messages it gets.
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/resources/Image.h"
#include "game/level/MagicWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/SpriteAreas.h"
#include "tests/support/SpriteAreaLua.h"
#include "tests/support/WhiteTexture.h"

namespace qel::test {

class cTestGameObject : public cGameObject {
 public:
  using cGameObject::cGameObject;
  int OnMessage(int iMessage, tMessageParam param) override {
    ++m_mMessages[iMessage];
    return cGameObject::OnMessage(iMessage, param);
  }
  cResources GetPrice() const override { return m_Price; }
  int GetServiceType() const override { return m_iServiceType; }
  std::string GetHint() const override { return m_sHint; }
  int Count(int iMessage) const {
    const auto it = m_mMessages.find(iMessage);
    return it == m_mMessages.end() ? 0 : it->second;
  }

  cResources m_Price;
  int m_iServiceType = 0;
  std::string m_sHint;
  std::map<int, int> m_mMessages;
};

class cLevelSceneFixture {
 public:
  cLevelSceneFixture() : m_pTexture(MakeWhiteTexture("level_tex")) {}

  // An area of one frame per size, each with its offset.
  void DefineArea(const std::string& sName, vec2 size, vec2 offset, int iFrames = 1) {
    tSpriteFrames frames;
    frames.m_pTexture = m_pTexture;
    frames.m_fFrameRate = 10.0f;
    for (int i = 0; i < iFrames; ++i) {
      frames.m_vRects.push_back({0.0f, 0.0f, 1.0f, 1.0f});
      frames.m_vOffsets.push_back(offset);
      frames.m_vSizes.push_back(size);
    }
    GetSpriteAreas().Create(sName)->SetFrames(std::move(frames));
  }

  // A game object of the level with the sprite as its current animation, at the position.
  cTestGameObject* AddObject(const std::string& sArea, vec2 position) {
    auto* pObject = new cTestGameObject(m_pLevel.get());
    if (!sArea.empty()) {
      pObject->AddSprite("idle", sArea);
      pObject->SetAnimation("idle", 0);
    }
    pObject->SetPosition(position.x, position.y);
    m_pLevel->AddObject(pObject, 0);
    return pObject;
  }

  cSpriteAreaLua m_Areas;  // empties the sprite areas and the textures before and after
  std::shared_ptr<cTexture> m_pTexture;
  std::unique_ptr<cMagicWidget> m_pLevel = std::make_unique<cMagicWidget>();
};

}  // namespace qel::test
