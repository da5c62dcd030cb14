#pragma once
// The unit base: a building where units of one kind live. They start the level inside it, walk out
// to work orders and back to the nearest base of their kind, where they wait hidden and counted.
#include "game/objects/buildings/Build.h"

inline constexpr int kTypeBaseKind = 106;  // answered by every base's IsKindOf; no class of its own

class cBase : public cBuild {
 public:
  explicit cBase(cBaseWidget* pScene);

  bool IsKindOf(int iType) const override;

  // A unit entered (state 1) or left its base; the count never goes below 0.
  void AddUnit() { ++m_iUnitCount; }
  void RemoveUnit() {
    if (m_iUnitCount > 0) --m_iUnitCount;
  }
  int GetUnitCount() const { return m_iUnitCount; }

 private:
  int m_iUnitCount = 0;
};
