/*
 * Runs a tabbed list screen by window messages. Layout looks up the list and the buttons, showing
 * picks a tab, and a click switches tabs, leaves for the menu or starts the download. A tab switch
 * goes through SelectExtrasTab, which stops a playing soundtrack, marks the tab and has
 * FillExtrasList rebuild the list. The ticked numbers, the entry count and the playing item are
 * globals shared with other screens and list items, so the order of stopping, clearing and
 * refilling matters.
 */
#include "game/screens/extras/ExtraContentWF.h"

#include <memory>
#include <string>

#include "engine/gui/FindControl.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/sound/Music.h"
#include "engine/util/Format.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/screens/SmoothListCtrl.h"
#include "game/screens/extras/ArtConceptImageCtrl.h"
#include "game/screens/extras/ExtrasDownload.h"
#include "game/screens/extras/ExtrasState.h"
#include "game/screens/extras/SmoothListImageGroupCtrl.h"
#include "game/screens/extras/SoundTrackItemCtrl.h"
#include "game/shell/Middle.h"
#include "game/shell/ProfileValue.h"

namespace {

struct tTab {
  const char* m_pButton;
  const char* m_pTitle;  // locale key of the list's title
  bool m_bDownload;      // the list's items can be ticked and copied
};

// Indexed by tExtrasTab, as m_apTabs is, so the rows have to keep the order of that enum; a
// swapped row would pair a button with another tab's list.
constexpr tTab kTabs[kExtrasTabCount] = {
    {"btStrategyGuide", "TitleStrategyGuide", false},
    {"btConceptArt", "TitleConceptArt", true},
    {"btMusic", "TitleMusic", true},
    {"btStickers", "TitleStickers", false},
    {"btPersonages", "TitlePersonages", false},
};

constexpr const char* kMenuMusic = "music0";
constexpr const char* kListFont = "ArialRegular18";
constexpr const char* kHeadingFormat = "^185560FF%s^^";
constexpr const char* kBonusLevelsHeading = "ExtraLevelsHeading";
constexpr const char* kIconBack = "Guide_level_ico_back";
constexpr int kSpacerAlign = 2;    // the closing spacer's alignment
constexpr int kArtEndMargin = 30;  // units of the spacers that close the lists
constexpr int kMusicEndMargin = 30;
constexpr int kStickerEndMargin = 50;
constexpr int kStickerMargin = -50;  // stickers overlap by twice this
constexpr int kGuideBlankLines = 2;  // between the valley's levels and the bonus levels

}  // namespace

int cExtraContentWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  // The selection is a global that can change outside this class, so the button is brought in line
  // with it on each message, even while the page is inactive.
  if (m_pDownload) m_pDownload->Enable(!g_ExtraSelection.empty());
  // Handled ahead of IsActive so that the control pointers are dropped even when the page is
  // inactive; the message still reaches the base class.
  if (iMessage == qel::kMsgGuiDestroyed) {
    StopSoundtrack();
    m_apTabs.fill(nullptr);
    m_pDownload = m_pDownloadBack = nullptr;
  }
  if (IsActive()) {
    switch (iMessage) {
      case qel::kMsgShown:
        if (g_pMiddle && g_pMiddle->GetExtrasRefresh()) {
          g_pMiddle->SetExtrasRefresh(false);
          // Without forgetting the tab, SelectExtrasTab would take the strategy guide for
          // unchanged if it was open already and keep the old list.
          m_iTab = kNoExtrasTab;
          SelectExtrasTab(pWindow, m_apTabs[kTabStrategyGuide]);
        } else {
          // On a return visit the stored tab is still the current one, so SelectExtrasTab leaves
          // at once and the list stays as it was.
          SelectExtrasTab(pWindow, m_apTabs[m_iTab == kNoExtrasTab ? kTabStrategyGuide : m_iTab]);
        }
        break;
      case qel::kMsgLaidOut:
        if (!FindList(pWindow)) return Block(pWindow, "Some controls not found");
        for (int i = 0; i < kExtrasTabCount; ++i) m_apTabs[i] = GetControl(pWindow, kTabs[i].m_pButton);
        m_pDownload = GetControl(pWindow, "btDownload");
        m_pDownloadBack = GetControl(pWindow, "download_bg");
        break;
      case qel::kMsgMouseEnter:
        if (m_iTab == kTabStickers) return 0;
        break;
      case qel::kMsgClicked:
        return OnClicked(pWindow, uData);
      default:
        break;
    }
  }
  return cListPageWF::OnMessage(pWindow, iMessage, uParam, uData);
}

