#pragma once
// The tick box of the art and soundtrack items for the download: "checkoff_bt" (part 0) while the
// item is not ticked, "checkon_bt" (part 3) while it is, both at one place; ticking appends the item's
// number to the download selection and unticking takes its first occurrence out.
#include "game/screens/extras/CustomButton.h"

// The parts of the art and soundtrack items: their buttons by id, and the art item's picture.
enum tExtraItemPart : int {
  kPartTick = 0,     // "checkoff_bt"
  kPartPlay = 1,     // "play_bt"
  kPartPause = 2,    // "pause_bt"
  kPartPicture = 2,  // the art item's picture
  kPartUntick = 3,   // "checkon_bt"
};

class cTickBox {
 public:
  // A tick box that is not shown leaves its item without one (a sticker).
  explicit cTickBox(bool bShown);

  void Place(float x, float y);
  void Draw(qel::cSpriteBatch& batch, int iHovered, int iPressed) const;
  // The part of the shown button at the point, -1 for none.
  int HitTest(float x, float y) const;
  // Ticks or unticks for the part of a tick box; false, changing nothing, for any other part.
  bool Act(int iPart, int iNumber);

  const CustomButton& GetTick() const { return m_Tick; }
  const CustomButton& GetUntick() const { return m_Untick; }

 private:
  CustomButton m_Tick{"checkoff_bt", kPartTick};
  CustomButton m_Untick{"checkon_bt", kPartUntick};
};
