#pragma once
// The item: produced goods (food, wood, money, gas) that a worker gathers, and the dynamite that
// carries a linked stone which the worker blows up.
#include "game/objects/ObjectTypes.h"
#include "game/scene/GameObject.h"

class cItem : public cGameObject {
 public:
  explicit cItem(cBaseWidget* pScene);

  int GetType() const override;
  bool IsKindOf(int iType) const override;

  // The "stone_dynamite" barrier the dynamite is for; null for other items.
  cGameObject* GetLinkedBarrier() const { return m_pLinkedBarrier; }
  void SetLinkedBarrier(cGameObject* pBarrier) { m_pLinkedBarrier = pBarrier; }

 private:
  cGameObject* m_pLinkedBarrier = nullptr;  // not owned
};
