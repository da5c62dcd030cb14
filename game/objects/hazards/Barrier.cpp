// The barrier's set-up by kind, its two states on the road, and its answers to the level.
#include "game/objects/hazards/Barrier.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/gui/Locale.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/SpriteAreas.h"
#include "engine/util/MathConstants.h"

namespace {
constexpr float kMinDistance = qel::kFloatEpsilon;  // a shorter distance gives no direction
constexpr const char* kLife = "life";
constexpr const char* kNone = "none";
constexpr const char* kDynamiteTimeSprite = "worker_gather0";  // the worker's gesture sets the fuse time

enum tMatch { kExact, kPrefix };
// Where the picture comes from: kKindSprite loads the sprite named like the barrier's full kind,
// so each variant of a prefix row brings its own; kOwnSprite takes m_pSprite, as stone00 draws
// bar_stone00; kNoSprite leaves the look to the effect.
enum tSprite { kNoSprite, kKindSprite, kOwnSprite };

// One row of the kind table; amounts are food, wood, money, gas, bone.
struct tBarrierKind {
  const char* m_pKind;
  tMatch m_eMatch;
  tSprite m_eSprite;
  const char* m_pSprite;
  std::array<int, 5> m_aPrice;
  std::array<int, 5> m_aProfit;
  float m_fWorkTime;
  bool m_bFlammable;
  // At 0 the burn countdown and its bar stay off, however long the fire lasts.
  float m_fBurnTime;
  // True shows the last frame once cleared instead of hiding the sprite.
  bool m_bStaysDrawn;
  float m_fEffectRadius;  // above 0: the barrier is only an effect
  const char* m_pEffect;  // preset of effect slot 0; null: none; "" the kind itself
  const char* m_pEffectOptions;  // null: the tag
};

// Searched from the top, and the first match wins, so a new prefix row must not stand above a
// longer kind it would swallow. Empty braces for price or profit mean zero of each resource.
const std::vector<tBarrierKind> kBarrierKinds = {
    {"broken_road0", kExact, kKindSprite, "", {20, 20, 0, 0, 0}, {}, 4.0f, false, 0.0f, false, 0.0f, nullptr, ""},
    {"broken_road1", kExact, kKindSprite, "", {20, 20, 0, 0, 0}, {}, 4.0f, false, 0.0f, false, 0.0f, nullptr, ""},
    {"broken_road2", kExact, kKindSprite, "", {20, 20, 0, 0, 0}, {}, 4.0f, false, 0.0f, false, 0.0f, nullptr, ""},
    {"stone00", kExact, kOwnSprite, "bar_stone00", {50, 0, 50, 0, 0}, {}, 5.0f, false, 0.0f, false, 0.0f, nullptr, ""},
    {"stone_big00", kExact, kOwnSprite, "bar_stone_big00", {100, 0, 100, 0, 0}, {}, 7.0f, false, 0.0f, false, 0.0f,
     nullptr, ""},
    {"tree00", kExact, kOwnSprite, "bar_tree00", {10, 0, 0, 0, 0}, {0, 20, 0, 0, 0}, 4.0f, true, 0.0f, false, 0.0f,
     nullptr, ""},
    {"bigbridge", kPrefix, kKindSprite, "", {0, 0, 100, 100, 0}, {}, 6.0f, true, 60.0f, true, 0.0f, nullptr, ""},
    {"bridge_wood", kPrefix, kKindSprite, "", {50, 50, 0, 0, 0}, {}, 6.0f, true, 60.0f, true, 0.0f, nullptr, ""},
    {"bridge_auto", kPrefix, kKindSprite, "", {100, 100, 0, 0, 0}, {}, 7.0f, true, 100.0f, true, 0.0f, nullptr, ""},
    {"stone_dynamite", kExact, kKindSprite, "", {}, {}, 0.0f, false, 0.0f, false, 0.0f, "explosion_smoke",
     "radius=40"},
    {"fire", kExact, kNoSprite, "", {0, 0, 100, 0, 0}, {}, 8.0f, false, 0.0f, false, 24.0f, "fire", "ex=smoke"},
    {"green_fog", kExact, kNoSprite, "", {}, {}, 0.0f, false, 0.0f, false, 24.0f, "fog_high", "color=255;0;0"},
    {"fog_light", kExact, kNoSprite, "", {}, {}, 0.0f, false, 0.0f, false, 24.0f, "", nullptr},
    {"fog_medium", kExact, kNoSprite, "", {}, {}, 0.0f, false, 0.0f, false, 48.0f, "", nullptr},
    {"fog_high", kExact, kNoSprite, "", {}, {}, 0.0f, false, 0.0f, false, 72.0f, "", nullptr},
    {"swarm", kPrefix, kKindSprite, "", {}, {}, 10.0f, false, 0.0f, false, 0.0f, nullptr, ""},
};

// Null for a kind without a row. The pointer leads into the constant table, so it stays valid
// while the game runs.
const tBarrierKind* FindBarrierKind(std::string_view sKind) {
  for (const tBarrierKind& row : kBarrierKinds) {
    if (row.m_eMatch == kExact ? sKind == row.m_pKind : sKind.starts_with(row.m_pKind)) return &row;
  }
  return nullptr;
}

std::string Text(const std::string& sKey) { return qel::GetLocaleString(sKey); }
}  // namespace

