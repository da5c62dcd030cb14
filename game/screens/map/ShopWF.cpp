/*
 * Runs the shop's tabs from their window messages. Showing a tab raises the pause, writes the star
 * count, hides the hints and brings each item in line with the profile; a click then closes the
 * shop, changes tab or buys, and the items are brought in line again. The tab's own handler runs
 * first and hands every message on to the shared one, which turns Escape into a click on
 * "btResume". Ownership and stars live in the profile values, so the tabs agree without sharing
 * anything but the last hint.
 */
#include "game/screens/map/ShopWF.h"

#include <cstdlib>
#include <string>

#include "engine/gui/Ctrl.h"
#include "engine/gui/FindControl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Locale.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowMessages.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "game/level/MagicWidget.h"
#include "game/scene/frontend/MenuBaseWidget.h"
#include "game/screens/ClickControl.h"
#include "game/screens/ControlName.h"
#include "game/screens/EscapeWF.h"
#include "game/screens/ScreenPause.h"
#include "game/shell/LevelResults.h"
#include "game/shell/MessageBoxStyle.h"
#include "game/shell/Middle.h"
#include "game/shell/Player.h"
#include "game/shell/ProfileValue.h"
#include "engine/platform/api/Keys.h"

namespace {

constexpr int kNotEnoughStars = kBoxIconError | kBoxButtonOk;
constexpr const char* kBought = "yes";
constexpr int kShopTabCount = 3;

// The item hint shown last, shared by the three tabs.
int s_iHintItem = -1;
// Together with item -1 this start value means no hint has been shown yet; the leave handler also
// tests the item, so it hides nothing before the first hint.
uint32_t s_uHintControl = static_cast<uint32_t>(-1);

std::string Item(const char* pPrefix, int i) { return pPrefix + std::to_string(i); }

// Each tab's layout holds only its own items: an item whose buy button the window lacks belongs to
// another tab and is passed over quietly; one that has its button but lacks another of its controls
// is reported.
bool IsOnTab(const qel::cWindow* pWindow, int i) {
  return FindControl(pWindow->GetName(), Item("btBuyItem", i), false) != nullptr;
}

qel::cCtrl* ItemControl(const qel::cWindow* pWindow, const char* pPrefix, int i) {
  return IsOnTab(pWindow, i) ? FindControl(pWindow->GetName(), Item(pPrefix, i), true) : nullptr;
}

// The price in the label's text: leading blanks, an optional sign and digits; anything else reads 0.
int Price(const qel::cCtrl* pLabel) { return std::atoi(pLabel->GetText().c_str()); }

// Safe to call for an item of another tab: ItemControl gives null there and nothing is shown or
// hidden.
void ShowItemHint(const qel::cWindow* pWindow, int i, bool bShow) {
  for (const char* pPrefix : {"hint_frame", "hint_text"})
    if (qel::cCtrl* pCtrl = ItemControl(pWindow, pPrefix, i)) pCtrl->Show(bShow);
}

// The map window has a label of the same name, so both are written; otherwise the map would still
// show the old count after a purchase.
void ShowStars(const qel::cWindow* pWindow, int iStars) {
  const std::string sStars = qel::Format("%i", iStars);
  for (const std::string& sWindow : {std::string("map"), pWindow->GetName()})
    if (qel::cCtrl* pLabel = FindControl(sWindow, "text_total_stars", true)) pLabel->SetText(sStars, 0);
}

// Undoes the pause raised when the tab was shown. The map window comes back when there is no
// level, or when the level's talk panel is away; while the panel is still there the map stays as
// it is.
void Resume(const qel::cWindow* pWindow) {
  LowerScreenPause();
  if (pWindow->GetGUI()) pWindow->GetGUI()->HideWindow(pWindow->GetName());
  if ((!g_pLevel || g_pLevel->IsTalkPanelAway()) && g_pMiddle) g_pMiddle->ShowWindow("map", kLevelShowMode);
}

// The tab "btTab<i>" the control is, or -1.
int TabOf(const qel::cWindow* pWindow, uint32_t uControl) {
  for (int i = 0; i < kShopTabCount; ++i)
    if (IsControl(pWindow, uControl, Item("btTab", i).c_str())) return i;
  return -1;
}

}  // namespace

int cShopWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive()) {
    if ((iMessage == qel::kMsgKeyDown && uParam == qel::kKeyEscape) || iMessage == qel::kMsgMiddleDown)
      ClickControl(pWindow, "btResume");
    if (iMessage == qel::kMsgClicked && IsControl(pWindow, uData, "btOptions") && g_pMiddle)
      g_pMiddle->ShowWindow("options", kLevelShowMode);
  }
  return cBaseWF::OnMessage(pWindow, iMessage, uParam, uData);
}

