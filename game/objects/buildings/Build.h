#pragma once
// The building: a game object with an upgrade level from -1 (not built: a ruin or an empty frame)
// to 2, which a worker raises one level per finished work order. The five production kinds pay a
// yield of their product into the level's stock every 10 s; the unit bases and the other special
// buildings derive from it.
#include <array>
#include <string>
#include <vector>

#include "game/objects/ObjectTypes.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/objects/buildings/Fires.h"
#include "game/scene/GameObject.h"

class cBuildPlace;
class cItem;
class cMan;

inline constexpr int kBuildNotBuilt = -1;  // upgrade level of a ruin or an empty lot
inline constexpr int kBuildTopLevel = 2;

// The level's production bonus of a production kind (1 burger, 2 sawmill, 3 house), or -1.
int BonusKindOf(const std::string& sKind);
// The product's name of a production kind ("money" for a house), or null for other kinds.
const char* ProductNameOf(const std::string& sKind);
// Whether an item has been collected and not yet brought back.
bool IsItemAbsent(const cItem* pItem);

class cBuild : public cGameObject {
 public:
  static constexpr float kWorkTime = 6.0f;      // seconds of every work order on a production building
  static constexpr float kBurnTime = 100.0f;    // seconds a production building burns

  explicit cBuild(cBaseWidget* pScene);

  // Whether a finished build or upgrade launches a salute.
  virtual bool WantsSalute() const;
  // Work time, price, yield and production period from kind and level.
  virtual void ResetPrices();
  virtual bool IsBuilt() const;
  // The production-bonus marker: a star spark and a pulsing scale.
  virtual void SetBonusEffect(bool bOn);
  // A produced item the building respawns every production period.
  virtual void AddItem(cItem* pItem);
  // The frame as two triangles with the lower corners swung about the centre.
  virtual void DrawShaken();
  // Starts a swing; answers the new shake toggle.
  virtual bool Shake();
  // Not paused, occupiable, built, not burning and not being worked on.
  virtual bool CanBeOccupied() const;
  virtual bool HasOccupant() const;
  // Replaces the occupant; a previous one is sent home.
  virtual void SetOccupant(cMan* pUnit);
  // As CanBeOccupied with the flammable flag in place of the occupiable one.
  virtual bool CanCatchFire() const;
  virtual bool IsBurning() const;
  // Fires at four places over the frame; an occupant is sent home first.
  virtual void SetOnFire();
  // The building becomes a ruin (level -1) that burns on.
  virtual void BurnDown();
  // The level allows destroying and the kind is a production kind.
  virtual bool IsDestroyAllowed() const;
  virtual void Resume();
  virtual void Pause();

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  // Sets the building up by kind: level from the tag, prices, sprites of the production kinds.
  void SetKind(const std::string& sKind) override;
  // Pulse, effects, shake and shade, fire, production of the items, the bonus pulse.
  void Update() override;
  void Draw() override;
  void DrawOverlay() override;
  // The debug drawing and a red line to each item.
  void DrawDebug() override;
  uint32_t GetColor() const override;
  // The nearest child; without children the nearest red marker; else the position.
  vec2 FindNearest(vec2 point) const override;
  // The construction frames run backwards; at the end the building is a ruin.
  void OnEarthquake(float fProgress) override;
  int OnMessage(int iMessage, tMessageParam param) override;
  int HitTest(vec2 point) const override;
  int CanSendUnit() override;
  cResources GetPrice() const override;
  std::string GetHint() const override;
  int GetServiceType() const override;
  int UpdateTimer(float fSeconds) override;

  int GetLevel() const { return m_iLevel; }
  void SetLevel(int iLevel) { m_iLevel = iLevel; }
  int GetMaxLevel() const { return m_iMaxLevel; }
  void SetMaxLevel(int iLevel) { m_iMaxLevel = iLevel; }
  const cResources& GetPriceVector() const { return m_Price; }
  const cResources& GetYield() const { return m_Yield; }
  float GetProductionPeriod() const { return m_fProductionPeriod; }
  bool IsPaused() const { return m_bPaused; }
  bool IsOccupiable() const { return m_bOccupiable; }
  bool IsFlammable() const { return m_bFlammable; }
  void SetBurning(bool bBurning) { m_bBurning = bBurning; }
  cMan* GetOccupant() const { return m_pOccupant; }
  const std::string& GetStartSound() const { return m_sStartSound; }
  const std::vector<cItem*>& GetItems() const { return m_vItems; }
  float GetProductionTimer() const { return m_fProductionTimer; }
  float GetBurnTimer() const { return m_fBurnTimer; }
  float GetBurnTime() const { return m_fBurnTime; }
  float GetShade() const { return m_fShade; }
  // The swing's angle now: (b - a) x phase + a.
  float GetShakeAngle() const;
  bool HasBonusEffect() const { return m_bBonusEffect; }
  // The place the building was put on, or null.
  cBuildPlace* GetBuildPlace() const { return m_pBuildPlace; }
  void SetBuildPlace(cBuildPlace* pPlace) { m_pBuildPlace = pPlace; }

 protected:
  // The price entry of one resource kind (set-up of the subclasses).
  void SetPriceOf(int iKind, int iAmount) { m_Price.Set(iKind, iAmount); }
  // No work time, no price, no yield and no production.
  void ClearPrices();
  // The looping icon shown over the unbuilt building while a unit can be sent.
  void SetRepairIcon(const char* pArea) { m_RepairIcon.Set(pArea, cFrameAnim::kLoop, false); }
  // The animation of the level: "0_br" stopped below 0, else the level's digit looping.
  void PlayLevelAnimation();
  // The price of the next order, without a copy: the rescue price while burning or occupied.
  const cResources& CurrentPrice() const;
  // The build or upgrade of a finished work order.
  void CompleteWork();
  void Extinguish();
  void UpdateFire();
  void UpdateSwing();
  void UpdateProduction();
  void UpdateBonusPulse();

 private:
  int m_iLevel = kBuildNotBuilt;
  int m_iMaxLevel = 0;
  cResources m_Price;
  cResources m_Yield;
  float m_fProductionPeriod = 0.0f;
  bool m_bPaused = false;
  std::string m_sStartSound;
  bool m_bOccupiable = false;
  cMan* m_pOccupant = nullptr;  // not owned
  bool m_bFlammable = false;
  bool m_bBurning = false;
  float m_fBurnTimer = 0.0f;
  float m_fBurnTime = 0.0f;
  std::vector<cItem*> m_vItems;  // not owned
  float m_fProductionTimer = 0.0f;
  cAnimSprite m_OccupantIcon;
  cAnimSprite m_RepairIcon;
  cAnimSprite m_StarIcon;
  float m_fPulseAngle = 0.0f;
  tFires m_aFires;
  cEffect m_BuildSmoke;
  float m_fShade = 1.0f;
  float m_fShakeA = 0.0f;
  float m_fShakeB = 0.0f;
  float m_fShakePhase = 0.0f;
  float m_fShakeSpeed = 1.0f;
  bool m_bShakeToggle = false;
  float m_fShakeTimer = 0.0f;
  bool m_bBonusEffect = false;
  float m_fBonusAngle = 0.0f;
  cBuildPlace* m_pBuildPlace = nullptr;  // not owned
};
