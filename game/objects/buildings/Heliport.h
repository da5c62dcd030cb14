#pragma once
// The heliport: the landing pad a worker builds once before its helicopter flies in.
#include "game/objects/buildings/Build.h"

class cHeliport : public cBuild {
 public:
  static constexpr float kWorkTime = 6.0f;  // seconds
  static constexpr int kWoodPrice = 50;

  explicit cHeliport(cBaseWidget* pScene);

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  void SetKind(const std::string& sKind) override;
  // Unbuilt: 50 wood and 6 s of a worker's work; built: nothing more to do.
  void ResetPrices() override;
};
