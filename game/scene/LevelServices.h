#pragma once
// The level-scene operations that scene-side code (the game objects and their drawing) calls, so
// that it reaches the level scene without depending on it. The level scene implements them;
// g_pLevelServices points at it while it exists.

#include <string>

#include "game/scene/Vec2.h"

class cGameObject;
class cResources;

class cLevelServices {
 public:
  virtual ~cLevelServices() = default;

  // Resources: whether the stock pays the cost.
  virtual bool HasResources(const cResources& cost) const = 0;

  // Darkness: whether the level has it, whether it is dark now and whether the object is lit.
  virtual bool HasDarkness() const = 0;
  virtual bool IsDark() const = 0;
  virtual bool IsUnderLight(const cGameObject* pObject) const = 0;

  // Routes: whether a unit of the object's serving type can reach it (tUnitReach).
  virtual int CanSendUnitTo(const cGameObject* pObject) = 0;

  // Display: the object's hint popup, the work bar and the order sign over an object.
  virtual int ShowObjectText(const std::string& sText, cGameObject* pObject, float fSeconds = 0.0f) = 0;
  virtual void DrawProgressBar(vec2 point, float fProgress) = 0;
  virtual bool HasOrderSign() const = 0;
  virtual float GetOrderSignWidth() const = 0;
  virtual void DrawOrderSign(vec2 point) = 0;
};

// The level scene while one exists, else null; the level scene sets and clears it.
extern cLevelServices* g_pLevelServices;
