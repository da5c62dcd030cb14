#pragma once
// The building: a game object with an upgrade level (-1 not built, then 0 to 2), built and upgraded
// by workers. This first part holds what the units ask of their homes: built, burning, occupied.
#include "game/objects/ObjectTypes.h"
#include "game/scene/GameObject.h"

inline constexpr int kBuildNotBuilt = -1;  // upgrade level of a ruin or an empty lot

class cBuild : public cGameObject {
 public:
  explicit cBuild(cBaseWidget* pScene);

  int GetType() const override;
  bool IsKindOf(int iType) const override;

  bool IsBuilt() const { return m_iLevel >= 0; }
  virtual bool IsBurning() const { return m_bBurning; }
  // A marauder or a snake sits in it.
  virtual bool HasOccupant() const { return m_pOccupant != nullptr; }

  int GetLevel() const { return m_iLevel; }
  void SetLevel(int iLevel) { m_iLevel = iLevel; }
  int GetMaxLevel() const { return m_iMaxLevel; }
  void SetMaxLevel(int iLevel) { m_iMaxLevel = iLevel; }
  void SetBurning(bool bBurning) { m_bBurning = bBurning; }
  cGameObject* GetOccupant() const { return m_pOccupant; }

 protected:
  void SetOccupantDirect(cGameObject* pOccupant) { m_pOccupant = pOccupant; }

 private:
  int m_iLevel = kBuildNotBuilt;
  int m_iMaxLevel = 0;
  bool m_bBurning = false;
  cGameObject* m_pOccupant = nullptr;  // not owned
};
