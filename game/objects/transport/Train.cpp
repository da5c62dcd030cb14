/*
 * Drives a chain of cars as a state machine that advances one fixed step per Update. BuildTrack
 * sets the ends of the track and collects the barriers and stations its line crosses, so it has to
 * run before the train first departs. While the train runs, Run asks about stations, then
 * barriers, adjusts the speed factor, moves the train and detects the exit. While it is stopped,
 * Update polls the station or barrier until Depart(false) lets it pull away from standstill. Off
 * the map, a countdown leads to Depart(true), which begins a new pass.
 */
#include "game/objects/transport/Train.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/api/FixedStep.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/MathConstants.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/transport/Terminal.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/GameObject.h"
#include "game/scene/ObjectMessages.h"
#include "game/scene/SegmentGeometry.h"
#include "game/scene/anim/AnimSprite.h"

namespace {
constexpr const char* kBase = "base";
// The cars by tag letter: the locomotive, goods, fuel, wood and passenger cars.
constexpr std::array<char, cTrain::kCarKinds> kCarLetters{'l', 'g', 'f', 'w', 'p'};
// In the order of kCarLetters: the index is the car kind and also the sprite frame drawn, so the
// two arrays must change together.
constexpr std::array<float, cTrain::kCarKinds> kCarLengths{105.0f, 103.0f, 105.0f, 103.0f, 115.0f};  // px
constexpr int kBarrierCleared = 1;  // the state of a barrier that no longer blocks
}  // namespace

cTrain::cTrain(cBaseWidget* pScene) : cObject(pScene) { cObject::SetState(kTrainOff); }

std::vector<int> cTrain::ReadCars(const std::string& sTag) {
  std::vector<int> vCars;
  for (char c : sTag) {
    const auto* it = std::find(kCarLetters.begin(), kCarLetters.end(), c);
    if (it != kCarLetters.end()) vCars.push_back(static_cast<int>(it - kCarLetters.begin()));
  }
  // IsLastCarOut indexes the last car, so the list must not be empty. Unknown letters are skipped:
  // "lxw" gives kinds 0 and 3.
  if (vCars.empty()) vCars.push_back(0);
  return vCars;
}

float cTrain::CarLength(int iKind) {
  return iKind >= 0 && iKind < kCarKinds ? kCarLengths[static_cast<size_t>(iKind)] : 0.0f;
}

void cTrain::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  AddSprite(kBase, "train");
  SetAnimationKey(kBase);
  m_vCars = ReadCars(GetTag());
  m_vBob.assign(m_vCars.size(), vec2{});
  m_fWaitTimer = static_cast<float>(GetGroup());
}

// Adds up the lengths of cars 0 to n - 1 and stops early on a shorter train. With the tag "lgw",
// car 2 lies 105 + 103 = 208 px behind the train's position.
vec2 cTrain::GetCarOffset(int n) const {
  float fLength = 0.0f;
  for (int i = 0; i < n && i < static_cast<int>(m_vCars.size()); ++i)
    fLength += CarLength(m_vCars[static_cast<size_t>(i)]);
  return kTransportLine * -fLength;
}

rect cTrain::SceneRect() const {
  const vec2 size = GetScene() ? GetScene()->GetCamera().GetSceneSize() : vec2{1366.0f, 768.0f};
  return {0.0f, 0.0f, size.x, size.y};
}

void cTrain::BuildTrack() {
  const rect scene = SceneRect();
  const vec2 position = GetPosition();
  m_TrackEnd = ExitPoint(scene, position, kTransportLine);
  const vec2 entry = ExitPoint(scene, position, kTransportLine * -1.0f);
  // With the entry edge 500 px behind the train, the start is 100 px behind it; with the edge 150
  // px behind, the start is 30 px outside the scene, 180 px back.
  m_TrackStart = (entry - position).Length() > kTrackNearStart ? position - kTransportLine * kTrackShortStart
                                                               : entry - kTransportLine * kTrackLead;
  m_vBarriers.clear();
  m_vStations.clear();
  if (!GetScene()) return;
  for (cObject* pBarrier : GetScene()->FindObjectsByType(kTypeBarrier, -1)) {
    if (SegmentHitsRect(m_TrackStart, m_TrackEnd, pBarrier->GetFrameRect())) m_vBarriers.push_back(pBarrier);
  }
  for (cObject* pStation : GetScene()->FindObjectsByType(kTypeRailwayStation, -1)) {
    if (SegmentHitsRect(m_TrackStart, m_TrackEnd, pStation->GetFrameRect())) m_vStations.push_back(pStation);
  }
}

void cTrain::Depart(bool bToStart) {
  if (bToStart) {
    SetPositionV(m_TrackStart);
    m_fSpeedFactor = 1.0f;
    m_pBlocking = nullptr;
    m_pStation = nullptr;
  } else {
    // m_pStation stays set here: BrakesForStation skips that station, otherwise the train would
    // stop again at the place it is just leaving. The branch above clears it, so a new pass stops
    // there again.
    m_fSpeedFactor = 0.0f;
  }
  SetState(kTrainRunning);
  for (cObject* pStation : m_vStations) static_cast<cTerminal*>(pStation)->ResetStop();
}

int cTrain::OnMessage(int iMessage, tMessageParam param) {
  if (iMessage != kMsgStateChange || !param) return cObject::OnMessage(iMessage, param);
  cBaseWidget* pScene = GetScene();
  switch (reinterpret_cast<const tStateChange*>(param)->m_iNewState) {
    case kTrainOff:
      if (pScene) pScene->PostGameEvent(kEventRecount, kTaskTrainWay);
      break;
    case kTrainRunning:
      PlayObjectSound("train_start");
      break;
    case kTrainAtBarrier:
      PlayObjectSound("train_signal");
      if (pScene) pScene->PostGameEvent(kEventTrain, reinterpret_cast<tMessageParam>(this));
      break;
    default:
      break;
  }
  return 0;
}

