#pragma once
// The credits screen, "credits": the locale's credit lines in a list that scrolls up by itself and
// starts over at its end. It holds the scene's pause while it is up, and "back" (also Enter, Escape
// and Space) returns to the screen the options were opened from, or to the main-menu scene after
// the credits that follow the last story level.
#include <cstdint>

#include "game/screens/BaseWF.h"

class cSmoothListCtrl;

inline constexpr int kMaxCreditLines = 3000;          // "credits%i" keys read at most
inline constexpr float kCreditsStartScroll = 150.0f;  // list units scrolled when the credits open
inline constexpr float kCreditsScrollSpeed = 25.0f;   // list units per second

class cCreditsWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  cSmoothListCtrl* GetList() const { return m_pList; }

 private:
  // Fills the list with the lines of the keys "credits0", "credits1", ... up to the text "<.>".
  void Fill();
  void Scroll(float fSeconds);
  void Leave(qel::cWindow* pWindow);
  int OnClicked(qel::cWindow* pWindow, uint32_t uControl);

  cSmoothListCtrl* m_pList = nullptr;  // "list0", found when the window is laid out
  float m_fScroll = 0.0f;              // list units
};