cBarrier::cBarrier(cBaseWidget* pScene) : cGameObject(pScene) {
  SetLayer(kGameObjectLayer);
  // The live count goes up here, down when the barrier is cleared and up again only on the way
  // from cleared to standing. The first standing state set by SetKind therefore does not count the
  // barrier twice.
  if (g_pLevelServices) g_pLevelServices->AddLiveBarriers(1);
}

int cBarrier::GetType() const { return kTypeBarrier; }

bool cBarrier::IsKindOf(int iType) const { return iType == kTypeBarrier || cGameObject::IsKindOf(iType); }

// The order matters: ApplyKind fills the flags that the later steps read, and SetState comes last
// because OnStateChange chooses between effects and sprite by m_bEffectOnly.
void cBarrier::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  SetProgressBarOffset({0.0f, -24.0f});
  SetBlendTime(1.0f);
  ApplyKind(sKind);
  // The flames are made now and kept stopped, so that catching fire only has to restart one. No
  // flammable row names an effect of its own; one that did would lose it here, as slot 0 is
  // overwritten.
  if (m_bFlammable) {
    for (int iSlot = 0; iSlot < 2; ++iSlot) {
      SetEffect(iSlot, "fire", "ex=smoke");
      m_aEffects[static_cast<size_t>(iSlot)].Stop();
    }
  }
  if (m_bEffectOnly) PrepareEffects();
  SetState(kBarrierStanding);
}

void cBarrier::ApplyKind(const std::string& sKind) {
  const tBarrierKind* pRow = FindBarrierKind(sKind);
  // An unknown kind keeps the member defaults: no price, no effect, and hidden once cleared.
  if (!pRow) return;
  if (pRow->m_eSprite != kNoSprite) AddSprite(kLife, pRow->m_eSprite == kKindSprite ? sKind : pRow->m_pSprite);
  m_Price = cResources(pRow->m_aPrice);
  m_Profit = cResources(pRow->m_aProfit);
  SetWorkTime(pRow->m_fWorkTime);
  m_bFlammable = pRow->m_bFlammable;
  m_fBurnTime = pRow->m_fBurnTime;
  m_bHideOnClear = !pRow->m_bStaysDrawn;
  // The radius alone decides this. For the other kinds m_fEffectRadius keeps its default, which
  // the frame, hit and radius methods then ignore.
  m_bEffectOnly = pRow->m_fEffectRadius > 0.0f;
  if (m_bEffectOnly) m_fEffectRadius = pRow->m_fEffectRadius;
  // Covers the floods too, as their kinds also begin with "swarm"; GetHint tells them apart.
  m_bSwarm = sKind.starts_with("swarm");
  m_bDynamite = sKind == "stone_dynamite";
  m_bBurning = sKind == "fire";
  if (pRow->m_pEffect) {
    // Two fallbacks meet here: fog_light has an empty preset and null options, so it runs the
    // preset "fog_light" with the tag as options, while green_fog runs "fog_high" with the row's
    // colour.
    SetEffect(0, *pRow->m_pEffect ? pRow->m_pEffect : sKind, pRow->m_pEffectOptions ? pRow->m_pEffectOptions : GetTag());
  }
  if (m_bDynamite) {
    // Replaces the row's zero work time, so the work lasts as long as the gesture's animation.
    SetWorkTime(GetSpritePlayTime(kDynamiteTimeSprite));
    m_Fuse.Set("dynamite", cFrameAnim::kLoop, false);
    // The smoke has to wait: UpdateExplosion restarts it shortly before the stone goes.
    m_aEffects[0].Stop();
    if (GetScene()) GetScene()->RequestSprite("effect_explosion");
  }
}

void cBarrier::SetEffect(int iSlot, const std::string& sPreset, const std::string& sOptions) {
  m_aEffects[static_cast<size_t>(iSlot)].Create(GetScene() ? GetScene()->GetSpriteBatch() : nullptr, sPreset, sOptions);
}

