#pragma once
// A scene for tests of single objects that live outside the scene's layers (on the stack): layer
// moves only set the object's layer and are recorded; batch, colour and mode are the test's.
#include <algorithm>
#include <vector>

#include "engine/render/SpriteBatch.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"

namespace qel::test {

class cObjectScene : public cBaseWidget {
 public:
  cObjectScene() : cBaseWidget("object_scene") {}
  int MoveToLayer(cObject* pObject, int iLayer) override {
    const int iUsed = std::clamp(iLayer, 0, kSceneLayerCount - 1);
    pObject->SetLayer(iUsed);
    m_vLayerMoves.push_back(iUsed);
    return iUsed;
  }
  cSpriteBatch* GetSpriteBatch() override { return &m_Batch; }
  uint32_t GetColor() const override { return m_uColour; }
  bool IsEditorMode() const override { return m_bEditor; }
  int GetLayerBlending(int iLayer) const override { return iLayer == 0 ? 0 : 1; }

  cSpriteBatch m_Batch;
  uint32_t m_uColour = 0xFFFFFFFF;
  bool m_bEditor = false;
  std::vector<int> m_vLayerMoves;
};

}  // namespace qel::test
