#pragma once
// Walks over the scene's objects without making a list: the level's own rules look at them on every
// step.
#include "game/scene/BaseWidget.h"
#include "game/scene/Object.h"

template <class tVisit>
void ForEachSceneObject(const cBaseWidget& scene, tVisit visit) {
  for (int iLayer = 0; iLayer < kSceneLayerCount; ++iLayer)
    for (cObject* pObject : scene.GetLayer(iLayer)) visit(pObject);
}
