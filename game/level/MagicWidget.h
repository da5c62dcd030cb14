#pragma once
// The game's level scene: the one scene registered as "level", reached by the level objects through
// g_pLevel. It fills the level scene base with the game's rules.
//
// Only the level's darkness list, the resource bookkeeping and the reach check are real here; the
// other rules are stand-ins until the level scene is built, and each says so where it is declared.
#include <string>

#include "game/level/LevelWidget.h"
#include "game/scene/particles/MeteorShower.h"

class cGameObject;

class cMagicWidget : public cLevelWidget {
 public:
  // Registers the scene as "level" with the engine core and sets g_pLevel and g_pLevelServices.
  cMagicWidget();
  ~cMagicWidget() override;

  // Whether the level has darkness at all.
  bool HasDarkness() const override;
  // Stand-in until the night cycle is built: it is never dark.
  bool IsDark() const override;
  // Stand-in until the level's lights are built: nothing is under a light.
  bool IsUnderLight(const cGameObject* pObject) const override;
  // Whether a unit of the object's serving type can reach it (tUnitReach): planes always can; for
  // helicopters it is enough that one is in service; other units need a road to the object.
  int CanSendUnitTo(const cGameObject* pObject) override;

  // A paid cost makes the resource tasks recount (5504 with 108).
  bool SpendResources(const cResources& cost) override;
  // The resource tasks recount, and the amounts count into the level's income. (The level window's refresh
  // and the income sound come with the level's interface.)
  void AddResources(const cResources& amounts) override;
  int GetIncomeTotal() const { return m_iIncomeTotal; }

  // Stand-in until the level scene is built: the click places no order.
  int OnObjectClick(cObject* pObject) override;

  // The level's meteor shower; its impacts go to MeteorImpact. (The level's step drives and draws it
  // once the meteor shower joins the level's rules.)
  cMeteorShower& GetMeteorShower() { return m_MeteorShower; }
  // Stand-in until the level's disasters are built: a meteor struck the scene point, and nothing
  // happens there yet (the stone on the road, the broken bridge and the fires come with the barriers
  // and the buildings).
  virtual void MeteorImpact(vec2 point);

  // The base's clearing; the meteors go too.
  void Clear() override;

 private:
  int m_iIncomeTotal = 0;
  cMeteorShower m_MeteorShower;
};

extern cMagicWidget* g_pLevel;