// Keeps three things in step with the state: the look, the road object that blocks the nodes, and
// the live count. The event is posted after the road object is added or removed, so its receivers
// find the road already changed.
int cBarrier::OnStateChange(int iOldState, int iNewState) {
  if (iNewState == kBarrierStanding) {
    if (m_bEffectOnly) {
      for (cEffect& effect : m_aEffects) effect.Restart();
    } else {
      SetAnimation(kLife, cFrameAnim::kStopped);
      SetFrame(0);
    }
    if (g_pLevelServices) {
      g_pLevelServices->AddRoadObject(this);
      // A cleared barrier that blocks again (an earthquake, a meteor) is live again.
      if (iOldState == kBarrierCleared)
        g_pLevelServices->AddLiveBarriers(1);
    }
    if (GetScene()) GetScene()->PostGameEvent(kEventBarrierBlocks, reinterpret_cast<tMessageParam>(this));
  } else if (iNewState == kBarrierCleared) {
    if (m_bEffectOnly) {
      m_aEffects[0].Stop();
    } else if (m_bHideOnClear) {
      SetAnimation(kNone, cFrameAnim::kStopped);
    } else if (GetFrameCount() > 0) {
      // A barrier that stays drawn shows its mended look, however it was cleared.
      SetFrame(GetFrameCount() - 1);
    }
    if (g_pLevelServices) {
      g_pLevelServices->RemoveRoadObject(this);
      g_pLevelServices->AddLiveBarriers(-1);
    }
    if (GetScene()) GetScene()->PostGameEvent(kEventObjectFreed, reinterpret_cast<tMessageParam>(this));
  }
  return 0;
}

void cBarrier::OnEarthquake(float fProgress) {
  // Acts only at full progress; going through SetState also blocks the road and raises the live
  // count again.
  if (IsCleared() && fProgress >= 1.0f) SetState(kBarrierStanding);
}

int cBarrier::OnMessage(int iMessage, tMessageParam param) {
  if (iMessage == kMsgWorkFinished) {
    // For dynamite the finished work only lights the fuse. The stone still blocks the road for
    // kExplosionTime, until UpdateExplosion clears it.
    if (m_bDynamite) {
      m_fExplosionTimer = kExplosionTime;
      m_bExploding = true;
    } else if (m_bBurning) {
      // What was finished is the firefighter's work, so a tree or bridge is not cleared by it and
      // still has its own price to pay.
      Extinguish();
    } else {
      SetState(kBarrierCleared);
    }
  }
  return cGameObject::OnMessage(iMessage, param);
}

void cBarrier::Extinguish() {
  m_bBurning = false;
  for (cEffect& effect : m_aEffects) effect.Stop();
  // Posted after m_bBurning is cleared, so that a recount no longer finds this fire.
  if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kRecountFires);
  // A standing fire has nothing left once the flames are out, while a barrier with a sprite goes
  // on standing.
  if (m_bEffectOnly) SetState(kBarrierCleared);
}

bool cBarrier::IsBurning() const { return m_bBurning; }

// Burning swaps the price, the profit and the service type, so a barrier that is being worked on
// or has orders queued is refused.
bool cBarrier::CanCatchFire() const {
  return m_bFlammable && !m_bBurning && !IsCleared() && !IsWorking() && !m_bEffectOnly && GetQueuedOrders() == 0;
}

// Does not ask CanCatchFire itself; that check belongs to the caller.
void cBarrier::SetOnFire() {
  m_bBurning = true;
  if (IsCleared()) m_fBurnTimer = m_fBurnTime;
  m_aEffects[0].Restart();
  if (GetScene()) {
    GetScene()->PostGameEvent(kEventBarrierBlocks, 0);
    GetScene()->PostGameEvent(kEventRecount, kRecountFires);
  }
  PlayObjectSound("fire_start");
}

bool cBarrier::FindOpenTap() const {
  if (!GetScene()) return false;
  for (const cObject* pTap : GetScene()->FindObjectsByType(kTypeTap, -1)) {
    // State 1 is the open tap. Several taps may share the name, and one open tap is enough.
    if (pTap->GetName() == GetTag() && pTap->GetState() == 1) return true;
  }
  return false;
}

bool cBarrier::IsTapOpenA() const {
  const cLevelRules& rules = CurrentLevelRules();
  const bool bBurningEffect = m_bEffectOnly && m_bBurning;
  // The rules come first, so the search through the scene's taps runs only on levels that use
  // them. The second rule reaches barriers of every kind, burning or not.
  return ((bBurningEffect && rules.Has(kRuleTapFeedsFireA)) || rules.Has(kRuleTapFeedsEveryBarrier)) &&
         FindOpenTap();
}

bool cBarrier::IsTapOpenB() const {
  return m_bEffectOnly && m_bBurning && CurrentLevelRules().Has(kRuleTapFeedsFireB) && FindOpenTap();
}

bool cBarrier::IsTapOpenC() const {
  return m_bEffectOnly && m_bBurning && CurrentLevelRules().Has(kRuleTapFeedsFireC) && FindOpenTap();
}

