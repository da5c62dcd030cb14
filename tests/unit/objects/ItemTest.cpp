// Items and bonuses: their kinds, collection, the glint and the bobbing loads on the water.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/Locale.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/MathConstants.h"
#include "game/objects/items/Bonus.h"
#include "game/objects/items/Item.h"
#include "tests/unit/objects/FakeLevel.h"

namespace qel::test {
namespace {

// Makes items and bonuses by kind name and checks what the kind gives them, then collects them by
// calling UpdateTimer, as a working unit would. A collected object stays in the level but is no
// longer present, so it takes no hits, and an item can be made present again. Update is separate
// from that timer and moves only the looks tested here: the rocking, the glint's countdown and the
// glow's phase. Tests that ask for routes must also attach their objects to the road.
class ItemTest : public cObjectLevelTest {
 protected:
  ItemTest() {
    for (const char* pArea : {"food", "food_big", "icon_error", "boat_wood", "boat_fish_idle", "item_spark"})
      m_Sprites.DefineArea(pArea, {40, 40});
    m_Sprites.DefineArea("worker_gather0", {20, 20}, 6);  // 0.6 s
  }
  cItem* AddItem(const std::string& sKind, vec2 position = {100, 100}) {
    auto* pItem = Add<cItem>(position);
    pItem->SetKind(sKind);
    return pItem;
  }
};

// Expected values for one kind. The amounts stand in the order food, wood, money, gas, bone.
struct tItemRow {
  std::string m_sKind;
  cResources m_Price;
  cResources m_Profit;
  int m_iServiceType;
  float m_fWorkTime;
  bool m_bGlint;
};

TEST_F(ItemTest, TheKindTableSetsPriceProfitServingUnitAndGlint) {
  const cResources none;
  // The plain name food gives the same 20 as food1, while food3 is outside the table's amounts and
  // gives nothing. The loads cost 80 gas, take 3 seconds and are served by units of other types.
  const std::vector<tItemRow> vRows = {
      {"food0", none, {10, 0, 0, 0, 0}, 104, 0.0f, false},
      {"food1", none, {20, 0, 0, 0, 0}, 104, 0.0f, true},
      {"food", none, {20, 0, 0, 0, 0}, 104, 0.0f, true},
      {"food2", none, {40, 0, 0, 0, 0}, 104, 0.0f, true},
      {"bone2", none, {0, 0, 0, 0, 40}, 104, 0.0f, true},
      {"dynamite", none, none, 104, 0.0f, false},
      {"boat_wood", {0, 0, 0, 80, 0}, {0, 80, 0, 0, 0}, 113, 3.0f, false},
      {"boat_food", {0, 0, 0, 80, 0}, {80, 0, 0, 0, 0}, 113, 3.0f, false},
      {"offroad_money", {0, 0, 0, 80, 0}, {0, 0, 40, 0, 0}, 153, 3.0f, true},
      {"food3", none, none, 104, 0.0f, false},
  };
  for (const tItemRow& row : vRows) {
    cItem* pItem = AddItem(row.m_sKind);
    EXPECT_EQ(pItem->GetPrice(), row.m_Price) << row.m_sKind;
    EXPECT_EQ(pItem->GetProfit(), row.m_Profit) << row.m_sKind;
    EXPECT_EQ(pItem->GetServiceType(), row.m_iServiceType) << row.m_sKind;
    EXPECT_EQ(pItem->GetWorkTime(), row.m_fWorkTime) << row.m_sKind;
    EXPECT_EQ(pItem->HasSpark(), row.m_bGlint) << row.m_sKind;
  }
  EXPECT_EQ(AddItem("food0")->GetAnimationName(), "life");
}

TEST_F(ItemTest, ABoatLoadIsHitInsideItsGroundRectangleOnly) {
  cItem* pItem = AddItem("boat_wood", {200, 200});
  // The rectangle is 72 by 48 around the position, reaching x = 236 and y = 224. So 235 is just
  // inside and 225 just outside.
  EXPECT_NE(pItem->HitTest({235, 200}), 0);
  EXPECT_EQ(pItem->HitTest({200, 225}), 0);
  EXPECT_EQ(pItem->GetGroundRect(), (rect{164, 176, 72, 48}));
  pItem->SetPresent(false);
  EXPECT_EQ(pItem->HitTest({235, 200}), 0);
}

TEST_F(ItemTest, APlainItemIsCollectedAtOnceALoadAfterItsWorkTime) {
  cItem* pFood = AddItem("food1");
  // With a work time of 0 the first call both starts and ends the work, so idle here means done.
  EXPECT_EQ(pFood->UpdateTimer(kFixedStep), kTimerIdle);
  EXPECT_FALSE(pFood->IsPresent());
  cItem* pLoad = AddItem("boat_wood");
  EXPECT_EQ(pLoad->UpdateTimer(kFixedStep), kTimerStarted);
  int iSteps = 0;
  while (pLoad->UpdateTimer(kFixedStep) != kTimerIdle) ++iSteps;
  // 3 seconds at 30 steps each make 90; one step either way is allowed for rounding in the summed
  // time.
  EXPECT_NEAR(iSteps, 90, 1);
  EXPECT_FALSE(pLoad->IsPresent());
}

// A building's items come back each production period and are collected again.
TEST_F(ItemTest, ARespawnedItemTakesAnOrderAgain) {
  cItem* pFood = AddItem("food");
  ASSERT_EQ(pFood->CanSendUnit(), kSendOk);
  pFood->OnMessage(kMsgWorkStarted, 0);  // the worker arrived
  EXPECT_EQ(pFood->UpdateTimer(kFixedStep), kTimerIdle);
  pFood->Update();
  // Does what the level's Respawn does to an item. The worker counted at the first collection must
  // be gone by now, or the item would look taken and refuse the next order.
  pFood->SetPresent(true);
  EXPECT_EQ(pFood->GetWorkingUnits(), 0);
  EXPECT_EQ(pFood->CanSendUnit(), kSendOk);
}

TEST_F(ItemTest, TheWoodLoadRocksWithinItsTiltAndTheFishDoesNot) {
  cItem* pWood = AddItem("boat_wood");
  cItem* pFish = AddItem("boat_food");
  float fMost = 0.0f;
  for (int i = 0; i < 200; ++i) {
    pWood->Update();
    pFish->Update();
    fMost = std::max(fMost, std::abs(pWood->GetAngle()));
    // The limit is a fortieth of pi, or 4.5 degrees, with a little room for rounding.
    ASSERT_LE(std::abs(pWood->GetAngle()), 0.07853982f + 1e-6f);
  }
  // Without this lower bound a load that never moved would pass too.
  EXPECT_GT(fMost, 0.07f);
  EXPECT_EQ(pFish->GetAngle(), 0.0f);
}

TEST_F(ItemTest, TheGlintComesBackEveryTenToFifteenSeconds) {
  cItem* pItem = AddItem("food1");
  for (int iGlint = 0; iGlint < 3; ++iGlint) {
    const float fWait = pItem->GetSparkTimer();
    EXPECT_LE(fWait, 15.0f);
    // One update beyond the wait, so the countdown surely runs out: 12.5 s gives 375 + 1 updates.
    for (int i = 0; i < static_cast<int>(fWait * 30.0f) + 1; ++i) pItem->Update();
    // The new wait is at least 10 s; the slack covers the time already counted off since it was
    // set.
    EXPECT_GE(pItem->GetSparkTimer(), 9.9f);
  }
}

TEST_F(ItemTest, ADynamiteItemWhoseStoneCannotBeReachedAnswersFive) {
  auto* pStone = Add<cTarget>({260, 100}, 102);
  m_Level.AttachToRoad(pStone);
  auto* pBlocker = Add<cTarget>({180, 100}, 102);
  // Covers the node at x = 180. Its neighbours at 140 and 220 are 80 apart, too far to be linked
  // directly, so the road between the item and the stone is cut.
  m_Level.Road().AddBlocker(pBlocker, {170, 90, 20, 20});
  cItem* pDynamite = AddItem("dynamite");
  m_Level.AttachToRoad(pDynamite);
  pDynamite->SetLinkedBarrier(pStone);
  EXPECT_EQ(pDynamite->CanSendUnit(), kSendDynamiteBlocked);
  m_Level.Road().RemoveBlocker(pBlocker);
  EXPECT_EQ(pDynamite->CanSendUnit(), kSendDynamiteBlocked);  // the answer holds until the next check
  // Drops the remembered answer, so the next question searches the road again and finds it open.
  pDynamite->MarkRouteCheck();
  EXPECT_EQ(pDynamite->CanSendUnit(), kSendOk);
}

TEST_F(ItemTest, AHintWithPriceAndProfitHasThreeLines) {
  qel::SetLocaleString("boat_wood", "Floating logs");
  const std::string sHint = AddItem("boat_wood")->GetHint();
  // Two line breaks part three lines: the name, the price and the profit.
  EXPECT_EQ(std::count(sHint.begin(), sHint.end(), '\n'), 2);
  EXPECT_TRUE(sHint.starts_with("Floating logs\n"));
}

TEST_F(ItemTest, BonusKindsAndTheirSprites) {
  struct tRow {
    std::string m_sKind;
    int m_iBonusKind;
  };
  // The last row is a name that matches no bonus and gives -1.
  for (const tRow& row : std::vector<tRow>{{"bonus_fast_people", 0},
                                           {"bonus_fast_food", 1},
                                           {"bonus_fast_offroad", 6},
                                           {"sticker12", 7},
                                           {"bonus_slow", -1}}) {
    auto* pBonus = Add<cBonus>({100, 100});
    pBonus->SetKind(row.m_sKind);
    EXPECT_EQ(pBonus->GetBonusKind(), row.m_iBonusKind) << row.m_sKind;
    EXPECT_EQ(pBonus->GetType(), 147);
    EXPECT_EQ(pBonus->GetServiceType(), 104);
    // As long as the worker's gathering animation: 6 frames at 10 a second.
    EXPECT_FLOAT_EQ(pBonus->GetWorkTime(), 0.6f);
  }
}

TEST_F(ItemTest, AGatheredBonusStartsItsLevelBonusOnce) {
  auto* pBonus = Add<cBonus>({100, 100});
  pBonus->SetKind("bonus_fast_wood");
  // Waits for both conditions: the timer idle and the bonus gone.
  while (pBonus->UpdateTimer(kFixedStep) != kTimerIdle || pBonus->IsPresent()) {
  }
  EXPECT_FALSE(pBonus->IsPresent());
  // Comparing the whole list also proves that the bonus was started once and not at every step.
  EXPECT_EQ(m_Level.m_vBonusesStarted, std::vector<int>{2});
  EXPECT_EQ(pBonus->HitTest({100, 110}), 0);
}

TEST_F(ItemTest, TheBonusGlowsInFourTurningLayersUntilItIsGathered) {
  qel::cSpriteBatch batch;
  m_Level.SetSpriteBatch(&batch);
  m_Sprites.DefineArea("bonus_fast_boat", {40, 40});
  auto* pBonus = Add<cBonus>({100, 100});
  pBonus->SetKind("bonus_fast_boat");
  pBonus->Draw();
  // Each layer is a quad of two triangles, 6 vertices, so 24 for the glow and 6 for the sprite
  // make 30.
  EXPECT_EQ(batch.GetVertexCount(), 4 * 6 + 6);  // the glow layers, then the sprite
  // At phase 0 the first layer's corners carry the whole texture in order.
  const qel::tSpriteVertex* v = batch.GetVertices();
  EXPECT_EQ((vec2{v[0].m_fX, v[0].m_fY}), (vec2{40, 65}));
  EXPECT_FLOAT_EQ(v[0].m_fU, 0.0f);
  EXPECT_FLOAT_EQ(v[5].m_fU, 1.0f);
  EXPECT_FLOAT_EQ(v[5].m_fV, 1.0f);
  EXPECT_EQ(v[0].m_uColour, 0xFFFF4000u);
  float fLast = 0.0f;
  bool bWrapped = false;
  for (int i = 0; i < 1000; ++i) {
    m_Level.Step();
    // The phase only grows between wraps, so a value below the last one means that it passed a
    // full turn and began again. The first comparison is with 0 and cannot give a false wrap.
    bWrapped = bWrapped || pBonus->GetGlowPhase() < fLast;
    fLast = pBonus->GetGlowPhase();
    ASSERT_GE(fLast, 0.0f);
    ASSERT_LT(fLast, qel::kFullTurn);
  }
  EXPECT_TRUE(bWrapped);
  while (pBonus->UpdateTimer(kFixedStep) != kTimerIdle || pBonus->IsPresent()) {
  }
  // Drops the vertices of the first drawing, so that the count shows only what the gathered bonus
  // adds.
  batch.Clear();
  pBonus->Draw();
  EXPECT_EQ(batch.GetVertexCount(), 0);
  m_Level.SetMode(kModeEditor);
  pBonus->Draw();
  EXPECT_GT(batch.GetVertexCount(), 0) << "the editor still shows it";
  // The batch is local and is destroyed before the fixture's level, which must not keep a pointer
  // to it.
  m_Level.SetSpriteBatch(nullptr);
}

}  // namespace
}  // namespace qel::test
