/*
 * Plays soundtracks from list rows, one at a time: g_pPlayingTrackItem names the playing row and
 * g_pTrackSound holds its sound, both shared by all rows. A click comes in through OnMessage, is
 * resolved to a part by PartAt and carried out by Act. Play and pause stand at one place and swap
 * visibility as playback starts and stops. StopPlayback resets a row's buttons and stops the
 * sound, while its callers update g_pPlayingTrackItem.
 */
#include "game/screens/extras/SoundTrackItemCtrl.h"

#include "engine/render/Font.h"
#include "engine/sound/Sound.h"
#include "engine/util/Log.h"
#include "game/screens/extras/ExtrasFiles.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/screens/extras/ItemText.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;  // ARGB
constexpr float kTickX = 146.0f;         // units from the row's left edge to the tick box's centre
constexpr float kPlayX = 452.0f;         // and to the play and pause buttons' centre
constexpr float kTitleDx = 6.0f;         // the title's shift right of the row's centre
constexpr float kTitleDy = 20.0f;        // its lower edge above the row's lower edge
constexpr const char* kTitleFont = "ArialRegular18";

}  // namespace

cSoundTrackItemCtrl::cSoundTrackItemCtrl(const std::string& sTitle) : m_sTitle(sTitle) {
  // A new row is not playing, so it starts with the play button.
  m_Pause.SetVisible(false);
  m_Plate.Set("Song_bg", cFrameAnim::kStopped, true);
  const tSpriteInfoEx& info = m_Plate.m_Info;
  // Within the constructor this calls the class's own SetSize, which also places the buttons.
  SetSize(0.0f, info.m_iFrameCount > 0 && info.m_pSizes ? info.m_pSizes[0].y : 0.0f);
}

cSoundTrackItemCtrl::~cSoundTrackItemCtrl() {
  // A row that is not the playing one must leave the music alone. The playing row clears the
  // shared pointer, which would otherwise point to a destroyed item.
  if (g_pPlayingTrackItem != this) return;
  StopPlayback(this);
  g_pPlayingTrackItem = nullptr;
}

void cSoundTrackItemCtrl::SetPosition(float x, float y) {
  // The base call goes first, because PlaceButtons works from the rectangle it updates.
  cSmoothListItemCtrl::SetPosition(x, y);
  PlaceButtons();
}

void cSoundTrackItemCtrl::SetSize(float fWidth, float fHeight) {
  cSmoothListItemCtrl::SetSize(fWidth, fHeight);
  PlaceButtons();
}

void cSoundTrackItemCtrl::PlaceButtons() {
  const qel::tFloatRect rect = GetRect();
  const float fMiddle = rect.m_fY + rect.m_fHeight * 0.5f;
  // For a row whose left edge is at 100, the tick box is centred at 246 and both playback buttons
  // at 552.
  m_TickBox.Place(rect.m_fX + kTickX, fMiddle);
  m_Play.SetPosition(rect.m_fX + kPlayX, fMiddle);
  m_Pause.SetPosition(rect.m_fX + kPlayX, fMiddle);
}

void cSoundTrackItemCtrl::Draw(qel::cSpriteBatch& batch) const {
  const qel::tFloatRect rect = GetRect();
  DrawSpriteFrame(m_Plate, &batch, {rect.m_fX + rect.m_fWidth * 0.5f, rect.m_fY + rect.m_fHeight * 0.5f},
                  kWhite);
  m_TickBox.Draw(batch, m_Pointer.m_iHovered, m_Pointer.m_iPressed);
  m_Play.Draw(batch, m_Pointer.m_iHovered, m_Pointer.m_iPressed);
  m_Pause.Draw(batch, m_Pointer.m_iHovered, m_Pointer.m_iPressed);
  DrawItemText(batch, qel::cFont::Find(kTitleFont), rect, m_sTitle, kTitleDx, kTitleDy);
}

bool cSoundTrackItemCtrl::HitTest(float x, float y) const { return Contains(x, y); }

int cSoundTrackItemCtrl::PartAt(float x, float y) const {
  if (const int iPart = m_TickBox.HitTest(x, y); iPart >= 0) return iPart;
  if (const int iPart = m_Play.HitTest(x, y); iPart >= 0) return iPart;
  return m_Pause.HitTest(x, y);
}

int cSoundTrackItemCtrl::OnMessage(int iMessage, uint32_t, uint32_t uData) {
  const int iAct = m_Pointer.Follow(iMessage, uData, [this](float x, float y) { return PartAt(x, y); });
  if (iAct >= 0) Act(iAct);
  return 0;
}

void cSoundTrackItemCtrl::Act(int iPart) {
  // The tick box takes parts 0 and 3 and answers true; parts 1 and 2 go on to playback.
  if (m_TickBox.Act(iPart, GetNumber())) return;
  if (iPart == kPartPlay) {
    m_Pause.SetVisible(true);
    m_Play.SetVisible(false);
    // The earlier row is stopped before both shared pointers are overwritten; afterwards its
    // buttons and its sound could no longer be reached through them.
    if (g_pPlayingTrackItem) StopPlayback(g_pPlayingTrackItem);
    g_pPlayingTrackItem = this;
    const std::string sSample = SoundtrackName(GetNumber());
    LoadSoundtrack(sSample);
    qel::LogInfo("cSoundTrackItemCtrl", "Play '%s'", sSample);
    g_pTrackSound = qel::PlayLoopedSound(sSample);
  } else if (iPart == kPartPause) {
    StopPlayback(this);
    g_pPlayingTrackItem = nullptr;
  }
}

void cSoundTrackItemCtrl::StopPlayback(cSoundTrackItemCtrl* pItem) {
  // A null row only skips the buttons; the sound is stopped either way.
  if (pItem) {
    pItem->m_Pause.SetVisible(false);
    pItem->m_Play.SetVisible(true);
  }
  qel::cSound::StopAndDelete(g_pTrackSound);
}
