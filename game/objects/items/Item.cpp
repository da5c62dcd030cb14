/*
 * A table row chosen by the kind text fixes an item's sprite, price, profit, serving unit and
 * glint. The serving unit splits the behaviour: a worker's item is collected in the first
 * UpdateTimer call, while a load runs the base class's work timer with a progress bar. Both end by
 * clearing the present flag, which hides the item and stops clicks but leaves the object alive, so
 * SetPresent can bring it back. Update also drives the glint's random timer and the bobbing of
 * boat loads other than the fish.
 */
#include "game/objects/items/Item.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/gui/Locale.h"
#include "engine/render/SpriteBatch.h"
#include "game/objects/ObjectHints.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "engine/util/MathConstants.h"

namespace {
// 4.5 degrees to either side.
constexpr float kBobTilt = qel::kPi / 40.0f;  // radians
// The first glint comes within 15 seconds of creation, later ones 10 to 15 seconds apart.
constexpr float kSparkFirst = 15.0f;
constexpr float kSparkRearm = 10.0f;
constexpr float kSparkRandom = 5.0f;
constexpr const char* kLife = "life";
constexpr vec2 kLoadBarOffset{0.0f, -48.0f};

enum tServing { kByWorker, kByBoat, kByOffroad };

// One row of the item table; amounts are food, wood, money, gas, bone.
struct tItemKind {
  const char* m_pKind;
  const char* m_pSprite;
  std::array<int, 5> m_aPrice;
  std::array<int, 5> m_aProfit;
  tServing m_eServing;
  bool m_bGlint;
  vec2 m_GlintOffset;
};

constexpr int kGas = 80;
// Within a resource the number at the end sets the amount: 0 gives 10, 1 or no number gives 20,
// and 2 gives 40. Only the boat and off-road rows have a price, and dynamite yields no profit
// because it serves its stone.
const std::vector<tItemKind> kItemKinds = {
    {"food0", "icon_error", {}, {10, 0, 0, 0, 0}, kByWorker, false, {}},
    {"food", "food", {}, {20, 0, 0, 0, 0}, kByWorker, true, {5, 0}},
    {"food1", "food", {}, {20, 0, 0, 0, 0}, kByWorker, true, {5, 0}},
    {"food2", "food_big", {}, {40, 0, 0, 0, 0}, kByWorker, true, {9, -2}},
    {"wood0", "icon_error", {}, {0, 10, 0, 0, 0}, kByWorker, false, {}},
    {"wood", "wood", {}, {0, 20, 0, 0, 0}, kByWorker, true, {15, 13}},
    {"wood1", "wood", {}, {0, 20, 0, 0, 0}, kByWorker, true, {15, 13}},
    {"wood2", "wood_big", {}, {0, 40, 0, 0, 0}, kByWorker, true, {0, -4}},
    {"money0", "icon_error", {}, {0, 0, 10, 0, 0}, kByWorker, false, {}},
    {"money", "money", {}, {0, 0, 20, 0, 0}, kByWorker, true, {15, 10}},
    {"money1", "money", {}, {0, 0, 20, 0, 0}, kByWorker, true, {15, 10}},
    {"money2", "money_big", {}, {0, 0, 40, 0, 0}, kByWorker, true, {-5, 5}},
    {"gas0", "icon_error", {}, {0, 0, 0, 10, 0}, kByWorker, false, {}},
    {"gas", "gas", {}, {0, 0, 0, 20, 0}, kByWorker, true, {-3, 8}},
    {"gas1", "gas", {}, {0, 0, 0, 20, 0}, kByWorker, true, {-3, 8}},
    {"gas2", "gas_big", {}, {0, 0, 0, 40, 0}, kByWorker, true, {5, 10}},
    {"bone0", "icon_error", {}, {0, 0, 0, 0, 10}, kByWorker, false, {}},
    {"bone", "boneres", {}, {0, 0, 0, 0, 20}, kByWorker, true, {5, 0}},
    {"bone1", "boneres", {}, {0, 0, 0, 0, 20}, kByWorker, true, {5, 0}},
    {"bone2", "boneres_big", {}, {0, 0, 0, 0, 40}, kByWorker, true, {9, -2}},
    {"dynamite", "dynamite", {}, {}, kByWorker, false, {}},
    {"boat_wood", "boat_wood", {0, 0, 0, kGas, 0}, {0, 80, 0, 0, 0}, kByBoat, false, {}},
    {"boat_food", "boat_fish_idle", {0, 0, 0, kGas, 0}, {80, 0, 0, 0, 0}, kByBoat, false, {}},
    {"offroad_wood", "wood_big", {0, 0, 0, kGas, 0}, {0, 40, 0, 0, 0}, kByOffroad, true, {0, -4}},
    {"offroad_food", "food_big", {0, 0, 0, kGas, 0}, {40, 0, 0, 0, 0}, kByOffroad, true, {0, -4}},
    {"offroad_money", "money_big", {0, 0, 0, kGas, 0}, {0, 0, 40, 0, 0}, kByOffroad, true, {0, -4}},
    {"offroad_bone", "boneres_big", {0, 0, 0, kGas, 0}, {0, 0, 0, 0, 40}, kByOffroad, true, {0, -4}},
};

// Null for a kind without a row; SetKind then leaves the item with no price, profit or glint.
const tItemKind* FindItemKind(const std::string& sKind) {
  for (const tItemKind& row : kItemKinds) {
    if (sKind == row.m_pKind) return &row;
  }
  return nullptr;
}
}  // namespace

