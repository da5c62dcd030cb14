#pragma once
// The game started on the bundled data up to its menu, as GameScreensFixture starts it, with the
// bonus content's state as at a program start and the documents folder in the test's own folder; the
// screens and their lists at hand, and the music playing.
#include <string>

#include "engine/gui/Ctrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/sound/Music.h"
#include "engine/sound/SoundManager.h"
#include "engine/util/PathValues.h"
#include "game/screens/ClickControl.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/screens/extras/ExtraContentWF.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/screens/extras/ImagePreviewWF.h"
#include "game/screens/extras/LevelGuideWF.h"
#include "game/screens/extras/PersGuideWF.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace screenstest {

class ExtrasFixture : public GameScreensFixture {
 protected:
  static constexpr int kSettle = 30;  // frames for a fade to end and a click to arrive

  ExtrasFixture() : m_sSavedDocuments(qel::g_sMyDocuments) {
    ResetExtrasState();
    qel::g_sMyDocuments = m_Folder / "Documents";
  }
  ~ExtrasFixture() override {
    ResetExtrasState();
    qel::g_sMyDocuments = m_sSavedDocuments;
  }

  Json::Value& Profile() { return *m_Garden.GetProfiles().GetActiveProfile(); }
  void Show(const std::string& sWindow) {
    m_Garden.ShowWindow(sWindow, 1);
    Step(kSettle);
  }
  // A click on a control of a shown window, as the player makes it, and the frames it takes.
  void Click(const std::string& sWindow, const std::string& sControl) {
    ClickControl(Window(sWindow), sControl);
    Step(kSettle);
  }
  cExtraContentWF& Extras() const { return *Function<cExtraContentWF>("extraContent"); }
  cSmoothListCtrl& List(const std::string& sWindow) const { return *Control<cSmoothListCtrl>(sWindow, "list0"); }
  template <class T>
  T* Item(const std::string& sWindow, int iIndex) const {
    return dynamic_cast<T*>(List(sWindow).GetItem(iIndex));
  }
  bool IsEnabled(const std::string& sWindow, const std::string& sControl) const {
    return !Control(sWindow, sControl)->TestFlags(qel::kCtrlDisabled);
  }
  // The music of that name plays and is not on its way out.
  static bool MusicPlays(const std::string& sName) {
    const int iMusic = qel::g_pSoundManager ? qel::g_pSoundManager->FindMusic(sName) : 0;
    if (iMusic == 0) return false;
    const qel::cMusic& music = *qel::g_pSoundManager->GetMusics()[static_cast<size_t>(iMusic)];
    return music.IsPlaying() && !music.IsFadingOut();
  }
  std::string BoxText() const {
    std::string sText;
    for (const char* pLine : {"line0", "line1", "line2", "line3"}) sText += Text("messagebox", pLine) + "\n";
    return sText;
  }

  std::string m_sSavedDocuments;
};

}  // namespace screenstest
