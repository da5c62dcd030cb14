#pragma once
// The building: a game object with an upgrade level from -1 (not built: a ruin or an empty frame)
// to 2, which a worker raises one level per finished work order. The five production kinds pay a
// yield of their product into the level's stock every 10 s; the unit bases and the other special
// buildings derive from it.
#include <string>

#include "game/objects/ObjectTypes.h"
#include "game/scene/GameObject.h"

inline constexpr int kBuildNotBuilt = -1;  // upgrade level of a ruin or an empty lot
inline constexpr int kBuildTopLevel = 2;

class cBuild : public cGameObject {
 public:
  static constexpr float kWorkTime = 6.0f;      // seconds of every work order on a production building
  static constexpr float kBurnTime = 100.0f;    // seconds a production building burns
  static constexpr int kRescuePrice = 100;      // money to put out a fire or drive out an occupant

  explicit cBuild(cBaseWidget* pScene);

  // Whether a finished build or upgrade launches a salute.
  virtual bool WantsSalute() const;
  // Work time, price, yield and production period from kind and level.
  virtual void ResetPrices();
  virtual bool IsBuilt() const;
  // Not paused, occupiable, built, not burning and not being worked on.
  virtual bool CanBeOccupied() const;
  virtual bool HasOccupant() const;
  // As CanBeOccupied with the flammable flag in place of the occupiable one.
  virtual bool CanCatchFire() const;
  virtual bool IsBurning() const;
  // The level allows destroying and the kind is a production kind.
  virtual bool IsDestroyAllowed() const;
  virtual void Resume();
  virtual void Pause();

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  // Sets the building up by kind: level from the tag, prices, sprites of the production kinds.
  void SetKind(const std::string& sKind) override;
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
  cGameObject* GetOccupant() const { return m_pOccupant; }
  const std::string& GetStartSound() const { return m_sStartSound; }

 protected:
  // The price entry of one resource kind (set-up of the subclasses).
  void SetPriceOf(int iKind, int iAmount) { m_Price.Set(iKind, iAmount); }
  void SetOccupantDirect(cGameObject* pOccupant) { m_pOccupant = pOccupant; }
  // The animation of the level: "0_br" stopped below 0, else the level's digit looping.
  void PlayLevelAnimation();
  // The build or upgrade of a finished work order.
  void CompleteWork();

 private:
  int m_iLevel = kBuildNotBuilt;
  int m_iMaxLevel = 0;
  cResources m_Price;
  cResources m_Yield;
  float m_fProductionPeriod = 0.0f;
  bool m_bPaused = false;
  std::string m_sStartSound;
  bool m_bOccupiable = false;
  cGameObject* m_pOccupant = nullptr;  // not owned
  bool m_bFlammable = false;
  bool m_bBurning = false;
  float m_fBurnTime = 0.0f;
};