// Random starting values keep neighbouring items from bobbing and glinting in step.
cItem::cItem(cBaseWidget* pScene) : cGameObject(pScene) {
  m_fBobPhase = DrawAppFraction() * qel::kFullTurn;
  m_fSparkTimer = DrawAppFraction() * kSparkFirst;
}

int cItem::GetType() const { return kTypeItem; }

bool cItem::IsKindOf(int iType) const { return iType == kTypeItem || cGameObject::IsKindOf(iType); }

void cItem::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  // Cleared before the lookup, so that nothing of an earlier kind survives when the new one has no
  // row.
  m_Profit.Clear();
  m_Price.Clear();
  m_bBoatItem = m_bFish = m_bOffroadItem = false;
  m_Spark.Clear();
  if (const tItemKind* pRow = FindItemKind(sKind)) {
    AddSprite(kLife, pRow->m_pSprite);
    m_Price = cResources(pRow->m_aPrice);
    m_Profit = cResources(pRow->m_aProfit);
    m_bBoatItem = pRow->m_eServing == kByBoat;
    m_bOffroadItem = pRow->m_eServing == kByOffroad;
    m_bFish = sKind == "boat_food";
    if (pRow->m_bGlint) {
      // The glint starts stopped, and Draw skips it until the timer in Update first plays it.
      m_Spark.Set("item_spark", cFrameAnim::kStopped, false);
      m_SparkOffset = pRow->m_GlintOffset;
    }
    // IsLoad reads the two serving flags, so this has to come after they are set.
    if (IsLoad()) {
      SetWorkTime(kLoadWorkTime);
      SetProgressBarOffset(kLoadBarOffset);
    }
    if (m_bFish) {
      AddSprite("life1", "boat_fish_action0");
      AddSprite("life2", "boat_fish_action1");
    }
  }
  // The fish plays its clip once, because the end of a clip is what makes OnMessage choose the
  // next; other items simply loop.
  SetAnimation(kLife, m_bFish ? cFrameAnim::kOnce : cFrameAnim::kLoop);
}

void cItem::Update() {
  cGameObject::Update();
  // A collected item lets its unit go, so that it takes an order again once it is back.
  if (!m_bPresent) SetWorkingUnits(0);
  m_fSparkTimer -= kFixedStep;
  if (m_fSparkTimer <= 0.0f) {
    m_fSparkTimer = kSparkRearm + kSparkRandom * DrawAppFraction();
    m_Spark.m_Anim.SetMode(cFrameAnim::kOnce, true);
  }
  m_Spark.m_Anim.Update(kFixedStep);
  if (m_bBoatItem && !m_bFish) {
    // The phase counts seconds and is used only in whole multiples, so its wrap at a full turn
    // causes no visible jump. The tilt swings once in about 1.6 seconds (6.28 / 4), while the load
    // drifts 1 pixel sideways and 2 up and down.
    m_fBobPhase += kFixedStep;
    if (m_fBobPhase >= qel::kFullTurn) m_fBobPhase = 0.0f;
    SetAngle(std::cos(4.0f * m_fBobPhase) * kBobTilt);
    SetDrawOffset({std::cos(3.0f * m_fBobPhase), std::sin(4.0f * m_fBobPhase) * 2.0f});
  }
}

