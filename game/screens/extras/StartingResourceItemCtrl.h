#pragma once
// The row of a level's five starting resources on its guide page: each heap with its amount under
// it, read from the level script's globals when the row is made (the guide runs the script first).
#include <array>
#include <string>

#include "game/scene/anim/AnimSprite.h"
#include "game/screens/SmoothListItemCtrl.h"

inline constexpr int kGuideResourceCount = 5;

class cStartingResourceItemCtrl : public cSmoothListItemCtrl {
 public:
  cStartingResourceItemCtrl();

  void Draw(qel::cSpriteBatch& batch) const override;
  void Update(float fSeconds) override;

  // The amounts as drawn, in the row's order: wood, food, gas, money, bone.
  const std::array<std::string, kGuideResourceCount>& GetTexts() const { return m_aTexts; }

 private:
  std::array<cAnimSprite, kGuideResourceCount> m_aHeaps;
  std::array<std::string, kGuideResourceCount> m_aTexts;
};
