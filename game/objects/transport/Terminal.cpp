/*
 * Decides how long a train stays at the stop and what happens there. Board is called with the
 * elapsed seconds until it answers kBoardGoOn, and it picks one of three kinds of stop: unloading
 * linked items, evacuating a crowd, or a plain timed wait. Progress between calls lives in the
 * flying icons, in the members' group numbers and in the wait timer. On levels with an evacuation
 * group the terminal is scenery, so clicks, orders and the hint differ from those of a building.
 */
#include "game/objects/transport/Terminal.h"

#include <algorithm>
#include <array>

#include "engine/gui/Locale.h"
#include "engine/util/Format.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/ObjectHints.h"
#include "game/objects/items/Item.h"
#include "game/objects/people/Crowd.h"
#include "game/objects/transport/Train.h"
#include "game/objects/transport/TransportLinks.h"
#include "game/objects/units/Man.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "game/scene/SceneLayers.h"

namespace {
constexpr std::array<const char*, 4> kPassengers{"man", "man1", "wman", "wman1"};
constexpr int kRunSectors = 8;  // "_run0" to "_run7"

bool IsScenery() { return CurrentLevelRules().GetEvacuationGroup() != 0; }
}  // namespace

cTerminal::cTerminal(cBaseWidget* pScene) : cBuild(pScene) {}

cTerminal::~cTerminal() = default;

void cTerminal::SetKind(const std::string& sKind) {
  AddSprite("0_br", "railstation0_br");
  AddSprite("0", "railstation0");
  if (cBaseWidget* pScene = GetScene()) {
    // Asks for 32 running sprites, "man_run0" to "wman1_run7", and then one idle sprite per
    // passenger look.
    for (const char* pPassenger : kPassengers) {
      for (int i = 0; i < kRunSectors; ++i) pScene->RequestSprite(qel::Format("%s_run%i", pPassenger, i));
    }
    for (const char* pPassenger : kPassengers) pScene->RequestSprite(qel::Format("%s_idle2", pPassenger));
  }
  cBuild::SetKind(sKind);
}

// Everything is zeroed first, so only the unbuilt level has a price and work time, and only level
// 0 has a stop time. On other levels a plain stop ends at once.
void cTerminal::ResetPrices() {
  SetWorkTime(0.0f);
  for (int i = 0; i < kResourceKindCount; ++i) SetPriceOf(i, 0);
  m_fWaitTimer = m_fStopTime = 0.0f;
  if (GetLevel() == kBuildNotBuilt) {
    SetWorkTime(kBuildTime);
    SetPriceOf(kResourceWood, kBuildPrice);
  } else if (GetLevel() == 0) {
    m_fStopTime = kStopTime;
  }
}

// Has to run before a new plain stop, because the timer stays at its end value after the last one.
void cTerminal::ResetStop() { m_fWaitTimer = 0.0f; }

int cTerminal::Board(float fSeconds) {
  const cTrain* pTrain = static_cast<const cTrain*>(FirstObjectOfType(GetScene(), kTypeTrain));
  // Linked items take precedence over an evacuation, even if none of them is absent at the moment.
  if (!GetItems().empty()) return pTrain ? Unload(*pTrain, fSeconds) : kBoardGoOn;
  if (const int iGroup = CurrentLevelRules().GetEvacuationGroup(); iGroup != 0)
    return Evacuate(static_cast<cCrowd*>(FirstObjectOfType(GetScene(), kTypeCrowd)), pTrain, iGroup);
  return HoldPlainStop(fSeconds);
}

int cTerminal::Unload(const cTrain& train, float fSeconds) {
  // The first call of a stop builds the icons and later calls only advance them. The delays grow
  // by kIconSpacing, so the icons leave the first car one after another.
  if (!m_pIcons) {
    m_pIcons = std::make_unique<cFlyingIcons>();
    SetRespawnArrival(*m_pIcons);
    const vec2 start = train.GetPosition() + train.GetCarOffset(1);
    float fDelay = kIconSpacing;
    for (cItem* pItem : GetItems()) {
      if (!IsItemAbsent(pItem)) continue;
      m_pIcons->Add(pItem, start, pItem->GetPosition(), kIconFlight, fDelay);
      fDelay += kIconSpacing;
    }
  }
  m_pIcons->Update(fSeconds);
  if (m_pIcons->GetCount() > 0) return kBoardWait;
  // Released so that the next stop builds a new set.
  m_pIcons.reset();
  UnlockObjectAchievement("achieve_016");
  return kBoardGoOn;
}

