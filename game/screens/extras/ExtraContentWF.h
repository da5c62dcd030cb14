#pragma once
// The bonus-content menu, "extraContent": five tabs choose what its list shows (the levels of the
// strategy guide, the concept art, the soundtrack, the stickers, the characters); the art and the
// soundtracks can be ticked and copied to the documents folder with "btDownload". The chosen tab
// stays between visits until another player's profile is loaded. "btBack" returns to the main
// menu and its music.
#include <array>
#include <cstdint>

#include "game/screens/ListPageWF.h"
#include "game/screens/extras/ExtrasState.h"

namespace qel {
class cCtrl;
}  // namespace qel

// The tabs in the order of their buttons.
enum tExtrasTab : int {
  kTabStrategyGuide = 0,
  kTabConceptArt,
  kTabMusic,
  kTabStickers,
  kTabPersonages,
  kExtrasTabCount,
  kNoExtrasTab = -1,
};

inline constexpr int kConceptArtCount = 9;    // pictures of the concept-art tab
inline constexpr int kMaxStickers = 20;       // sticker numbers the locale may name
inline constexpr int kMaxSoundtracks = 3000;  // soundtrack numbers the locale may name
inline constexpr int kMaxPersonages = 50;     // character numbers the locale may name

class cExtraContentWF : public cListPageWF {
 public:
  cExtraContentWF() : cListPageWF(kBackButton) {}
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;

  // The tab the list shows, kNoExtrasTab before the first choice.
  int GetTab() const { return m_iTab; }

 private:
  int OnClicked(qel::cWindow* pWindow, uint32_t uControl);
  // Makes the control the current tab and rebuilds the list when it is a tab other than the current one.
  void SelectExtrasTab(qel::cWindow* pWindow, const qel::cCtrl* pControl);
  void FillExtrasList(qel::cWindow* pWindow);
  void FillStrategyGuide();
  void FillConceptArt();
  void FillMusic();
  void FillStickers();
  void FillPersonages();
  // Rows of level icons from the first level while below the end, as many as the row size allows.
  void AddLevelRows(int iFirst, int iEnd);
  void ShowDownload(bool bShow);
  void Download();
  void StopSoundtrack();

  std::array<qel::cCtrl*, kExtrasTabCount> m_apTabs{};
  qel::cCtrl* m_pDownload = nullptr;      // "btDownload"
  qel::cCtrl* m_pDownloadBack = nullptr;  // "download_bg"
  int m_iTab = kNoExtrasTab;
};