bool cTrain::BrakesForStation() {
  const vec2 middle = GetPosition() + GetCarOffset(kStationCar) * 0.5f;
  for (cObject* pObject : m_vStations) {
    auto* pStation = static_cast<cTerminal*>(pObject);
    if (!pStation->IsBuilt() || pStation == m_pStation) continue;
    if ((pStation->GetPosition() - middle).Length() >= pStation->GetFrameRect().w * 0.5f + kStationReach)
      continue;
    // While the train still rolls, the result only tells Run to slow down. The stop itself, with
    // the station remembered for Board, waits until the speed factor has reached 0.
    if (m_fSpeedFactor <= 0.0f) {
      m_pStation = pStation;
      SetState(kTrainAtStation);
    }
    return true;
  }
  return false;
}

bool cTrain::BrakesForBarrier() {
  for (cObject* pObject : m_vBarriers) {
    auto* pBarrier = static_cast<cGameObject*>(pObject);
    if (pBarrier->GetState() == kBarrierCleared) continue;
    // Measured from the train's position, not its middle as for stations. Braking from full speed
    // takes one second and about 35 px, half of 70, which fits into the 50 px reach.
    if ((pBarrier->GetPosition() - GetPosition()).Length() >= pBarrier->GetRadius() + kBarrierReach) continue;
    if (m_fSpeedFactor <= 0.0f) {
      m_pBlocking = pBarrier;
      SetState(kTrainAtBarrier);
    }
    return true;
  }
  return false;
}

bool cTrain::IsLastCarOut() const {
  const int iLast = static_cast<int>(m_vCars.size()) - 1;
  const rect frame = GetFrameRect();
  const vec2 shift = GetCarOffset(iLast) + m_vBob[static_cast<size_t>(iLast)];
  const rect scene = SceneRect();
  // The y axis points up, so y + h is the car's top edge: the car is out once it has passed the
  // right or the bottom edge completely.
  return frame.x + shift.x > scene.w || frame.y + frame.h + shift.y < 0.0f;
}

void cTrain::Run() {
  const bool bStation = BrakesForStation();
  // The station check may just have stopped the train. Going on would let the barrier check
  // replace that state in the same step.
  if (GetState() != kTrainRunning) return;
  const bool bBarrier = BrakesForBarrier();
  if (GetState() != kTrainRunning) return;
  if (bStation || bBarrier) {
    m_fSpeedFactor = std::max(m_fSpeedFactor - kFixedStep, 0.0f);
    // The flag limits the sound to one per braking; it is cleared once nothing makes the train
    // brake.
    if (!m_bStopSound) PlayObjectSound("train_stop");
    m_bStopSound = true;
  } else {
    m_fSpeedFactor = std::min(m_fSpeedFactor + kFixedStep, 1.0f);
    m_bStopSound = false;
  }
  m_fBobPhase += m_fSpeedFactor * kBobRate;
  if (m_fBobPhase >= qel::kFullTurn) m_fBobPhase = 0.0f;
  for (size_t i = 0; i < m_vBob.size(); ++i) {
    const float fBob = kBobHeight * std::sin(static_cast<float>(i) * kBobSpread + m_fBobPhase);
    // The negative half of the sine is cut off, so cars hop up from the track and never sink below
    // it.
    m_vBob[i] = {0.0f, std::max(fBob, 0.0f)};
  }
  MoveBy(kTransportLine * (kRunSpeed * kFixedStep * m_fSpeedFactor));
  if (GetPosition().x >= m_TrackEnd.x && IsLastCarOut()) {
    if (GetScene()) GetScene()->PostGameEvent(kEventTrainLeft, 0);
    SetState(kTrainOff);
    m_fWaitTimer = static_cast<float>(GetGroup());
  }
}

void cTrain::Update() {
  cObject::Update();
  if (GetScene() && GetScene()->IsEditorMode()) return;
  switch (GetState()) {
    case kTrainOff:
      if (m_fWaitTimer > 0.0f) {
        m_fWaitTimer -= kFixedStep;
        if (m_fWaitTimer <= 0.0f) {
          m_fWaitTimer = static_cast<float>(GetGroup());
          Depart(true);
        }
      }
      break;
    case kTrainAtStation:
      if (!m_pStation || m_pStation->Board(kFixedStep) == 0) Depart(false);
      break;
    case kTrainAtBarrier:
      if (m_pBlocking && m_pBlocking->GetState() == kBarrierCleared) Depart(false);
      break;
    case kTrainRunning:
      Run();
      break;
    default:
      break;
  }
}

void cTrain::Draw() {
  const tSpriteInfoEx* pSprite = GetSprite();
  if (GetState() == kTrainOff || !pSprite || !pSprite->m_pTexture || !GetScene()) return;
  qel::cSpriteBatch* pBatch = GetScene()->GetSpriteBatch();
  if (!pBatch) return;
  // From the last car to the first, so that a car in front covers the one behind it.
  for (int i = static_cast<int>(m_vCars.size()) - 1; i >= 0; --i) {
    const vec2 point = GetPosition() + GetCarOffset(i) + m_vBob[static_cast<size_t>(i)];
    DrawAreaFrame(*pSprite, m_vCars[static_cast<size_t>(i)], 0.0f, pBatch, point, GetScale(), GetColor());
  }
}

void cTrain::DrawPass2() {
  cObject::Draw();
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch) return;
  pBatch->AddLine({}, m_TrackStart.x, m_TrackStart.y, m_TrackEnd.x, m_TrackEnd.y, kTrackWidth, kTrackColour);
}
