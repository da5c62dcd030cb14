#pragma once
// A patch of polluted water: one softly edged quad whose corners the group's four lowest decimal
// digits make opaque or clear. The level fades patches out when their source is stopped; the last
// one gone earns an achievement.
#include "game/objects/ObjectTypes.h"
#include "game/scene/Object.h"

class cDirtyWater : public cObject {
 public:
  explicit cDirtyWater(cBaseWidget* pScene);

  // Fades in (true) or out (false) at one unit of opacity per second.
  virtual void Show(bool bVisible);

  void SetKind(const std::string& sKind) override;
  void Update() override;
  void Draw() override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;

  float GetOpacity() const { return m_fOpacity; }
  float GetFadeRate() const { return m_fFadeRate; }
  // Whether the corner (0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left) is opaque.
  bool IsCornerOpaque(int iCorner) const;

 private:
  float m_fOpacity = 1.0f;
  float m_fFadeRate = 0.0f;  // per second
};
