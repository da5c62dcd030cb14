#pragma once
// The options "options": the sound and music volumes, full screen and the tutorial tips, all taking
// effect at once, and the credits. Opened from the main menu or over a frozen level, it returns to
// the screen it came from; while open it holds the scene below still.
#include <memory>
#include <string>

#include "game/screens/BaseWF.h"

namespace qel {
class cCheckBoxSysCtrl;
class cSliderCtrl;
class cSound;
}  // namespace qel

class cOptionsWF : public cBaseWF {
 public:
  cOptionsWF();
  ~cOptionsWF() override;
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

 private:
  // The controls from the live settings.
  void ShowSettings();
  void OnSlider(const qel::cWindow* pWindow, uint32_t uControl);
  // "btBack" returns to the screen the options came from, "btLang" and "btCredits" open theirs;
  // false for any other control.
  bool OnClicked(const qel::cWindow* pWindow, uint32_t uControl);

  qel::cSliderCtrl* m_pSound = nullptr;
  qel::cSliderCtrl* m_pMusic = nullptr;
  qel::cCheckBoxSysCtrl* m_pWindowed = nullptr;  // ticked while the game runs full screen
  qel::cCheckBoxSysCtrl* m_pHints = nullptr;
  std::unique_ptr<qel::cSound> m_pPreview;  // played while the sound volume is dragged
  std::string m_sOpener;                    // the screen "btBack" returns to; empty: by the show mode
};
