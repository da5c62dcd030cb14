/*
 * A worker's finished order flips the machine between off and running. While it runs, Update
 * shakes it and adds up fixed steps, and once they reach a second RunSecond works the linked
 * objects' timers and then takes the gas. LinkObjects has to fill the list first: with nothing
 * linked the machine uses gas but never reaches the finished state, in which it takes no clicks or
 * orders.
 */
#include "game/objects/machines/Generator.h"

#include <algorithm>

#include "engine/gui/Locale.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

namespace {
constexpr float kTremble = 0.5f;  // pixels the running machine shakes either way
}  // namespace

cGenerator::cGenerator(cBaseWidget* pScene) : cGameObject(pScene) {}

void cGenerator::SetKind(const std::string& sKind) {
  const std::string sOwn = sKind.empty() ? std::string("generator") : sKind;
  cGameObject::SetKind(sOwn);
  // IsGenerator reads the kind, so the base class must have stored it first. "generator" costs 2
  // gas a second, and any other kind, such as "tech", costs 8.
  m_RunningCost = cResources{0, 0, 0, IsGenerator() ? kGeneratorGas : kPumpGas, 0};
  SetWorkTime(GetSpritePlayTime("worker_gather0"));
  AddSprite("base", sOwn);
  SetAnimation("base", 0);
  SetState(kGeneratorOff);
}

// The list is not cleared first, so a second call would enter the same objects again and give each
// two seconds of work for one. The cast relies on the search returning game objects only.
void cGenerator::LinkObjects() {
  if (GetName().empty() || !GetScene()) return;
  for (cObject* pObject : GetScene()->FindObjectsByKind(kGameObjectTypeId, -1))
    if (pObject != this && pObject->GetName() == GetName())
      m_vLinked.push_back(static_cast<cGameObject*>(pObject));
}

int cGenerator::OnMessage(int iMessage, tMessageParam param) {
  // The finished state matches neither branch, so a late message cannot restart the machine.
  if (iMessage == kMsgWorkFinished) {
    if (GetState() == kGeneratorOff) {
      SetState(kGeneratorRunning);
    } else if (GetState() == kGeneratorRunning) {
      SetState(kGeneratorOff);
    }
  }
  return cGameObject::OnMessage(iMessage, param);
}

int cGenerator::OnStateChange(int iOldState, int iNewState) {
  if (iNewState == kGeneratorRunning) {
    PlayObjectSound("generator_start");
    // Only the first linked object is looked at, so it decides the extra sound for the whole
    // group.
    if (!m_vLinked.empty() && m_vLinked.front()->GetKind().starts_with("swarm"))
      PlayObjectSound("pump_water");
  } else if (iOldState == kGeneratorRunning) {
    PlayObjectSound("generator_stop");
    if (GetKind() == "tech") UnlockObjectAchievement("achieve_651");
  }
  SetAnimation("base", 0);
  return 0;
}

void cGenerator::Update() {
  cGameObject::Update();
  if (GetState() != kGeneratorRunning) {
    SetDrawOffset({});
    return;
  }
  const float r1 = DrawAppFraction();
  const float r2 = DrawAppFraction();
  // Fractions from 0 to 1 become a shift of up to half a pixel either way, drawn anew each step.
  SetDrawOffset({r1 - kTremble, r2 - kTremble});
  // Switching off does not reset the timer: a machine stopped 0.4 seconds into a second pays 0.6
  // seconds after its next start.
  m_fRunningTimer += kFixedStep;
  if (m_fRunningTimer < 1.0f) return;
  m_fRunningTimer = 0.0f;
  RunSecond();
}

void cGenerator::RunSecond() {
  // Out of gas the machine stops without paying.
  if (!g_pLevelServices || !g_pLevelServices->HasResources(m_RunningCost)) {
    SetState(kGeneratorOff);
    return;
  }
  bool bAllFinished = !m_vLinked.empty();
  for (cGameObject* pLinked : m_vLinked) {
    // The second in which the work starts already counts as one second of it.
    int iResult = pLinked->UpdateTimer(1.0f);
    if (iResult == kTimerStarted) iResult = pLinked->UpdateTimer(1.0f);
    // The timer call stands outside the condition, so one unfinished object does not deprive those
    // after it of their second.
    bAllFinished = bAllFinished && iResult == kTimerIdle;
  }
  g_pLevelServices->SpendResources(m_RunningCost);
  if (GetScene())
    GetScene()->AddFloatingText(m_RunningCost.ToTextEx(false), GetScene()->GetPopupAnchor(this));
  // Comes after the payment, so the second that finishes the work is paid for too.
  if (bAllFinished) SetState(kGeneratorFinished);
}

void cGenerator::Draw() {
  if (GetState() == kGeneratorRunning) {
    DrawBatched();
  } else {
    cGameObject::Draw();
  }
}

int cGenerator::HitTest(vec2 point) const {
  return GetState() == kGeneratorFinished ? 0 : cGameObject::HitTest(point);
}

int cGenerator::CanSendUnit() {
  if (GetState() == kGeneratorFinished) return kSendNothingToDo;
  if (!g_pLevelServices || !g_pLevelServices->HasResources(m_RunningCost)) return kSendShortOfResources;
  // The night rule holds back only switching on; a running machine can still be switched off by
  // day.
  if (GetState() != kGeneratorRunning && !g_pLevelServices->IsDark() &&
      CurrentLevelRules().Has(kRuleGeneratorAtNight))
    return kSendOnlyAtNight;
  return cGameObject::CanSendUnit();
}

std::string cGenerator::GetHint() const {
  const bool bRunning = GetState() == kGeneratorRunning;
  if (IsGenerator())
    return bRunning ? qel::GetLocaleString("generator_off") : PriceHint("generator_on", m_RunningCost);
  return bRunning ? qel::GetLocaleString("waterpump_off") : PriceHint("waterpump_on", m_RunningCost);
}
