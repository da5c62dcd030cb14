/*
 * Runs a wandering animal as a state machine driven by animation ends and order messages. A wait
 * or a look round plays once, its end picks a route, and the walk along that route ends in another
 * look round. A queued order holds the animal in place, and finished work takes it off the level
 * as saved or flown. Movement advances a distance along a curve, whose direction also selects the
 * sprite. The voice timer is shared by all animals and moves only in steps for which ArmVoice was
 * called.
 */
#include "game/objects/animals/Animal.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/Locale.h"
#include "engine/util/Format.h"
#include "engine/util/MathConstants.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/anim/Tween.h"

namespace {
constexpr float kGroundHeight = 1.6f;  // the ground's height per radius
constexpr vec2 kProgressBarOffset{0.0f, -10.0f};
constexpr int kVariants = 3;                // coats, waits and voices of each kind
constexpr int kAnimalLayer = 6;             // among the units

// The one voice record of all the level's animals.
struct tVoices {
  tween m_Timer;
  bool m_bArmed = false;
};
// The record is built at the first call, so the timer has its target before anything can step it.
tVoices& Voices() {
  static tVoices voices = [] {
    tVoices v;
    v.m_Timer.SetTarget(cAnimal::kVoiceSeconds);
    return v;
  }();
  return voices;
}

int DrawVariant() { return DrawAppRandom15() % kVariants; }
}  // namespace

cAnimal::cAnimal(cBaseWidget* pScene) : cGameObject(pScene) { SetLayer(kAnimalLayer); }

void cAnimal::ArmVoice() { Voices().m_bArmed = true; }

void cAnimal::ResetVoices() {
  tVoices& voices = Voices();
  voices.m_Timer.Reset(0.0f);
  voices.m_Timer.SetTarget(kVoiceSeconds);
  voices.m_bArmed = false;
}

// The tag is read here, so it must be set before the kind for "heli" to take effect. A kind other
// than cat or dog gets no sprites of its own and no joy sound.
void cAnimal::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  m_Price = cResources{20, 0, 0, 0, 0};
  SetWorkTime(GetSpritePlayTime("worker_gather0"));
  SetProgressBarOffset(kProgressBarOffset);
  m_bByHelicopter = GetTag() == "heli";
  if (sKind == "cat" || sKind == "dog") {
    // The coat is drawn once and shared by all the sprites: a cat that draws 2 waits with
    // "cat2_idle0" to "cat2_idle2" and walks with the "cat2_walk" series.
    const std::string sPrefix = qel::Format("%s%i_", sKind, DrawVariant());
    for (int i = 0; i < kVariants; ++i)
      AddSprite(qel::Format("wait%i", i), qel::Format("%sidle%i", sPrefix, i));
    AddSpriteSeries("walk", sPrefix + "walk", kDirectionCount);
    AddSpriteSeries("run", sPrefix + "run", kDirectionCount);
    AddSpriteSeries("find", sPrefix + "look", kDirectionCount);
    m_sJoySound = sKind + "_joy";
  }
  m_Shadow.Set("worker_shadow", cFrameAnim::kLoop, false);
  SetState(kAnimalWaiting);
}

vec2 cAnimal::GetHeading() const {
  // A path of fewer than two points has no direction, so the last known heading stands in. That is
  // what lets a stopped animal look round the way it was walking.
  const vec2 direction = m_Path.GetCount() >= 2 ? m_Path.GetDirection(m_fDistance) : m_Direction;
  const float fLength = direction.Length();
  return fLength < qel::kFloatEpsilon ? vec2{} : direction / fLength;
}

int cAnimal::GetDirectionIndex(vec2 heading) const {
  return g_pLevelServices ? g_pLevelServices->GetDirection(heading, kDirectionCount)
                          : DirectionSector(heading, kDirectionCount);
}

