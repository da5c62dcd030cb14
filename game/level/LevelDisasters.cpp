// The level's two disasters. An earthquake waits until a worker is at home, cancels the open orders
// and shakes the camera for its steps while the workers on their way home find their way again; the
// buildings and barriers it shakes hear its progress on every step and once more when it ends, so
// that a built building falls back to a ruin and a cleared obstacle stands again. A meteor shower
// warns for 5 s, then its meteors fall on the level's meteor points under an endless tremor, and a
// last tremor of 50 steps follows the last impact; a shower's tremors shake the camera only, the
// damage being its impacts'.
#include <algorithm>

#include "engine/sound/Sound.h"
#include "game/level/MagicWidget.h"
#include "game/objects/buildings/Build.h"
#include "game/objects/units/Man.h"
#include "game/scene/AppRandom.h"
#include "game/scene/road/Road.h"
#include "game/shell/Middle.h"

namespace {
constexpr float kShake = 10.0f;          // pixels: the camera shakes within half of it either way
constexpr float kWarningSeconds = 5.0f;  // a meteor shower's warning
constexpr int kEndlessQuake = 100000;    // steps: the earthquake under the falling meteors
constexpr int kLastTremor = 50;          // steps after the last impact

float ShakeOffset() { return static_cast<float>(DrawAppRandom15()) / 32768.0f * kShake - kShake * 0.5f; }

// Shuffles in place with the application's generator: the k-th element trades with one of the first k + 1.
void ShuffleObjects(std::vector<cObject*>& vObjects) {
  for (size_t k = 1; k < vObjects.size(); ++k) {
    const auto j = static_cast<size_t>(DrawAppRandom15()) % (k + 1);
    std::swap(vObjects[k], vObjects[j]);
  }
}
}  // namespace

bool cMagicWidget::IsWorkerAtHome() const {
  const tObjectList vWorkers = FindObjectsByType(kTypeWorker, -1);
  return std::any_of(vWorkers.begin(), vWorkers.end(),
                     [](const cObject* p) { return p->GetState() == kUnitInBase; });
}

void cMagicWidget::StartEarthquake(int iSteps) {
  m_iQuakeStep = 0;
  m_iQuakeSteps = iSteps;
  m_bQuakePending = true;
  m_bQuakeShakesObjects = true;
}

void cMagicWidget::StartMeteorTremor(int iSteps) {
  StartEarthquake(iSteps);
  m_bQuakeShakesObjects = false;
}

void cMagicWidget::StopEarthquake() {
  SetCameraOffset(0.0f, 0.0f);
  m_iQuakeSteps = 0;
  m_iQuakeStep = 0;
}

bool cMagicWidget::IsEarthquake() const {
  return !m_bQuakePending && m_iQuakeSteps > 0 && m_iQuakeStep <= m_iQuakeSteps;
}

void cMagicWidget::UpdateEarthquakePhase() {
  if (!m_bQuakePending) {
    UpdateEarthquake();
    return;
  }
  // Without a worker at home the earthquake keeps waiting: it neither shakes nor cancels.
  if (!IsWorkerAtHome()) return;
  m_bQuakePending = false;
  CancelWorkOrders();
  // The buildings and barriers are shaken, unless the meteors do the damage; dust rises from
  // everything standing as the ground begins to shake.
  m_vShaken.clear();
  for (cObject* pObject : FindObjectsByTypes({kTypeBuild, kTypeBarrier}, -1)) {
    if (m_bQuakeShakesObjects) m_vShaken.push_back(static_cast<cGameObject*>(pObject));
    const bool bStands = pObject->GetType() == kTypeBuild ? static_cast<cBuild*>(pObject)->IsBuilt()
                                                          : pObject->GetState() == 0;
    const vec2 position = pObject->GetPosition();
    if (bStands) m_TrembleSmoke.AddTrembleSmoke(position.x, position.y);
  }
}

void cMagicWidget::ShakeObjects(float fProgress) {
  for (cGameObject* pObject : m_vShaken) pObject->OnEarthquake(fProgress);
}

