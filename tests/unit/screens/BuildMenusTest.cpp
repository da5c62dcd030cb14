// The build and upgrade menus over a level of the real level objects (art/levels/objects_level.txt)
// in the started game with the bundled layouts: where the options sit about the clicked object, the
// options the level did not grant, the price paid and the order placed by a choice, what a short
// stock does to the buttons, and how the menus close.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/gui/Ctrl.h"
#include "engine/gui/WindowMessages.h"
#include "game/objects/ObjectTypes.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/buildings/BuildPlace.h"
#include "game/screens/BaseWF.h"
#include "game/screens/build/BuildUpdateWF.h"
#include "game/screens/build/BuildWF.h"
#include "game/screens/build/MenuPlacement.h"
#include "game/shell/ProfileValue.h"
#include "tests/support/ObjectsLevel.h"
#include "tests/unit/screens/GameScreensFixture.h"

namespace {

using screenstest::GameScreensFixture;

constexpr int kLoadFrames = 300;  // frames the level may take to load
constexpr int kFadeFrames = 12;   // a third of a second and a little more
constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kScreenWidth = 1366;  // the window, as large as the virtual screen
constexpr int kScreenHeight = 768;

float Degrees(float fDegrees) { return fDegrees * kPi / 180.0f; }

// Fixture that plays the objects level with its build place moved clear of the screen's edges and
// a stock full enough for the choices made here. Tests open a menu through ClickObject, act on it
// with real mouse input through ClickAt, and read the result from the level's stock, work orders
// and selection.
class BuildMenus : public GameScreensFixture {
 protected:
  // The extra script text reaches the level while it is read, before it starts, so a derived
  // fixture can change a level setting that cannot wait for the test body. The assertions sit in
  // LoadObjectsLevel because a fatal gtest assertion returns from its function, which a
  // constructor cannot do with it; after such a failure this constructor still runs on.
  explicit BuildMenus(const std::string& sScriptMore = "") {
    m_Garden.SwitchWidget("level", "menu");
    // The limit keeps a level that fails to load from hanging the run: after 300 frames the setup
    // goes on in whatever mode the level has.
    for (int i = 0; i < kLoadFrames && g_pLevel->GetMode() != kModePlay; ++i) Step();
    LoadObjectsLevel(sScriptMore);
    // The sheet's lot stands beside the road; the menus' place stands on the workers' road.
    cBuildPlace* pPlace = Place();
    // The place is moved first and attached to the road after, so that the attachment and the
    // route check are made for the new position and not for the sheet's.
    pPlace->SetPosition(400.0f, 140.0f);
    g_pLevel->AttachToRoad(pPlace);
    pPlace->MarkRouteCheck();
    // With the window as large as the virtual screen, one window pixel is one virtual unit.
    // ClickAt depends on this: it rounds and flips a virtual point but does not scale it.
    m_pGame->Resize(kScreenWidth, kScreenHeight);
    cResources stock;
    // 500 wood covers the dearest price paid in these tests, the 120 of the house's update, so a
    // button stopped for want of wood comes from a test that lowered the stock itself.
    for (int k = 0; k < kResourceKindCount; ++k) stock.Set(k, 500);
    g_pLevel->SetStock(stock);
    Step();
  }

  // The level of the real objects, played.
  void LoadObjectsLevel(const std::string& sScriptMore) {
    // The level loaded by the scene switch is emptied first, so the objects read next do not mix
    // with its own. Mode and settings are in place before Start.
    g_pLevel->Clear();
    std::string sError;
    ASSERT_TRUE(qel::test::ReadObjectsLevel(*g_pLevel, m_Folder.GetPath(), sScriptMore, sError)) << sError;
    g_pLevel->SetNoAutoFinish(true);
    g_pLevel->SetMode(kModePlay);
    g_pLevel->Start();
  }

  // Searches the level at each call and gives the first build place found, or null when there is
  // none. The cast is sound because the search is by the type of build places.
  cBuildPlace* Place() const {
    const tObjectList vPlaces = g_pLevel->FindObjectsByType(kTypeBuildPlace, -1);
    return vPlaces.empty() ? nullptr : static_cast<cBuildPlace*>(vPlaces.front());
  }
  // Looks the house up by its present level at each call, so the answer changes with the game:
  // once the house of level 1 is destroyed, House(1) gives null.
  cBuild* House(int iLevel) const { return qel::test::FindHouse(*g_pLevel, iLevel); }
  // The object is clicked on the level, and the menu it opens fades in.
  void ClickObject(cGameObject* pObject) {
    // The click goes straight to the level's handler, so the object's place on the screen and its
    // hit test play no part. The steps after it let the menu reach full opacity before a test
    // reads or clicks its controls.
    g_pLevel->OnObjectClick(pObject);
    Step(kFadeFrames);
  }
  cBuildWF& Build() const { return *Function<cBuildWF>("build"); }
  cBuildUpdateWF& Upgrade() const { return *Function<cBuildUpdateWF>("build_update"); }