int cExtraContentWF::OnClicked(qel::cWindow* pWindow, uint32_t uControl) {
  SelectExtrasTab(pWindow, pWindow->GetControl(static_cast<int>(uControl)));
  if (IsControl(pWindow, uControl, kBackButton)) {
    StopSoundtrack();
    if (g_pMiddle) g_pMiddle->ShowWindow("menu", kMenuShowMode);
    qel::PlayMusic(kMenuMusic);
  } else if (IsControl(pWindow, uControl, "btDownload")) {
    if (m_iTab == kTabMusic || m_iTab == kTabConceptArt) Download();
  }
  return 1;
}

void cExtraContentWF::StopSoundtrack() {
  if (!g_pPlayingTrackItem) return;
  cSoundTrackItemCtrl::StopPlayback(g_pPlayingTrackItem);
  g_pPlayingTrackItem = nullptr;
}

void cExtraContentWF::SelectExtrasTab(qel::cWindow* pWindow, const qel::cCtrl* pControl) {
  int iTab = kNoExtrasTab;
  for (int i = 0; i < kExtrasTabCount; ++i)
    if (pControl && m_apTabs[i] == pControl) iTab = i;
  if (iTab == kNoExtrasTab || iTab == m_iTab) return;
  // Has to precede the refill: g_pPlayingTrackItem does not own its item, and clearing the list
  // while it is set would leave it pointing at a removed one.
  StopSoundtrack();
  for (qel::cCtrl* pTab : m_apTabs)
    if (pTab) pTab->Enable(true);
  m_iTab = iTab;
  m_apTabs[iTab]->Enable(false);
  FillExtrasList(pWindow);
}

void cExtraContentWF::FillExtrasList(qel::cWindow* pWindow) {
  // The menu music is the default for each tab; FillMusic fades it out again later in this same
  // call.
  qel::PlayMusic(kMenuMusic);
  if (g_pMiddle) g_pMiddle->SetGuideReturn(false);
  qel::cCtrl* pTitle = GetControl(pWindow, "wnd_title");
  m_pList->BeginUpdate();
  m_pList->Clear();
  ShowDownload(kTabs[m_iTab].m_bDownload);
  switch (m_iTab) {
    case kTabStrategyGuide:
      FillStrategyGuide();
      break;
    case kTabConceptArt:
      FillConceptArt();
      break;
    case kTabMusic:
      FillMusic();
      break;
    case kTabStickers:
      FillStickers();
      break;
    default:
      FillPersonages();
      break;
  }
  if (pTitle) pTitle->SetText(qel::GetLocaleString(kTabs[m_iTab].m_pTitle), 0);
  m_pList->EndUpdate();
  ResetScroll();
}

void cExtraContentWF::ShowDownload(bool bShow) {
  if (m_pDownload) m_pDownload->Show(bShow);
  if (m_pDownloadBack) m_pDownloadBack->Show(bShow);
}

void cExtraContentWF::AddLevelRows(int iFirst, int iEnd) {
  for (int r = iFirst; r < iEnd; r += kGroupIcons) {
    // With three icons a row and levels 0 to 49, the row at 48 gets iCount 2. Its third caption
    // and icon are still filled, with those of level 50, and iCount is what tells the item that
    // only two are meant.
    const int iCount = std::min(kGroupIcons, iEnd - r);
    std::array<std::string, kGroupIcons> aCaptions, aIcons;
    for (int k = 0; k < kGroupIcons; ++k) {
      aCaptions[k] = GetGuideLevelName(r + k);
      aIcons[k] = "lvlicon" + GetGuideLevelId(r + k);
    }
    m_pList
        ->InsertItem(
            -1, std::make_unique<cSmoothListImageGroupCtrl>(kLevelGuideWindow, "lvliconback", kListFont,
                                                            aCaptions, aIcons, kIconBack, iCount, kIconBack))
        ->SetNumber(r);
    g_iExtraEntryCount += iCount;
  }
}

