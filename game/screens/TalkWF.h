#pragma once
// The window function of the dialogue window "talk": the portraits are drawn at full strength while
// the frames and texts of each new line fade in; a click or a key shows the focused scene's next
// line, or ends the dialogue after the last one; Escape ends it at once. It does not fade as the
// other screens do: a hide request keeps it on screen for two more updates, then it is removed.
#include "engine/gui/WindowFunction.h"

namespace qel {
class cCtrl;
}

class cTalkWF : public qel::cWindowFunction {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  float GetLineFade() const { return m_fLineFade; }

 private:
  void Draw(qel::cWindow& window) const;
  void Update(qel::cWindow& window, uint32_t uMilliseconds);
  // Answers 1: the window takes every click and key while it is shown.
  int MoveOn(bool bEnd);

  qel::cCtrl* m_pLeftFace = nullptr;
  qel::cCtrl* m_pRightFace = nullptr;
  float m_fLineFade = 0.0f;   // 0..1: the opacity of the current line's frame and text
  int m_iCloseCountdown = 0;  // updates left before the window is removed; 0 when not closing
  // From showing to the end of its dialogue or the hide request: input after that (in the two
  // updates before it goes, or before it was drawn at all) must not end the dialogue twice.
  bool m_bTalking = false;
};