// An item with 5 in its price label and 3 stars in the profile gets a visible but disabled button;
// with 5 stars it is enabled. A bought item hides the button, so its enabled state is left alone.
void cShopPXWF::RefreshItems(qel::cWindow* pWindow, int i) {
  qel::cCtrl* pBuy = ItemControl(pWindow, "btBuyItem", i);
  qel::cCtrl* pPrice = ItemControl(pWindow, "price_stars", i);
  qel::cCtrl* pIcon = ItemControl(pWindow, "purchased_ico", i);
  if (!pBuy || !pPrice || !pIcon) return;
  const bool bBought = GetProfileValue(Item("btBuyItem", i)).AsString() == kBought;
  pBuy->Show(!bBought);
  pIcon->Show(bBought);
  if (!bBought) pBuy->Enable(GetTotalStars() >= Price(pPrice));
}

// Finds the item by comparing the clicked control with each buy button on this tab. A click on any
// other control matches none and the loop ends without effect.
void cShopPXWF::BuyItem(qel::cWindow* pWindow, uint32_t uControl) {
  for (int i = 0; i < kShopItemCount; ++i) {
    qel::cCtrl* pBuy = ItemControl(pWindow, "btBuyItem", i);
    if (!pBuy || !IsControl(pWindow, uControl, Item("btBuyItem", i).c_str())) continue;
    qel::cCtrl* pPrice = ItemControl(pWindow, "price_stars", i);
    if (!pPrice) return;
    const int iPrice = Price(pPrice);
    const int iStars = GetTotalStars();
    // A negative price in a layout pays nothing out.
    if (iPrice > 0 && iStars < iPrice) {
      if (g_pMiddle)
        g_pMiddle->ShowMessageBox(kNotEnoughStars, qel::GetLocaleString("ErrorNotEnoughStartToBuyItem"),
                                  pWindow->GetName(), nullptr);
      return;
    }
    // With 12 stars a price of 5 leaves 7, while a price of 0 or -3 leaves all 12. For a positive
    // price the test above keeps the result from going below zero, which the unsigned store needs.
    const int iLeft = iPrice > 0 ? iStars - iPrice : iStars;
    GetProfileValue("total_stars").SetUInt(static_cast<unsigned int>(iLeft));
    GetProfileValue(Item("btBuyItem", i)).SetString(kBought);
    ShowStars(pWindow, iLeft);
    pBuy->Show(false);
    if (qel::cCtrl* pIcon = ItemControl(pWindow, "purchased_ico", i)) pIcon->Show(true);
    // Saved only after both the stars and the bought mark are set, so one save holds the payment
    // together with the item.
    if (cPlayer* pPlayer = g_pMiddle ? g_pMiddle->GetProfiles().GetActivePlayer() : nullptr) pPlayer->Save();
    qel::PlaySoundOnce("res_income");
    return;
  }
}

int cShopPXWF::OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) {
  if (IsActive()) {
    switch (iMessage) {
      case qel::kMsgShown:
        RaiseScreenPause();
        ShowStars(pWindow, GetTotalStars());
        for (int i = 0; i < kShopItemCount; ++i) ShowItemHint(pWindow, i, false);
        for (int i = 0; i < kShopItemCount; ++i) RefreshItems(pWindow, i);
        break;
      case qel::kMsgMouseEnter:
        for (int i = 0; i < kShopItemCount; ++i) {
          qel::cCtrl* pBuy = GetControl(pWindow, Item("btBuyItem", i));
          // Only a disabled buy button brings up the hint. The item and control are remembered for
          // the leave message, which carries the control but not the item.
          if (pBuy && IsControl(pWindow, uData, Item("btBuyItem", i).c_str()) &&
              pBuy->TestFlags(qel::kCtrlDisabled)) {
            ShowItemHint(pWindow, i, true);
            s_iHintItem = i;
            s_uHintControl = uData;
          }
        }
        break;
      case qel::kMsgMouseLeave:
        // Leaving some other control must not hide the hint, hence the comparison with the
        // remembered one.
        if (uData == s_uHintControl && s_iHintItem >= 0) ShowItemHint(pWindow, s_iHintItem, false);
        break;
      case qel::kMsgClicked:
        if (IsControl(pWindow, uData, "btResume")) {
          Resume(pWindow);
        } else if (const int iTab = TabOf(pWindow, uData); iTab >= 0) {
          if (g_pMiddle) g_pMiddle->ShowWindow(Item("shop", iTab), kMenuShowMode);
        } else if (!IsControl(pWindow, uData, "btOptions")) {
          // "btOptions" is left out because the shared handler opens the options when the message
          // reaches it below.
          BuyItem(pWindow, uData);
        }
        // A purchase can put other items out of reach: with 10 stars and prices 4 and 8, buying
        // the first leaves 6 and the second button must become disabled.
        for (int i = 0; i < kShopItemCount; ++i) RefreshItems(pWindow, i);
        break;
      default:
        break;
    }
  }
  return cShopWF::OnMessage(pWindow, iMessage, uParam, uData);
}