void cExtraContentWF::FillStrategyGuide() {
  // AddLevelRows adds to this count on both calls below, so it has to start at zero, or previous
  // and next would wrap at a stale total.
  g_iExtraEntryCount = 0;
  const int iLevels = g_pMiddle ? g_pMiddle->GetLevelCount() : 0;
  AddLevelRows(0, std::min(kGuideNormalLevels, iLevels));
  for (int i = 0; i < kGuideBlankLines; ++i) m_pList->AddAchieveItem(-1, "", kListFont, "", true);
  m_pList->AddAchieveItem(-1, "", kListFont,
                          qel::Format(kHeadingFormat, qel::GetLocaleString(kBonusLevelsHeading)), true);
  if (iLevels > kGuideNormalLevels) AddLevelRows(kGuideNormalLevels, iLevels);
  m_pList->AddTextItem(-1, kListFont, "", kSpacerAlign, 0);
}

void cExtraContentWF::FillConceptArt() {
  // Art and soundtracks share this list of bare numbers, so a 3 ticked as music would otherwise be
  // downloaded as picture 3.
  g_ExtraSelection.clear();
  for (int i = 0; i < kConceptArtCount; ++i)
    m_pList->InsertItem(-1, std::make_unique<cArtConceptImageCtrl>(0, true, qel::Format("artconcept_%i", i)))
        ->SetNumber(i);
  m_pList->AddTextItem(-1, kListFont, "", kSpacerAlign, kArtEndMargin);
}

void cExtraContentWF::FillStickers() {
  // The first number without a locale text ends the list, so the sticker keys have to be numbered
  // without gaps.
  for (int i = 0; i < kMaxStickers && !GetLocaleEntry("sticker", i).empty(); ++i) {
    const bool bFound = PeekProfileValue(qel::Format("sticker_%i", i)).AsInt() == 1;
    const std::string sSprite = qel::Format(bFound ? "stickericon%i" : "nostickericon%i", i);
    m_pList->InsertItem(-1, std::make_unique<cArtConceptImageCtrl>(kStickerMargin, false, sSprite))
        ->SetNumber(i);
  }
  m_pList->AddTextItem(-1, kListFont, "", kSpacerAlign, kStickerEndMargin);
}

void cExtraContentWF::FillPersonages() {
  g_iExtraEntryCount = 0;
  for (int r = 0; r < kMaxPersonages; r += kGroupIcons) {
    std::array<std::string, kGroupIcons> aCaptions, aIcons;
    for (int k = 0; k < kGroupIcons; ++k) {
      aCaptions[k] = GetLocaleEntry("personage", r + k);
      aIcons[k] = qel::Format("persicon%i", r + k);
    }
    if (aCaptions[0].empty()) break;
    // Captions fill a row from the left. Seven characters give rows at 0, 3 and 6 with counts 3, 3
    // and 1, and the short row ends the loop; six give two full rows, and the empty first caption
    // at 6 ends it.
    const int iCount = aCaptions[1].empty() ? 1 : (aCaptions[2].empty() ? 2 : 3);
    m_pList
        ->InsertItem(
            -1, std::make_unique<cSmoothListImageGroupCtrl>("persGuide", "pershighlight", kListFont,
                                                            aCaptions, aIcons, kIconBack, iCount, kIconBack))
        ->SetNumber(r);
    g_iExtraEntryCount += iCount;
    if (iCount < kGroupIcons) break;
  }
  m_pList->AddTextItem(-1, kListFont, "", kSpacerAlign, 0);
}

void cExtraContentWF::FillMusic() {
  g_ExtraSelection.clear();
  qel::FadeOutMusic();
  for (int i = 0; i < kMaxSoundtracks; ++i) {
    const std::string sTitle = GetLocaleEntry("soundtrack", i);
    if (sTitle.empty()) break;
    m_pList->InsertItem(-1, std::make_unique<cSoundTrackItemCtrl>(sTitle))->SetNumber(i);
  }
  m_pList->AddTextItem(-1, kListFont, "", kSpacerAlign, kMusicEndMargin);
}

void cExtraContentWF::Download() {
  // Two kinds are enough because OnClicked calls this on the music and concept-art tabs only.
  const tDownloadReport report =
      DownloadExtras(m_iTab == kTabMusic ? tDownloadKind::kMusic : tDownloadKind::kArt, g_ExtraSelection);
  if (g_pMiddle)
    g_pMiddle->ShowMessageBox(DownloadMessageStyle(report), DownloadMessage(report), "", nullptr);
}