void cAnimal::PlayDirectional(const std::string& sBase, int iMode) {
  m_sAnimationBase = sBase;
  const vec2 heading = GetHeading();
  if (heading != vec2{}) m_Direction = heading;
  m_iDirectionIndex = GetDirectionIndex(heading);
  SetAnimation(qel::Format("%s%i", sBase, m_iDirectionIndex), iMode);
}

void cAnimal::UpdateDirectional() {
  const vec2 heading = GetHeading();
  if (heading != vec2{}) m_Direction = heading;
  const int iIndex = GetDirectionIndex(heading);
  if (iIndex == m_iDirectionIndex) return;
  m_iDirectionIndex = iIndex;
  SetAnimationKey(qel::Format("%s%i", m_sAnimationBase, m_iDirectionIndex));
}

void cAnimal::PlayWait() { SetAnimation(qel::Format("wait%i", DrawVariant()), cFrameAnim::kOnce); }

float cAnimal::SetPath(const std::vector<vec2>& vPoints) {
  m_fDistance = 0.0f;
  return SetPathByLength(m_Path, vPoints);
}

void cAnimal::ChooseNextMove() {
  if (!g_pLevelServices || g_pLevelServices->IsEditorMode()) return;
  // The route starts where it stands now.
  SetRoadNodes(GetRoadNodes());
  const std::vector<vec2> vRoute = g_pLevelServices->FindRouteToObject(this, kMaxHops, kMinHops);
  // A queued order keeps the animal where it is, even when a route was found. The path must be set
  // before the state, because entering the walk reads the heading from the new path.
  if (!vRoute.empty() && GetQueuedOrders() == 0) {
    SetPath(vRoute);
    SetState(kAnimalWalking);
  } else if (GetState() == kAnimalWaiting) {
    // Already waiting, it starts another wait animation directly, without a state change.
    PlayWait();
  } else {
    SetState(kAnimalWaiting);
  }
}

void cAnimal::WaitForAWorker() {
  // Clearing the flag switches price, hint and service type back to the worker's; the tag goes
  // too, so that a later SetKind does not restore the helicopter.
  SetTag("");
  m_bByHelicopter = false;
  ChooseNextMove();
}

void cAnimal::Update() {
  const int iState = GetState();
  if (iState == kAnimalSaved || iState == kAnimalFlown) return;
  if (iState == kAnimalWalking || iState == kAnimalRunning) {
    m_fDistance += GetSpeed() * kFixedStep * GetAnimSpeed();
    // An empty path counts as finished, so the curve is never evaluated without points. A walk
    // ends in a look round, a run ends with the animal saved.
    if (m_Path.GetCount() == 0 || m_Path.IsPastEnd(m_fDistance)) {
      SetState(iState == kAnimalWalking ? kAnimalLooking : kAnimalSaved);
    } else {
      UpdateDirectional();
      SetPositionV(m_Path.Evaluate(m_fDistance));
    }
  }
  UpdateVoice();
  cGameObject::Update();
}

void cAnimal::UpdateVoice() {
  tVoices& voices = Voices();
  if (!voices.m_bArmed || !GetScene()) return;
  // The first animal updated takes the flag, so the timer advances once per armed step however
  // many animals there are.
  voices.m_bArmed = false;
  if (!voices.m_Timer.IsIdle()) {
    voices.m_Timer.Step(kFixedStep);
    return;
  }
  bool bCat = false, bDog = false;
  for (const cObject* pAnimal : GetScene()->FindObjectsByType(kTypeAnimal, -1)) {
    bCat = bCat || pAnimal->GetKind() == "cat";
    bDog = bDog || pAnimal->GetKind() == "dog";
  }
  const int iIndex = DrawVariant();
  const char* pKind = bDog ? "dog" : "cat";
  // With both kinds on the level, 0 to 500 out of 0 to 1000 picks the dog, close to an even
  // chance. With one kind the choice above already fits.
  if (bCat && bDog) pKind = DrawAppRandom15() % 1001 <= 500 ? "dog" : "cat";
  if (bCat || bDog) PlayObjectSound(qel::Format("%s%i", pKind, iIndex));
  voices.m_Timer.Reset(0.0f);
  voices.m_Timer.SetTarget(kVoiceSeconds);
}

