#pragma once
// A soundtrack row of the extras list: its title on a plate, a tick box for the download on the left
// and a play or pause button on the right. Play starts the soundtrack looped (stopping another one
// that plays); pause stops it.
#include <string>

#include "game/screens/SmoothListItemCtrl.h"
#include "game/screens/extras/ItemPointer.h"
#include "game/screens/extras/TickBox.h"

class cSoundTrackItemCtrl : public cSmoothListItemCtrl {
 public:
  explicit cSoundTrackItemCtrl(const std::string& sTitle);
  // A row that goes while its music plays stops the music.
  ~cSoundTrackItemCtrl() override;

  void Draw(qel::cSpriteBatch& batch) const override;
  void SetPosition(float x, float y) override;
  void SetSize(float fWidth, float fHeight) override;
  bool HitTest(float x, float y) const override;
  void Update(float fSeconds) override { m_Plate.m_Anim.Update(fSeconds); }
  int OnMessage(int iMessage, uint32_t uParam, uint32_t uData) override;

  // Shows the item's play button again and stops the soundtrack sound that plays, if any; the
  // playing item is left to the caller.
  static void StopPlayback(cSoundTrackItemCtrl* pItem);

  const cTickBox& GetTickBox() const { return m_TickBox; }
  const CustomButton& GetPlayButton() const { return m_Play; }
  const CustomButton& GetPauseButton() const { return m_Pause; }
  const std::string& GetTitle() const { return m_sTitle; }

 private:
  void PlaceButtons();
  int PartAt(float x, float y) const;
  void Act(int iPart);

  cTickBox m_TickBox{true};
  CustomButton m_Play{"play_bt", kPartPlay};
  CustomButton m_Pause{"pause_bt", kPartPause};
  cAnimSprite m_Plate;  // "Song_bg"
  std::string m_sTitle;
  tItemPointer m_Pointer;
};
