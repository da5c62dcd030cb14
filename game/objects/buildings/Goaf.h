#pragma once
// The rubble site a rescue dog searches once. What was under it is its group: 0 nobody, 1 a person
// who walks home, 2 a sick person who waits for a medic; the site named "lvl600" hides two workers.
#include "game/objects/buildings/Build.h"

enum tGoafContent : int {
  kGoafNobody = 0,
  kGoafPerson = 1,
  kGoafSick = 2,
};

class cGoaf : public cBuild {
 public:
  static constexpr float kWorkTime = 6.0f;  // seconds
  static constexpr int kBonePrice = 40;
  static constexpr float kWorkerSpacing = 30.0f;  // between the two workers of "lvl600"

  explicit cGoaf(cBaseWidget* pScene);

  int GetType() const override;
  bool IsKindOf(int iType) const override;
  void SetKind(const std::string& sKind) override;
  // Unbuilt: 40 bone and 6 s of the dog's work.
  void ResetPrices() override;
  bool WantsSalute() const override;
  int GetServiceType() const override;
  // The finished search releases what was under the site.
  int UpdateTimer(float fSeconds) override;

  // The search found nobody under the site.
  bool IsEmpty() const { return m_bEmpty; }

 private:
  void ReleaseContent();
  // A new unit of the type at the point, set up with an empty kind.
  cGameObject* CreateUnit(int iType, vec2 point);

  bool m_bEmpty = false;
};