void cItem::Draw() {
  cBaseWidget* pScene = GetScene();
  if (!m_bPresent && !(pScene && pScene->IsEditorMode())) return;
  // The same test as for the bobbing in Update, so the items drawn this way are the ones that get
  // a tilt.
  if (m_bBoatItem && !m_bFish) {
    DrawBatched();
  } else {
    cGameObject::Draw();
  }
  qel::cSpriteBatch* pBatch = pScene ? pScene->GetSpriteBatch() : nullptr;
  if (pBatch && m_Spark.HasTexture() && m_Spark.m_Anim.GetMode() != cFrameAnim::kStopped)
    DrawSpriteFrame(m_Spark, pBatch, GetDrawPosition() + m_SparkOffset, GetColor());
}

int cItem::OnMessage(int iMessage, tMessageParam param) {
  if (iMessage == kMsgAnimationEnd) {
    // The resting clip follows in 60 of 100 cases and each action clip in 20: a draw of 0.7 gives
    // "life1", 0.9 gives "life2". Playing once again keeps the cycle going.
    const float r = DrawAppFraction();
    SetAnimation(r > 0.8f ? "life2" : r > 0.6f ? "life1" : kLife, cFrameAnim::kOnce);
  }
  return cGameObject::OnMessage(iMessage, param);
}

int cItem::HitTest(vec2 point) const {
  if (!m_bPresent) return 0;
  if (!m_bBoatItem) return cGameObject::HitTest(point);
  // A boat load is hit anywhere in its ground rectangle, whatever its sprite covers there.
  return GetGroundRect().Contains(point) ? 1 : 0;
}

int cItem::CanSendUnit() {
  // The route result is kept between calls and refreshed only while a check is pending, so the
  // answer below may rest on an earlier search.
  if (IsRouteCheckPending() && m_pLinkedStone && g_pLevelServices)
    m_bRouteToStone = g_pLevelServices->HasRoute(this, m_pLinkedStone, false, true);
  const int iAnswer = cGameObject::CanSendUnit();
  // A refusal from the base class takes precedence; the blocked route is reported only when the
  // order would otherwise be accepted.
  if (iAnswer != kSendOk || !m_pLinkedStone) return iAnswer;
  return m_bRouteToStone ? kSendOk : kSendDynamiteBlocked;
}

cResources cItem::GetPrice() const { return m_Price; }

cResources cItem::GetProfit() const { return m_Profit; }

std::string cItem::GetHint() const {
  if (GetKind().starts_with("sticker")) return qel::GetLocaleString("sticker_item");
  std::string sHint = qel::GetLocaleString(GetKind());
  // Appended piece by piece: a temporary built from "\n" + text trips a false -Wrestrict of the
  // optimised build.
  if (!m_Price.IsZero()) sHint.append("\n").append(PriceLine(m_Price));
  if (!m_Profit.IsZero())
    sHint.append("\n").append(qel::GetLocaleString("Profit")).append(": ").append(m_Profit.ToTextEx(true));
  return sHint;
}

int cItem::GetServiceType() const {
  if (m_bOffroadItem) return kTypeOffroad;
  return m_bBoatItem ? kTypeBoat : kTypeWorker;
}

int cItem::UpdateTimer(float fSeconds) {
  if (!IsLoad()) {
    // Collected at once: the unit's place is free for the next batch the owner puts out.
    m_bPresent = false;
    // The base timer is skipped here, so the work has to be ended by hand.
    EndWork();
    return kTimerIdle;
  }
  const int iResult = cGameObject::UpdateTimer(fSeconds);
  if (iResult == kTimerIdle) m_bPresent = false;
  return iResult;
}

float cItem::GetRadius() const { return kRadius; }

rect cItem::GetGroundRect() const {
  const vec2 position = GetPosition();
  const float r = GetRadius();
  // Centred on the position and flattened to two thirds of its width: a radius of 36 gives 72 by
  // 48, starting 36 left of the position and 24 above it.
  return {position.x - r, position.y - 2.0f * r / 3.0f, 2.0f * r, 4.0f * r / 3.0f};
}
