#pragma once
// The dotted road of the world map (type 136): dots sampled along a Catmull-Rom spline through the
// chain of level points, rebuilt by the map whenever it refreshes.
#include <vector>

#include "game/scene/Object.h"

class cMapPath : public cObject {
 public:
  using cObject::cObject;

  void Draw() override;
  // A filled marker with the label: the dots are not drawn in the editor.
  void DrawPass2() override;
  int GetType() const override;
  bool IsKindOf(int iType) const override;  // 136 and 1
  void SetKind(const std::string& sKind) override;

  // Five dots per stretch between two points, from the first point of the chain to just before the
  // last; none outside the map scene or with fewer than two points.
  virtual void Rebuild();

  const std::vector<vec2>& GetDots() const { return m_vDots; }

 private:
  std::vector<vec2> m_vDots;
};