void cAnimal::Draw() {
  const int iState = GetState();
  if (iState == kAnimalSaved || iState == kAnimalFlown) return;
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (pBatch && m_Shadow.HasTexture()) DrawSpriteFrame(m_Shadow, pBatch, GetDrawPosition(), GetColor());
  cGameObject::Draw();
}

int cAnimal::OnMessage(int iMessage, tMessageParam param) {
  switch (iMessage) {
    case kMsgAnimationEnd:
      if (GetState() == kAnimalLooking || GetState() == kAnimalWaiting) ChooseNextMove();
      break;
    case kMsgWorkFinished:
      SetState(m_bByHelicopter ? kAnimalFlown : kAnimalSaved);
      break;
    case kMsgOrderQueued:
      // Waiting clears the path, so the animal stays put for whoever was sent; ChooseNextMove
      // keeps it there while the order is queued.
      SetState(kAnimalWaiting);
      break;
    case kMsgOrderWithdrawn:
      // The end of this look round calls ChooseNextMove, which sets the animal wandering again.
      SetState(kAnimalLooking);
      break;
    default:
      break;
  }
  return cGameObject::OnMessage(iMessage, param);
}

int cAnimal::OnStateChange(int iOldState, int iNewState) {
  const bool bWasMoving = iOldState == kAnimalWalking || iOldState == kAnimalRunning;
  const bool bMoves = iNewState == kAnimalWalking || iNewState == kAnimalRunning;
  // The path goes before the new animation is chosen, so GetHeading falls back on the stored
  // direction. A change between walking and running keeps it.
  if (bWasMoving && !bMoves) m_Path.Clear();
  switch (iNewState) {
    // Only this state reports the recount, the joy sound and the achievements; kAnimalFlown has no
    // case here and passes silently.
    case kAnimalSaved:
      if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kTypeAnimal);
      PlayObjectSound(qel::Format("%s%i", m_sJoySound, DrawVariant()));
      UnlockLevelAchievement(kMomentAnimalSaved);
      UnlockObjectAchievement("achieve_020");
      break;
    case kAnimalWaiting:
      PlayWait();
      break;
    case kAnimalWalking:
      PlayDirectional("walk", cFrameAnim::kLoop);
      break;
    case kAnimalRunning:
      PlayDirectional("run", cFrameAnim::kLoop);
      break;
    case kAnimalLooking:
      PlayDirectional("find", cFrameAnim::kOnce);
      break;
    default:
      break;
  }
  return cGameObject::OnStateChange(iOldState, iNewState);
}

int cAnimal::HitTest(vec2 point) const {
  const int iState = GetState();
  if (GetQueuedOrders() > 0 || iState == kAnimalSaved || iState == kAnimalRunning || iState == kAnimalFlown)
    return 0;
  const rect ground = GetGroundRect();
  return point.x > ground.x && point.x < ground.x + ground.w && point.y > ground.y &&
         point.y < ground.y + ground.h;
}

cResources cAnimal::GetPrice() const { return m_bByHelicopter ? cResources{0, 0, 0, 80, 0} : m_Price; }

std::string cAnimal::GetHint() const {
  return PriceHint(m_bByHelicopter ? "AnimalForHelicopter" : GetKind(), GetPrice());
}

rect cAnimal::GetGroundRect() const {
  const vec2 position = GetPosition();
  // With radius 32 the ground is 64 wide and 51.2 high: at (100, 100) it spans x 68 to 132 and y
  // 74.4 to 125.6.
  const float fHeight = kGroundHeight * kRadius;
  return {position.x - kRadius, position.y - fHeight * 0.5f, 2.0f * kRadius, fHeight};
}

std::vector<int> cAnimal::GetRoadNodes() const {
  if (!g_pLevelServices) return {};
  return {g_pLevelServices->FindNearestNode(GetPosition())};
}