void cMagicWidget::RemoveObject(cObject* pObject) {
  std::erase(m_vShaken, pObject);
  cLevelWidget::RemoveObject(pObject);
}

void cMagicWidget::UpdateEarthquake() {
  if (m_iQuakeSteps <= 0 || m_iQuakeStep > m_iQuakeSteps) return;
  if (m_iQuakeStep == m_iQuakeSteps) {
    ShakeObjects(1.0f);
    m_vShaken.clear();
    StopEarthquake();
  } else {
    ShakeObjects(static_cast<float>(m_iQuakeStep) / static_cast<float>(m_iQuakeSteps));
    const float x = ShakeOffset();
    const float y = ShakeOffset();
    SetCameraOffset(x, y);
    ++m_iQuakeStep;
  }
  const cRoad* pRoad = GetRoad();
  for (cObject* pObject : FindObjectsByType(kTypeWorker, -1)) {
    if (pObject->GetState() != kUnitToBase) continue;
    auto* pWorker = static_cast<cMan*>(pObject);
    const std::vector<int> vNodes = pWorker->GetRoadNodes();
    if (!pRoad || !pRoad->IsAnyBlocked(vNodes)) pWorker->GoToBase();
  }
}

void cMagicWidget::StartMeteor(int iCount) {
  if (iCount <= 0 || m_vMeteorTargets.empty()) return;
  std::vector<cObject*> vCandidates;
  const bool bFireShower = GetRules().Has(kRuleMeteorsKindle);
  const tObjectList vStanding = FindObjectsByTypes({kTypeBarrier, kTypeBuild}, -1);
  for (cObject* pTarget : m_vMeteorTargets) {
    if (!bFireShower) {
      // The first barrier or building the point lies on decides: a meteor changes an intact bridge,
      // a built building or open ground, nothing else.
      const vec2 point = pTarget->GetPosition();
      const auto it = std::find_if(vStanding.begin(), vStanding.end(),
                                   [&](const cObject* p) { return LiesOnFrame(point, p->GetFrameRect()); });
      if (it != vStanding.end()) {
        const cObject* pOn = *it;
        if (pOn->GetType() == kTypeBuild && !static_cast<const cBuild*>(pOn)->IsBuilt()) continue;
        if (pOn->GetType() == kTypeBarrier && (!IsBridge(pOn) || pOn->GetState() == 0)) continue;
      }
    }
    vCandidates.push_back(pTarget);
  }
  ShuffleObjects(vCandidates);
  const size_t iLaunched = std::min(static_cast<size_t>(iCount), vCandidates.size());
  for (size_t i = 0; i < iLaunched; ++i) {
    const vec2 point = vCandidates[i]->GetPosition();
    m_MeteorShower.Launch(point.x, point.y);
  }
  m_bMeteorWarning = m_MeteorShower.GetCount() > 0;
  if (m_bMeteorWarning) {
    m_MeteorWarning.Reset(0.0f);
    m_MeteorWarning.SetTarget(kWarningSeconds);
  }
  qel::PlaySoundOnce("meteor_start");
}

bool cMagicWidget::IsMeteorFalling() const {
  if (m_bMeteorWarning) return false;
  for (int i = 0; i < m_MeteorShower.GetCount(); ++i)
    if (m_MeteorShower.GetMeteor(i).m_fHeight > 0.0f) return true;
  return false;
}

bool cMagicWidget::UpdateMeteorPhases() {
  if (m_bMeteorWarning) {
    if (m_MeteorWarning.Step(kFixedStep) == tween::kRunning) return false;
    if (IsWorkerAtHome()) {
      m_bMeteorWarning = false;
      StartMeteorTremor(kEndlessQuake);
      CancelWorkOrders();
    }
    return true;
  }
  const bool bWasFalling = IsMeteorFalling();
  m_MeteorShower.Update(kFixedStep);
  if (bWasFalling && !IsMeteorFalling()) {
    StartMeteorTremor(kLastTremor);
    PostGameEvent(kEventBarrierBlocks, 0);
    qel::PlaySoundOnce("meteor_finish");
    if (g_pMiddle) g_pMiddle->UnlockAchievement("achieve_028");
  }
  return true;
}