bool cBarrier::IsTapOpen() const { return IsTapOpenB() || IsTapOpenC() || IsTapOpenA(); }

int cBarrier::CanSendUnit() {
  // These cases are settled before the base class is asked: dynamite and swarms are not removed by
  // sending a unit, and an open tap has to be closed first. GetHint has a text for each but the
  // cleared one.
  if (IsCleared() || m_bDynamite || m_bSwarm || IsTapOpen()) return kSendNothingToDo;
  return cGameObject::CanSendUnit();
}

cResources cBarrier::GetPrice() const { return m_bBurning ? RescuePrice() : m_Price; }

cResources cBarrier::GetProfit() const { return m_bBurning ? cResources() : m_Profit; }

int cBarrier::GetServiceType() const {
  // Fire comes before the kind: a burning big bridge calls a firefighter first and the crane only
  // after the flames are out.
  if (m_bBurning) return kTypeFirefighter;
  if (GetKind().starts_with("bigbridge")) return kTypeCrane;
  return kTypeWorker;
}

// The first state that fits gives the text, so the order is a priority: running work hides the
// rest, and an open tap is named before the fire it feeds.
std::string cBarrier::GetHint() const {
  if (GetWorkTime() > 0.0f && GetRemainingWork() > 0.0f) return Text("WorkInProgress");
  if (IsTapOpen()) return Text("FirstStopOil");
  if (m_bBurning) return PriceHint("fire", GetPrice());
  if (IsCleared()) return {};
  if (m_bDynamite) return Text("FindDynamite");
  if (m_bSwarm) return GetKind() == "swarm0" ? Text("swarm") + "\n" + Text("UseGenerator")
                                             : Text("flood") + "\n" + Text("UseWaterPump");
  std::string sHint = Text(GetKind()) + "\n";
  if (!m_Price.IsZero()) sHint += PriceLine(m_Price) + "\n";
  if (!m_Profit.IsZero()) sHint += Text("Profit") + ": " + m_Profit.ToTextEx(true);
  return sHint;
}

int cBarrier::UpdateTimer(float fSeconds) {
  const int iResult = cGameObject::UpdateTimer(fSeconds);
  // The frames show the repair, so a firefighter's progress must not move them. With 4 frames,
  // half the work done shows frame 2.
  if (iResult == kTimerRunning && !m_bBurning)
    SetFrame(static_cast<int>(GetWorkProgress() * static_cast<float>(GetFrameCount())));
  return iResult;
}

rect cBarrier::GetFrameRect(int iFrame) const {
  if (!m_bEffectOnly) return cGameObject::GetFrameRect(iFrame);
  const vec2 position = GetPosition();
  // A square centred on the position: fog_medium has radius 48, so at (100,100) it starts at
  // (52,52) and is 96 wide and high.
  return {position.x - m_fEffectRadius, position.y - m_fEffectRadius, 2.0f * m_fEffectRadius, 2.0f * m_fEffectRadius};
}

tFrameQuad cBarrier::GetFrameQuad(int iFrame) const {
  if (!m_bEffectOnly) return cGameObject::GetFrameQuad(iFrame);
  const rect r = GetFrameRect(iFrame);
  return {vec2{r.x, r.y}, vec2{r.x + r.w, r.y}, vec2{r.x + r.w, r.y + r.h}, vec2{r.x, r.y + r.h}};
}

int cBarrier::HitTest(vec2 point) const {
  if (!m_bEffectOnly) return cGameObject::HitTest(point);
  if (m_Price.IsZero()) return cGameObject::HitTest(point);  // fog: no sprite to hit
  // Reached by the standing fire, whose price in the table is not zero. That amount matters here
  // even though GetPrice answers with the rescue price while it burns.
  return GetFrameRect().Contains(point) ? 1 : 0;
}

float cBarrier::GetRadius() const {
  if (m_bEffectOnly) return m_fEffectRadius;
  // With children the work places come from the base class in FindNearest, so no ring is kept
  // around the barrier itself.
  if (!GetChildren().empty()) return 0.0f;
  // A frame 80 wide gives 20, or 40 while burning, which keeps units further from the flames.
  return cGameObject::GetFrameRect().w * (m_bBurning ? 0.5f : 0.25f);
}

vec2 cBarrier::FindNearest(vec2 point) const {
  if (!GetChildren().empty()) return cGameObject::FindNearest(point);
  const vec2 position = GetPosition();
  const vec2 toward = point - position;
  const float fDistance = toward.Length();
  // Also guards the division below against a zero length.
  if (fDistance < kMinDistance) return position;
  // Lands on the ring towards the point, even from inside it: radius 20 and an offset of (30,40),
  // 50 long, give (12,16).
  return position + toward * (GetRadius() / fDistance);
}