int cTerminal::Evacuate(cCrowd* pCrowd, const cTrain* pTrain, int iGroup) {
  if (!pCrowd || !pTrain) return kBoardGoOn;
  // A copy of the list, so members can be removed from the crowd while the loop below runs over
  // it.
  const std::vector<cMan*> vMembers = pCrowd->GetMembers();
  // The group number is the memory of the stop: if no member carries it, this call sends a party,
  // otherwise it checks on the one already sent.
  const bool bSent = std::any_of(vMembers.begin(), vMembers.end(),
                                 [iGroup](const cMan* pMember) { return pMember->GetGroup() == iGroup; });
  if (!bSent) {
    int iSent = 0;
    for (cMan* pMember : vMembers) {
      if (iSent >= kBoardPerStop) break;
      // Someone still walking to the crowd's area is passed over and does not use up a place in
      // the party.
      if (pMember->GetState() == kUnitToTarget && !pCrowd->IsInArea(pMember->GetPosition())) continue;
      if (GetScene()) GetScene()->MoveToLayer(pMember, kBackLayer);
      pMember->SetGroup(iGroup);
      // Picks a car from 1 to kBoardingCars; car 0 is never chosen.
      const int iCar = 1 + DrawAppRandom15() % kBoardingCars;
      const rect car = pTrain->GetFrameRect();
      const vec2 seat = vec2{car.x + car.w * 0.5f, car.y + car.h * 0.5f} + pTrain->GetCarOffset(iCar);
      pMember->GoToTarget({pMember->GetPosition(), seat}, nullptr);
      ++iSent;
    }
    // Nobody could be sent (the crowd is empty or all are still on their way): the train goes on
    // rather than wait for people who never come.
    return iSent > 0 ? kBoardWait : kBoardGoOn;
  }
  // One member of the party who is not yet carried holds the train.
  for (const cMan* pMember : vMembers) {
    if (pMember->GetGroup() == iGroup && pMember->GetState() != kUnitCarried) return kBoardWait;
  }
  for (cMan* pMember : vMembers) {
    // Removal takes the group number out of the crowd with its bearers, so the next stop can send
    // a new party.
    if (pMember->GetGroup() == iGroup) pCrowd->RemoveMember(pMember);
  }
  if (GetScene()) GetScene()->PostGameEvent(kEventRecount, kTypePerson);
  return kBoardGoOn;
}

int cTerminal::HoldPlainStop(float fSeconds) {
  if (m_fWaitTimer < m_fStopTime) {
    m_fWaitTimer += fSeconds;
    // With a stop time of 2 s, a step from 1.5 to 2.1 ends the wait. The timer is then held at 2,
    // so further calls let the train go on until ResetStop.
    if (m_fWaitTimer <= m_fStopTime) return kBoardWait;
    m_fWaitTimer = m_fStopTime;
  }
  return kBoardGoOn;
}

int cTerminal::OnMessage(int iMessage, tMessageParam param) {
  // The yield tick is answered here and does not reach the building's own handling.
  if (iMessage == kMsgYieldTick) return 0;
  return cBuild::OnMessage(iMessage, param);
}

void cTerminal::Draw() {
  if (m_pIcons && GetScene()) m_pIcons->Draw(GetScene()->GetSpriteBatch());
  cBuild::Draw();
}

int cTerminal::HitTest(vec2 point) const {
  return IsScenery() ? cGameObject::HitTest(point) : cBuild::HitTest(point);
}

int cTerminal::CanSendUnit() { return IsScenery() ? kSendNothingToDo : cBuild::CanSendUnit(); }

std::string cTerminal::GetHint() const {
  if (!IsScenery()) return cBuild::GetHint();
  // Static, so the reference below can bind to an empty price that outlives the statement when
  // there are no level services.
  static const cResources kNoPrice;
  const cResources& price = g_pLevelServices ? g_pLevelServices->GetTrainPrice() : kNoPrice;
  return qel::GetLocaleString("ResForTrain") + " " + price.ToText(LevelStock());
}
