#pragma once
// The medic: cures ill people where they wait. Its home is the hospital.
#include "game/objects/units/ServiceUnit.h"

class cMedic : public cServiceUnit {
 public:
  explicit cMedic(cBaseWidget* pScene);

  void SetKind(const std::string& sKind) override;
  int OnStateChange(int iOldState, int iNewState) override;
};
