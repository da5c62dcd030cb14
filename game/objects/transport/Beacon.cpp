/*
 * Blinks a light through three timers, of which at most one counts down in a step: the initial
 * delay, then on and off in turn. SetKind reads their lengths from the tag, and entering the lit
 * state loads them. A named beacon also needs power: each UpdateTimer call refills the power
 * timer, and Update darkens the beacon once it runs out.
 */
#include "game/objects/transport/Beacon.h"

#include <array>
#include <cstdlib>

#include "engine/platform/api/FixedStep.h"
#include "game/scene/anim/FrameAnim.h"

namespace {
constexpr const char* kLife = "life";
constexpr size_t kBlinkNumbers = 3;  // on time, off time, initial delay

// Counts the timer down by one step; true when it ran out with this step.
bool RunsOut(float& fTimer) {
  fTimer -= kFixedStep;
  if (fTimer > 0.0f) return false;
  fTimer = 0.0f;
  return true;
}
}  // namespace

cBeacon::cBeacon(cBaseWidget* pScene) : cGameObject(pScene) { SetColor(0xFFFFFFFF, 0xFFFFFFFF); }

void cBeacon::SetKind(const std::string& sKind) {
  cGameObject::SetKind(sKind);
  AddSprite(kLife, "beacon");
  SetAnimation(kLife, cFrameAnim::kStopped);
  SetFrame(GetGroup());
  if (GetTag().empty()) SetTag(kDefaultBlink);
  std::array<float, kBlinkNumbers> aNumbers{};
  const std::string& sTag = GetTag();
  size_t uStart = 0;
  // Missing numbers stay 0: "1.0;0.5;0" gives 1, 0.5 and 0, while "2" gives 2, 0 and 0.
  for (size_t i = 0; i < kBlinkNumbers && uStart <= sTag.size(); ++i) {
    const size_t uEnd = sTag.find(';', uStart);
    aNumbers[i] = std::strtof(sTag.substr(uStart, uEnd - uStart).c_str(), nullptr);
    if (uEnd == std::string::npos) break;
    uStart = uEnd + 1;
  }
  m_fOnTime = aNumbers[0];
  m_fOffTime = aNumbers[1];
  m_fInitialDelay = aNumbers[2];
  m_bPermanent = GetName().empty();
  // The state comes last, because entering kBeaconLit copies the numbers read above into the
  // timers.
  SetState(m_bPermanent ? kBeaconLit : kBeaconDark);
}

int cBeacon::OnStateChange(int iOldState, int iNewState) {
  if (iNewState == kBeaconDark) {
    m_fDelayTimer = m_fOnTimer = m_fOffTimer = 0.0f;
  } else if (iNewState == kBeaconLit) {
    m_fDelayTimer = m_fInitialDelay;
    // With a delay the on phase waits for it; without one the light shows at once.
    m_fOnTimer = m_fDelayTimer > 0.0f ? 0.0f : m_fOnTime;
    m_fOffTimer = m_fOnTimer > 0.0f ? 0.0f : m_fOffTime;
  }
  return cGameObject::OnStateChange(iOldState, iNewState);
}

int cBeacon::UpdateTimer(float) {
  // The timer is refilled, not added to, so long work does not store up extra light.
  m_fPowerTimer = kPowerTime;
  if (GetState() != kBeaconDark) return kTimerRunning;
  SetState(kBeaconLit);
  return kTimerStarted;
}

void cBeacon::Update() {
  cGameObject::Update();
  if (GetState() != kBeaconLit) return;
  if (!m_bPermanent && m_fPowerTimer > 0.0f && RunsOut(m_fPowerTimer)) {
    SetState(kBeaconDark);
    return;
  }
  if (m_fDelayTimer > 0.0f) {
    if (RunsOut(m_fDelayTimer)) m_fOnTimer = m_fOnTime;
  } else if (m_fOnTimer > 0.0f) {
    if (RunsOut(m_fOnTimer)) m_fOffTimer = m_fOffTime;
  } else if (m_fOffTimer > 0.0f) {
    if (RunsOut(m_fOffTimer)) m_fOnTimer = m_fOnTime;
  } else {
    m_fOnTimer = m_fOnTime;
  }
}

void cBeacon::Draw() {
  if (IsShining()) cObject::Draw();
}
