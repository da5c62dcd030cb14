/*
 * Drives the window functions of the map and the shop with hand-sent window messages and checks
 * the control flags, label texts and profile values that result. The constructor builds the map
 * window before each test; a test of the shop puts stars in the profile and then calls MakeShop,
 * which ends by showing the shop. The profile is the state both windows share: a purchase made in
 * the shop changes the star label on the map too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/ButtonSysCtrl.h"
#include "engine/gui/LabelCtrl.h"
#include "engine/gui/WindowMessages.h"
#include "game/screens/map/MapWF.h"
#include "game/screens/map/ShopWF.h"
#include "tests/support/RecordingLog.h"
#include "tests/unit/screens/map/MapFixture.h"

namespace {

using namespace maptest;

// The windows "map" and "shop0" laid out in code with the controls their functions use; the shop
// sells items from the first index on (0 unless told) at the prices given.
class MapWindowsTest : public cMapFixture {
 protected:
  MapWindowsTest() {
    // The raw pointer is taken before the move, since the unique_ptr is empty once CreateWindow
    // has its argument.
    auto pMapWF = std::make_unique<cMapWF>();
    m_pMapWF = pMapWF.get();
    m_pMapWindow = GUI().CreateWindow("map", std::move(pMapWF));
    // A control joins the window passed to its constructor, so the pointers are not kept here;
    // later lookups go by name.
    for (const char* pName : {"left", "right", "back", "play", "shop0"})
      new qel::cButtonSysCtrl(m_pMapWindow, pName);
    for (const char* pName : {"map_coin", "text_total_stars", "hint_frame", "hint_text", "hint_icon"})
      new qel::cLabelCtrl(m_pMapWindow, pName);
    m_pMapWindow->SetActive(true);
    // Sent after the controls exist, so that a lookup by name while handling it can find them.
    m_pMapWindow->Send(qel::kMsgLaidOut);
  }

  // Set total_stars before calling this: the tests read the buttons' enabled state straight after
  // it.
  void MakeShop(const std::vector<std::string>& vPrices, int iFirst = 0) {
    auto pShopWF = std::make_unique<cShopPXWF>();
    m_pShopWF = pShopWF.get();
    m_pShop = GUI().CreateWindow("shop0", std::move(pShopWF));
    new qel::cLabelCtrl(m_pShop, "text_total_stars");
    for (const char* pName : {"btResume", "btOptions", "btTab0", "btTab1", "btTab2"})
      new qel::cButtonSysCtrl(m_pShop, pName);
    for (size_t i = 0; i < vPrices.size(); ++i) {
      // With three prices and iFirst 3 the controls are numbered 3, 4 and 5, while the prices are
      // still read from 0.
      const std::string sIndex = std::to_string(static_cast<int>(i) + iFirst);
      new qel::cButtonSysCtrl(m_pShop, "btBuyItem" + sIndex);
      (new qel::cLabelCtrl(m_pShop, "price_stars" + sIndex))->SetText(vPrices[i], 0);
      for (const char* pPrefix : {"purchased_ico", "hint_frame", "hint_text"})
        new qel::cLabelCtrl(m_pShop, pPrefix + sIndex);
    }
    m_pShop->SetActive(true);
    m_pShop->Send(qel::kMsgLaidOut);
    ShopMessage(qel::kMsgShown, 0);
  }

  qel::cCtrl* MapControl(const char* pName) const {
    return m_pMapWindow->GetControl(m_pMapWindow->GetControlIndex(pName));
  }
  // The name must belong to a control of the shop, because the helpers below dereference the
  // result unchecked.
  qel::cCtrl* ShopControl(const std::string& sName) const {
    return m_pShop->GetControl(m_pShop->GetControlIndex(sName));
  }
  static bool Visible(const qel::cCtrl* pCtrl) { return pCtrl->TestFlags(qel::kCtrlVisible); }
  // There is no flag for enabled; a control counts as enabled while the disabled flag is absent.
  static bool Enabled(const qel::cCtrl* pCtrl) { return !pCtrl->TestFlags(qel::kCtrlDisabled); }
  void ShowMap() { m_pMapWF->OnMessage(m_pMapWindow, qel::kMsgShown, 0, 0); }
  void ShopMessage(int iMessage, uint32_t uData) { m_pShopWF->OnMessage(m_pShop, iMessage, 0, uData); }
  // Takes the item's number, but the message carries the button's index in the window. It goes
  // straight to the window function, so a click arrives even when the button is disabled.
  void Buy(int i) {
    ShopMessage(qel::kMsgClicked,
                static_cast<uint32_t>(m_pShop->GetControlIndex("btBuyItem" + std::to_string(i))));
  }
  static std::string Label(qel::cCtrl* pLabel) {
    return static_cast<qel::cLabelCtrl*>(pLabel)->GetLabelText();
  }
  static int Stars() { return GetProfileValue("total_stars").AsInt(); }

  cMapWF* m_pMapWF = nullptr;  // owned by its window
  qel::cWindow* m_pMapWindow = nullptr;
  cShopPXWF* m_pShopWF = nullptr;  // owned by its window
  qel::cWindow* m_pShop = nullptr;
};

TEST_F(MapWindowsTest, TheShopIntroductionShowsOnTheFirstVisitOnly) {
  ShowMap();
  EXPECT_TRUE(Visible(MapControl("hint_frame")));
  EXPECT_TRUE(Visible(MapControl("hint_text")));
  EXPECT_FALSE(Visible(MapControl("hint_icon")));
  EXPECT_TRUE(GetProfileValue("shopFirstTime").AsBool());
  // The press closes the hint, so a frame visible after the next ShowMap would have been opened
  // again.
  m_pMapWF->OnMessage(m_pMapWindow, qel::kMsgLeftDown, 0, 0);
  EXPECT_FALSE(Visible(MapControl("hint_frame")));
  ShowMap();
  EXPECT_FALSE(Visible(MapControl("hint_frame")));
}

TEST_F(MapWindowsTest, TheBuyingHintWaitsForNineStarsAndShowsOnce) {
  // With the introduction marked as seen, a visible hint_frame can come only from the buying hint;
  // hint_icon tells the two apart.
  GetProfileValue("shopFirstTime").SetBool(true);
  GetProfileValue("total_stars").SetInt(8);
  ShowMap();
  EXPECT_FALSE(Visible(MapControl("hint_frame")));
  GetProfileValue("total_stars").SetInt(9);
  ShowMap();
  EXPECT_TRUE(Visible(MapControl("hint_frame")));
  EXPECT_TRUE(Visible(MapControl("hint_icon")));
  EXPECT_TRUE(GetProfileValue("wasShopFirstTimeBuying").AsBool());
  // No press comes in between: showing the map again is itself enough to hide the frame.
  ShowMap();
  EXPECT_FALSE(Visible(MapControl("hint_frame")));
}

TEST_F(MapWindowsTest, StarsGainedOnTheLevelFlyOverTheCoinOnce) {
  m_Garden.SetStarsGained(2);
  ShowMap();
  // Showing the map uses up the count, so the same two stars cannot start another flight on a
  // later visit.
  EXPECT_EQ(m_Garden.GetStarsGained(), 0);
  m_pMap->Update(0.5f);
  EXPECT_FLOAT_EQ(m_pMap->GetStarFlight().m_fElapsed, 0.5f);
}

TEST_F(MapWindowsTest, AtTheMapsLeftEndTheLeftArrowSlidesOutAndRests) {
  m_pMap->SetCameraCentre(0.0f, 0.0f);
  m_pMap->UpdateZoom();
  // 40 updates of 33 add up to 1320, long enough for the arrow to reach -70 and be held there.
  for (int i = 0; i < 40; ++i) m_pMapWF->OnMessage(m_pMapWindow, qel::kMsgUpdate, 33, 0);
  EXPECT_FLOAT_EQ(m_pMapWF->GetLeftArrow().m_fSlide, -70.0f);
  EXPECT_FLOAT_EQ(m_pMapWF->GetRightArrow().m_fSlide, 0.0f);
  m_pMap->SetCameraCentre(1400.0f, 0.0f);
  m_pMap->UpdateZoom();
  // Away from the end the arrow returns by 10 in an update of 100, from -70 to -60.
  m_pMapWF->OnMessage(m_pMapWindow, qel::kMsgUpdate, 100, 0);
  EXPECT_FLOAT_EQ(m_pMapWF->GetLeftArrow().m_fSlide, -60.0f);
}

TEST_F(MapWindowsTest, BuyingWithExactlyEnoughStarsLeavesNoneAndSavesTheProfile) {
  GetProfileValue("total_stars").SetInt(9);
  MakeShop({"9", "15", "24"});
  EXPECT_TRUE(Enabled(ShopControl("btBuyItem0")));
  EXPECT_FALSE(Enabled(ShopControl("btBuyItem1")));
  // 9 - 9 leaves 0: a price equal to the total is affordable.
  Buy(0);
  EXPECT_EQ(Stars(), 0);
  EXPECT_EQ(Text("btBuyItem0"), "yes");
  EXPECT_FALSE(Visible(ShopControl("btBuyItem0")));
  EXPECT_TRUE(Visible(ShopControl("purchased_ico0")));
  EXPECT_EQ(Label(ShopControl("text_total_stars")), "0");
  EXPECT_EQ(Label(MapControl("text_total_stars")), "0");
  EXPECT_FALSE(Enabled(ShopControl("btBuyItem1")));
  // The test never saves by itself, so the values read from the file were written by the purchase.
  const Json::Value saved = shelltest::ReadProfileFile(App("profile/plr000/middle0.dat"));
  EXPECT_EQ(saved["btBuyItem0"], Json::Value("yes"));
  EXPECT_EQ(saved["total_stars"].asInt(), 0);
}

TEST_F(MapWindowsTest, OneStarShortBuysNothing) {
  GetProfileValue("total_stars").SetInt(14);
  MakeShop({"9", "15"});
  // The click is delivered although 14 is less than 15, so it is the handler that has to refuse
  // it.
  Buy(1);
  EXPECT_EQ(Stars(), 14);
  // A refused purchase leaves the value empty rather than storing a word for "not bought".
  EXPECT_TRUE(GetProfileValue("btBuyItem1").IsEmpty());
  EXPECT_TRUE(Visible(ShopControl("btBuyItem1")));
}

TEST_F(MapWindowsTest, APriceThatIsNoNumberReadsAsFree) {
  // "many" counts as 0, which a player without stars can pay, and the total stays 0.
  MakeShop({"many"});
  EXPECT_TRUE(Enabled(ShopControl("btBuyItem0")));
  Buy(0);
  EXPECT_EQ(Text("btBuyItem0"), "yes");
  EXPECT_EQ(Stars(), 0);
}

TEST_F(MapWindowsTest, OnlyADisabledBuyButtonShowsItsHint) {
  // 10 stars cover the price of 9 but not that of 15, giving one enabled and one disabled button.
  GetProfileValue("total_stars").SetInt(10);
  MakeShop({"9", "15"});
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Visible(ShopControl("hint_frame" + std::to_string(i)))) << i;
  const auto Id = [&](const char* pName) { return static_cast<uint32_t>(m_pShop->GetControlIndex(pName)); };
  ShopMessage(qel::kMsgMouseEnter, Id("btBuyItem0"));
  EXPECT_FALSE(Visible(ShopControl("hint_frame0")));
  ShopMessage(qel::kMsgMouseEnter, Id("btBuyItem1"));
  EXPECT_TRUE(Visible(ShopControl("hint_frame1")));
  EXPECT_TRUE(Visible(ShopControl("hint_text1")));
  ShopMessage(qel::kMsgMouseLeave, Id("btBuyItem1"));
  EXPECT_FALSE(Visible(ShopControl("hint_frame1")));
}

// A tab's layout holds only its own items: the other tabs' are passed over without a word, while an
// item whose buy button is there without its other controls is reported.
TEST_F(MapWindowsTest, ATabLooksOnlyForItsOwnItems) {
  // Created before the shop, so that reports made while it is laid out and shown are recorded too.
  qel::test::cRecordingLog log;
  GetProfileValue("total_stars").SetInt(20);
  MakeShop({"9", "15", "24"}, 3);
  Buy(3);
  EXPECT_EQ(Text("btBuyItem3"), "yes");
  EXPECT_EQ(Stars(), 11);
  // Adds 1 for a line whose sender is FindControl and 0 for others.
  const auto Reports = [&] {
    int iCount = 0;
    for (const qel::test::tLogLine& line : log.m_vLines) iCount += line.m_sSender == "FindControl";
    return iCount;
  };
  EXPECT_EQ(Reports(), 0);
  // Only the button is added; showing the shop again makes it look for the item's other four
  // controls.
  new qel::cButtonSysCtrl(m_pShop, "btBuyItem7");
  ShopMessage(qel::kMsgShown, 0);
  EXPECT_EQ(Reports(), 4);  // price_stars7, purchased_ico7, hint_frame7, hint_text7
}

}  // namespace
