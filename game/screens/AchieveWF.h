#pragma once
// The achievement list, "achieve": every achievement of the table with its icon (a lock while it is
// not earned), its name and its description, rebuilt from the active profile on every show and
// scrolled with the slider and the mouse wheel. "back" (also Enter, Escape and Space) returns to
// the main menu.
#include <cstdint>
#include <string>
#include <vector>

#include "game/screens/ListPageWF.h"

class cMiddle;

// What the list shows of one achievement: the icon's sprite area and the text, the name in the
// first colour and the description on the next line in the second.
struct tAchieveEntry {
  std::string m_sIcon;
  std::string m_sText;
};

// The entries of the application's achievements in table order, earned or not in its active profile.
std::vector<tAchieveEntry> GetAchieveEntries(const cMiddle& middle);

class cAchieveWF : public cListPageWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  void Fill();
  int OnClicked(qel::cWindow* pWindow, uint32_t uControl);
};
