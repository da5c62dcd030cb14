#pragma once
// The window function of the two naming screens: "profile_add" adds a further player and logs it
// on; "profile_new" (the same class, without a "cancel" button) names the player the game made at
// its first start. Both pick the game mode with three check boxes used as one radio group.
#include <cstdint>
#include <string>

#include "game/screens/BaseWF.h"

namespace qel {
class cCheckBoxSysCtrl;
class cCtrl;
class cEditCtrl;
}  // namespace qel

// Whether a typed character may go into a player's name: with character wrapping (the "zh" locale)
// only ASCII letters, digits and "_", otherwise anything but a set of punctuation marks.
bool IsNameCharacterAccepted(uint32_t uCode, bool bCharWrap);
// The name without spaces (U+0020) at either end.
std::string TrimPlayerName(const std::string& sName);

class cProfileAddWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  // Answers 1 when the message is taken and goes no further.
  int Handle(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData);
  void OnShown(qel::cWindow* pWindow);
  void OnRefresh(qel::cWindow* pWindow);
  void OnClicked(qel::cWindow* pWindow, uint32_t uControl);
  // Creates or names the player and stores the mode; false when the name was refused with a
  // message box.
  bool Submit();
  void ShowHint(bool bShow);
  // The hint text of the mode box under the pointer; null for any other control.
  const char* ModeHintOf(uint32_t uControl) const;
  int ChosenMode() const;

  // The controls of this window, looked up on every show; each of the two windows has its own.
  qel::cCtrl* m_pCancel = nullptr;
  qel::cEditCtrl* m_pName = nullptr;
  qel::cCheckBoxSysCtrl* m_pNormal = nullptr;
  qel::cCheckBoxSysCtrl* m_pMulti = nullptr;
  qel::cCheckBoxSysCtrl* m_pRelax = nullptr;
  qel::cCtrl* m_pHintFrame = nullptr;
  qel::cCtrl* m_pHintText = nullptr;
};
