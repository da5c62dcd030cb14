#pragma once
// What a scene object asks of the scene that owns it. The scene widget itself (its layers, modes,
// factory, camera and level stream) implements these; until it exists only this interface is here.
#include <cstdint>

namespace qel {
class cSpriteBatch;
}

class cObject;

inline constexpr int kSceneLayerCount = 10;  // object layers of a scene, drawn from 0 up

class cBaseWidget {
 public:
  virtual ~cBaseWidget() = default;

  // Moves the object to the end of the layer's list (clamped to 0..9) and answers the layer used.
  virtual int MoveToLayer(cObject* pObject, int iLayer) = 0;
  // The sprite batch the scene draws its objects with.
  virtual qel::cSpriteBatch* GetSpriteBatch() = 0;
  // The tint that objects take outside their colour mask (ARGB).
  virtual uint32_t GetColor() const = 0;
  virtual bool IsEditorMode() const = 0;
  // The renderer's blend mode of a layer: 0 off, 1 alpha, 2 additive.
  virtual int GetLayerBlending(int iLayer) const = 0;
};
