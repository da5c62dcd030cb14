#pragma once
// The shop: three windows "shop0" to "shop2", the tabs of one shop, where stars buy the lasting
// items 0 to 8. An item i is the controls "btBuyItem<i>", "price_stars<i>" (the price, read back
// from the label), "purchased_ico<i>" and the hint "hint_frame<i>", "hint_text<i>" shown over a buy
// button the stars do not pay for. A bought item is "yes" under "btBuyItem<i>" in the profile,
// which is saved at once.
#include <cstdint>

#include "game/screens/BaseWF.h"

inline constexpr int kShopItemCount = 9;

// What every tab shares: Escape and the middle button close the shop, "btOptions" opens the options.
class cShopWF : public cBaseWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;
};

class cShopPXWF : public cShopWF {
 public:
  int OnMessage(qel::cWindow* pWindow, int iMessage, uint32_t uParam, uint32_t uData) override;
  // Shows the item bought or for sale, its button enabled when the stars pay for it.
  virtual void RefreshItems(qel::cWindow* pWindow, int iItem);
  // Buys the item of that buy button: the stars are paid and the profile saved, or the error box
  // says the stars do not suffice.
  virtual void BuyItem(qel::cWindow* pWindow, uint32_t uControl);
};