  static vec2 Centre(const qel::cCtrl& ctrl) {
    const qel::tCtrlRect rc = ctrl.GetRect();
    return {rc.m_fX + rc.m_fWidth / 2.0f, rc.m_fY + rc.m_fHeight / 2.0f};
  }
  // The left button pressed and released at the virtual point, as the player's mouse does it.
  void ClickAt(vec2 point) {
    // Virtual y grows upwards and mouse y downwards, hence the subtraction: the point (683, 700)
    // becomes the pixel (683, 68). Rounding to the nearest pixel keeps the click within half a
    // unit of the point asked for.
    const int x = static_cast<int>(std::lround(point.x));
    const int y = kScreenHeight - static_cast<int>(std::lround(point.y));
    m_pGame->OnMouseMove(x, y);
    m_pGame->OnMouseDown(0, x, y);
    m_pGame->OnMouseUp(0, x, y);
    Step(kFadeFrames);
  }
  void ClickControlOf(const std::string& sWindow, const std::string& sControl) {
    // Clicks where the control lies instead of sending the control a message, so a stopped button
    // gets the same chance to refuse the click as under the player's mouse.
    ClickAt(Centre(*Control(sWindow, sControl)));
  }
  int Wood() const { return g_pLevel->GetStock().Get(kResourceWood); }
  void SetWood(int iAmount) {
    // Works on a copy of the stock and puts it back whole, so the other resources keep their
    // amounts.
    cResources stock = g_pLevel->GetStock();
    stock.Set(kResourceWood, iAmount);
    g_pLevel->SetStock(stock);
  }
};

// The ring of the build options: its radius, its first angle and its step, by where the place is.
struct tRingCase {
  const char* m_pName;
  vec2 m_Place;
  float m_fRadius;
  // Measured from the right-hand direction and growing counterclockwise, as cosine and sine are
  // used with y upwards; a negative step therefore runs clockwise.
  float m_fFirst;  // degrees
  float m_fStep;   // degrees
};

class BuildMenuRing : public BuildMenus, public ::testing::WithParamInterface<tRingCase> {};

// Option i is expected at the first angle plus i steps. For MidScreen, option 0 stands at 165
// degrees, which is (683 - 96.59, 384 + 25.88) = (586.41, 409.88), and option 1 follows at 115
// degrees.
TEST_P(BuildMenuRing, PutsTheOptionsOnTheArcTurnedFromTheEdges) {
  const tRingCase& ring = GetParam();
  cBuildPlace* pPlace = Place();
  ASSERT_NE(pPlace, nullptr);
  // The place has to be moved before the click, since the ring is laid out about it when the menu
  // opens. It is not attached to the road again: the ring's geometry is all that is checked.
  pPlace->SetPosition(ring.m_Place.x, ring.m_Place.y);
  ClickObject(pPlace);
  ASSERT_TRUE(GUI().IsWindowShown("build"));
  for (int i = 0; i < kBuildOptionCount; ++i) {
    const float fAngle = Degrees(ring.m_fFirst + static_cast<float>(i) * ring.m_fStep);
    const vec2 centre = Centre(*Build().GetGroup(i).Button());
    EXPECT_NEAR(centre.x, ring.m_Place.x + ring.m_fRadius * std::cos(fAngle), 0.01f) << i;
    EXPECT_NEAR(centre.y, ring.m_Place.y + ring.m_fRadius * std::sin(fAngle), 0.01f) << i;
  }
}

// Near one edge the arc turns away from it: at the top, options 0 to 3 stand at 195, 245, 295 and
// 345 degrees, below the place. In a corner the arc narrows to steps of 30 degrees, and the radius
// grows to 160 to make up for it: neighbouring centres are 2 * 160 * sin(15) = 82.8 units apart,
// against 2 * 100 * sin(25) = 84.5 on the wider arc.
INSTANTIATE_TEST_SUITE_P(
    Places, BuildMenuRing,
    testing::Values(tRingCase{"MidScreen", {683, 384}, 100, 165, -50},
                    tRingCase{"BottomEdge", {683, 90}, 100, 165, -50},
                    tRingCase{"TopEdge", {683, 680}, 100, 195, 50},
                    tRingCase{"RightEdge", {1300, 384}, 100, 255, -50},
                    tRingCase{"LeftEdge", {60, 384}, 100, -75, 50},
                    tRingCase{"TopLeftCorner", {60, 700}, 160, -90, 30},
                    tRingCase{"BottomLeftCorner", {60, 60}, 160, 90, -30},
                    tRingCase{"TopRightCorner", {1300, 700}, 160, 180, 30},
                    tRingCase{"BottomRightCorner", {1300, 60}, 160, 180, -30}),
    [](const testing::TestParamInfo<tRingCase>& param) { return std::string(param.param.m_pName); });

// The ring moves each button, and its picture, price and lock have to move along with it. Touching
// the button's edge still counts as inside, hence the comparisons that allow equality.
TEST_F(BuildMenus, TheOptionsKeepThePicturesPriceAndLockOnTheirButton) {
  ClickObject(Place());
  for (const tBuildOption& option : kBuildOptions) {
    const std::string sKind = option.m_pKind;
    const qel::tCtrlRect rcButton = Control("build", "bt_" + sKind)->GetRect();
    for (const char* pPrefix : {"img_", "lb_", "lock_"}) {
      const qel::tCtrlRect rc = Control("build", pPrefix + sKind)->GetRect();
      EXPECT_GE(rc.m_fX, rcButton.m_fX) << pPrefix << sKind;
      EXPECT_GE(rc.m_fY, rcButton.m_fY) << pPrefix << sKind;
      EXPECT_LE(rc.m_fX + rc.m_fWidth, rcButton.m_fX + rcButton.m_fWidth) << pPrefix << sKind;
      EXPECT_LE(rc.m_fY + rc.m_fHeight, rcButton.m_fY + rcButton.m_fHeight) << pPrefix << sKind;
    }
  }
}

TEST_F(BuildMenus, ClickingTheBuildPlaceOpensTheBuildMenuOverTheLevel) {
  // The level's own window is opened first so that the later check can tell that the build menu is
  // laid over it and does not replace it.
  m_Garden.ShowWindow("level", 2);
  Step(kFadeFrames);
  ClickObject(Place());
  EXPECT_TRUE(GUI().IsWindowShown("build"));
  EXPECT_EQ(g_pLevel->GetSelectedObject(), Place());
  EXPECT_TRUE(GUI().IsWindowShown("level"));
  // An exact comparison: the fade has to end at 1 itself and not merely near it.
  EXPECT_EQ(Build().GetAlpha(), 1.0f);
  for (const tBuildOption& option : kBuildOptions) {
    const std::string sKind = option.m_pKind;
    EXPECT_TRUE(IsVisible("build", "img_" + sKind)) << sKind;
    EXPECT_FALSE(IsVisible("build", "lock_" + sKind)) << sKind;
    EXPECT_FALSE(Control("build", "bt_" + sKind)->TestFlags(qel::kCtrlIgnored)) << sKind;
  }
  // The price is looked for anywhere in the label, because the text can carry more than the
  // number, such as a colour code in front.
  EXPECT_NE(Text("build", "lb_sawmill").find("40"), std::string::npos) << Text("build", "lb_sawmill");
}

TEST_F(BuildMenus, AnOptionNotGrantedShowsItsLockAnEmptyPriceAndCannotBeChosen) {
  // Takes the house out of the mask and leaves the other grants, so the burger's picture further
  // down shows that the lock is the house's own. The mask is set before the menu opens.
  g_pLevel->SetGrantedMask(kGrantedAll & ~kGrantedHouse);
  ClickObject(Place());
  EXPECT_TRUE(IsVisible("build", "lock_house"));
  EXPECT_FALSE(IsVisible("build", "img_house"));
  EXPECT_EQ(Text("build", "lb_house"), "");
  EXPECT_TRUE(Control("build", "bt_house")->TestFlags(qel::kCtrlIgnored));
  EXPECT_TRUE(IsVisible("build", "img_burger"));
  const int iWood = Wood();
  // The stopped button is clicked all the same: the click must place no order, take no wood and
  // put no building on the place.
  ClickControlOf("build", "bt_house");
  EXPECT_TRUE(g_pLevel->GetWorkOrders().empty());
  EXPECT_EQ(Wood(), iWood);
  EXPECT_FALSE(Place()->HasBuilding());
}

TEST_F(BuildMenus, ChoosingAnOptionBuildsOnThePlaceAndPlacesThePaidOrder) {
  cBuildPlace* pPlace = Place();
  ClickObject(pPlace);
  const int iWood = Wood();
  ClickControlOf("build", "bt_sawmill");
  // The price is taken at the moment of the choice, while the building is still unbuilt and waits
  // for a worker to carry out the order.
  EXPECT_EQ(Wood(), iWood - 40);
  cBuild* pBuilding = pPlace->GetBuilding();
  ASSERT_NE(pBuilding, nullptr);
  EXPECT_EQ(pBuilding->GetKind(), "sawmill");
  EXPECT_EQ(pBuilding->GetLevel(), kBuildNotBuilt);
  // The size is asserted before the order is read, as front() on an empty list is undefined
  // behaviour.
  ASSERT_EQ(g_pLevel->GetWorkOrders().size(), 1u);
  const cWorkOrder& order = g_pLevel->GetWorkOrders().front();
  EXPECT_EQ(order.m_pTarget, pBuilding);
  EXPECT_EQ(order.m_iValue, 1);
  EXPECT_EQ(order.m_iUnitType, kTypeWorker);
  EXPECT_FALSE(g_pLevel->IsNoOrderYet());
  // The menu has faded out and let go of the place.
  EXPECT_FALSE(GUI().IsWindowShown("build"));
  EXPECT_EQ(g_pLevel->GetSelectedObject(), nullptr);
  EXPECT_FALSE(g_pLevel->IsHoverLocked());
}

TEST_F(BuildMenus, AShortStockStopsTheOptionsItCannotPayFor) {
  SetWood(50);  // the sawmill and the burger cost 40 wood, the house 60 and the derrick 80
  ClickObject(Place());
  // With 50 wood the sawmill at 40 stays open, while the house at 60 and the derrick at 80 are
  // stopped.
  EXPECT_FALSE(Control("build", "bt_sawmill")->TestFlags(qel::kCtrlIgnored));
  EXPECT_TRUE(Control("build", "bt_house")->TestFlags(qel::kCtrlIgnored));
  EXPECT_TRUE(Control("build", "bt_derrick")->TestFlags(qel::kCtrlIgnored));
  // The short amount shows in the warning colour, a covered one does not.
  EXPECT_EQ(Text("build", "lb_house").rfind(g_sShortageColour, 0), 0u) << Text("build", "lb_house");
  EXPECT_NE(Text("build", "lb_sawmill").rfind(g_sShortageColour, 0), 0u) << Text("build", "lb_sawmill");
  // The stock drops while the menu is open: the button stops at the next step.
  SetWood(30);
  // Changing the stock does not touch the buttons by itself; the open menu compares prices with
  // the stock as it is updated, so one step has to pass before the check.
  Step();
  EXPECT_TRUE(Control("build", "bt_sawmill")->TestFlags(qel::kCtrlIgnored));
  ClickControlOf("build", "bt_sawmill");
  EXPECT_TRUE(g_pLevel->GetWorkOrders().empty());
  EXPECT_EQ(Wood(), 30);
  EXPECT_FALSE(Place()->HasBuilding());
}

TEST_F(BuildMenus, EscapeClosesTheMenuAndOpensNoPauseMenu) {
  ClickObject(Place());
  // The open menu has to use up the key: if Escape went on to the level, the pause menu would open
  // behind it.
  m_pGame->OnKeyDown(qel::kKeyEscape);
  Step(kFadeFrames);
  EXPECT_FALSE(GUI().IsWindowShown("build"));
  EXPECT_FALSE(GUI().IsWindowShown("escape"));
  EXPECT_EQ(g_pLevel->GetSelectedObject(), nullptr);
}

TEST_F(BuildMenus, AClickBesideTheButtonsClosesTheMenu) {
  ClickObject(Place());
  // The place stands at (400, 140) and its ring is at most 160 units wide in radius, so this point
  // is far from every option.
  ClickAt({683, 700});
  EXPECT_FALSE(GUI().IsWindowShown("build"));
  EXPECT_TRUE(g_pLevel->GetWorkOrders().empty());
}

TEST_F(BuildMenus, ABuildingBelowItsTopLevelOffersTheUpdateAndTheDestroyAboveIt) {
  cBuild* pHouse = House(0);
  ASSERT_NE(pHouse, nullptr);
  // Mid-screen, so that no edge turns the buttons to another side of the building.
  pHouse->SetPosition(683, 384);
  ClickObject(pHouse);
  ASSERT_TRUE(GUI().IsWindowShown("build_update"));
  EXPECT_TRUE(IsVisible("build_update", "update"));
  EXPECT_TRUE(IsVisible("build_update", "destroy"));
  const rect frame = pHouse->GetFrameRect();
  const float k = 38.0f;  // half the larger side of the "update" button
  const vec2 update = Centre(*Control("build_update", "update"));
  const vec2 destroy = Centre(*Control("build_update", "destroy"));
  const float fCentre = frame.x + frame.w / 2.0f;
  // The two buttons stand 43 units to either side of the frame's centre line, which leaves a gap
  // of 10 between them. Their centres are one half-size over the frame, so their lower edges rest
  // on its top.
  EXPECT_NEAR(update.x, fCentre - 5.0f - k, 0.01f);
  EXPECT_NEAR(destroy.x, fCentre + 5.0f + k, 0.01f);
  EXPECT_NEAR(update.y, frame.y + frame.h + k, 0.01f);
  EXPECT_NEAR(destroy.y, frame.y + frame.h + k, 0.01f);
  EXPECT_NE(Text("build_update", "price").find("120"), std::string::npos) << Text("build_update", "price");
}

TEST_F(BuildMenus, ABuildingAtItsTopLevelShowsOnlyTheDestroyCentredOverIt) {
  // Level 2 is the house's top level here. With no update to offer, the remaining button moves
  // from its place beside the centre line onto it.
  cBuild* pHouse = House(2);
  ASSERT_NE(pHouse, nullptr);
  pHouse->SetPosition(683, 384);
  ClickObject(pHouse);
  ASSERT_TRUE(GUI().IsWindowShown("build_update"));
  EXPECT_FALSE(IsVisible("build_update", "update"));
  EXPECT_FALSE(IsVisible("build_update", "img_update"));
  EXPECT_FALSE(IsVisible("build_update", "price"));
  const rect frame = pHouse->GetFrameRect();
  const vec2 destroy = Centre(*Control("build_update", "destroy"));
  EXPECT_NEAR(destroy.x, frame.x + frame.w / 2.0f, 0.01f);
  EXPECT_NEAR(destroy.y, frame.y + frame.h + 38.0f, 0.01f);
}

TEST_F(BuildMenus, TheUpdateIsPaidAndOrdered) {
  cBuild* pHouse = House(0);
  ClickObject(pHouse);
  const int iWood = Wood();
  ClickControlOf("build_update", "update");
  // As with a new building, the price is due when the order is placed: 500 wood becomes 380.
  EXPECT_EQ(Wood(), iWood - 120);
  ASSERT_EQ(g_pLevel->GetWorkOrders().size(), 1u);
  EXPECT_EQ(g_pLevel->GetWorkOrders().front().m_pTarget, pHouse);
  EXPECT_EQ(g_pLevel->GetWorkOrders().front().m_iUnitType, kTypeWorker);
  EXPECT_FALSE(GUI().IsWindowShown("build_update"));
}

TEST_F(BuildMenus, TheUpdateThatTheStockCannotPayStopsAndTheMenuStaysOnItsClick) {
  cBuild* pHouse = House(0);
  SetWood(100);
  ClickObject(pHouse);
  EXPECT_TRUE(Control("build_update", "update")->TestFlags(qel::kCtrlIgnored));
  // A stopped button still covers its spot: the click on it is not taken for one beside the
  // buttons, which would close the menu.
  ClickControlOf("build_update", "update");
  EXPECT_TRUE(GUI().IsWindowShown("build_update"));
  EXPECT_TRUE(g_pLevel->GetWorkOrders().empty());
  EXPECT_EQ(Wood(), 100);
}

TEST_F(BuildMenus, DestroyingGivesThePlaceBackAndUnlocksItsAchievement) {
  cBuild* pHouse = House(1);
  ASSERT_NE(pHouse, nullptr);
  // Kept before the click, because the house is gone afterwards and its pointer must not be used
  // again.
  const vec2 position = pHouse->GetPosition();
  ClickObject(pHouse);
  ClickControlOf("build_update", "destroy");
  EXPECT_EQ(g_pLevel->GetSelectedObject(), nullptr);
  EXPECT_EQ(House(1), nullptr);
  bool bPlaceBack = false;
  // The level has other build places too, so the returned one is recognised by the house's exact
  // position. The flag stays false when none stands there; otherwise that place must be empty, not
  // started and open to clicks again.
  for (cObject* pObject : g_pLevel->FindObjectsByType(kTypeBuildPlace, -1)) {
    const auto* pPlace = static_cast<cBuildPlace*>(pObject);
    if (pPlace->GetPosition().x == position.x && pPlace->GetPosition().y == position.y)
      bPlaceBack = !pPlace->HasBuilding() && !pPlace->IsStarted() && pPlace->HitTest(position) != 0;
  }
  EXPECT_TRUE(bPlaceBack);
  EXPECT_EQ(GetProfileValue("achieves", "achieve_004").AsUInt(), 1u);
}

class BuildMenusWithoutDestroying : public BuildMenus {
 protected:
  // The added script line switches destroying off for the whole level, which leaves a house at its
  // top level with neither of its two choices.
  BuildMenusWithoutDestroying() : BuildMenus("\nBuildDestroyEnabled = false\n") {}
};

TEST_F(BuildMenusWithoutDestroying, AtTheTopLevelTheMenuShowsNothingAndAnyKeyClosesIt) {
  ASSERT_FALSE(g_pLevel->IsBuildDestroyEnabled());
  ClickObject(House(2));
  ASSERT_TRUE(GUI().IsWindowShown("build_update"));
  EXPECT_FALSE(IsVisible("build_update", "update"));
  EXPECT_FALSE(IsVisible("build_update", "destroy"));
  // An ordinary letter, not Escape: a menu without buttons has to close on whatever key is
  // pressed.
  m_pGame->OnKeyDown('A');
  Step(kFadeFrames);
  EXPECT_FALSE(GUI().IsWindowShown("build_update"));
}

// The placement of the upgrade buttons by the edges the building is near, for a building frame of
// 100 x 80 and an "update" button of half-size 38, both buttons shown.
struct tUpgradeCase {
  const char* m_pName;
  vec2 m_Corner;  // of the frame
  vec2 m_Update;  // relative to the frame's centre
  vec2 m_Destroy;
};

class UpgradeMenuPlacement : public ::testing::TestWithParam<tUpgradeCase> {};

// Calls the placement directly, without opening a menu, and compares offsets from the frame's
// centre. For MidScreen the centre is (650, 340), so "update" is expected at (607, 418) and
// "destroy" at (693, 418). In a corner the two buttons part, one above or below the frame and one
// beside it.
TEST_P(UpgradeMenuPlacement, TurnsTheButtonsFromTheEdges) {
  const tUpgradeCase& test = GetParam();
  const rect frame{test.m_Corner.x, test.m_Corner.y, 100.0f, 80.0f};
  const vec2 c{frame.x + 50.0f, frame.y + 40.0f};
  const tUpgradePoints points = PlaceUpgradeMenu(frame, 38.0f, true, 0, 1366);
  EXPECT_NEAR(points.m_Update.x - c.x, test.m_Update.x, 0.01f);
  EXPECT_NEAR(points.m_Update.y - c.y, test.m_Update.y, 0.01f);
  EXPECT_NEAR(points.m_Destroy.x - c.x, test.m_Destroy.x, 0.01f);
  EXPECT_NEAR(points.m_Destroy.y - c.y, test.m_Destroy.y, 0.01f);
}

// Above: 40 + 38 over the centre; beside: 50 + 38 off it; side by side: 5 + 38 off the centre line.
INSTANTIATE_TEST_SUITE_P(
    Frames, UpgradeMenuPlacement,
    testing::Values(tUpgradeCase{"MidScreen", {600, 300}, {-43, 78}, {43, 78}},
                    tUpgradeCase{"TopEdge", {600, 640}, {-43, -78}, {43, -78}},
                    tUpgradeCase{"RightEdge", {1280, 300}, {-88, 43}, {-88, -43}},
                    tUpgradeCase{"LeftEdge", {-20, 300}, {88, 43}, {88, -43}},
                    tUpgradeCase{"BottomLeftCorner", {-20, 40}, {0, 78}, {88, 0}},
                    tUpgradeCase{"TopLeftCorner", {-20, 640}, {88, 0}, {0, -78}},
                    tUpgradeCase{"BottomRightCorner", {1280, 40}, {0, 78}, {-88, 0}},
                    tUpgradeCase{"TopRightCorner", {1280, 640}, {-88, 0}, {0, -78}}),
    [](const testing::TestParamInfo<tUpgradeCase>& param) { return std::string(param.param.m_pName); });

}  // namespace
