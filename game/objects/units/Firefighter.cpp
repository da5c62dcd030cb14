/*
 * Adds a foam effect to the state machine of cMan. Entering the working state places the foam,
 * aims it and restarts it, Update advances it by the fixed step, and leaving that state stops it.
 * Draw puts it behind or over the figure by the stored heading.
 */
#include "game/objects/units/Firefighter.h"

#include <algorithm>
#include <array>

#include "engine/util/Format.h"
#include "game/objects/ObjectFeedback.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"

namespace {
constexpr std::array<vec2, 8> kFoamOffsets = {
    {{11, 20}, {8, 17}, {0, 15}, {-8, 17}, {-10, 15}, {-5, 12}, {5, 15}, {10, 18}}};

// Headings 1 to 3 face away from the viewer.
bool FacesAway(int iSector) { return iSector >= 1 && iSector <= 3; }
}  // namespace

vec2 FoamOffset(int iSector) {
  // A sector outside 0 to 7 takes the nearest end of the table: -1 gives (11, 20) and 9 gives (10,
  // 18).
  return kFoamOffsets[static_cast<size_t>(std::clamp(iSector, 0, static_cast<int>(kFoamOffsets.size()) - 1))];
}

cFirefighter::cFirefighter(cBaseWidget* pScene)
    : cServiceUnit(pScene, kTypeFirefighter, kTypeFireStation, "firefighter") {}

void cFirefighter::SetKind(const std::string& sKind) {
  cServiceUnit::SetKind(sKind);
  AddSpriteSeries("run", "firefighter_run", kDirectionCount);
  // cMan asks for "bag" when a unit walks home with a load, and the load is still there at that
  // moment, so the series must exist; it shows the plain run.
  AddSpriteSeries("bag", "firefighter_run", kDirectionCount);
  tWorkEntry work{0, "", "firefighter_work", cFrameAnim::kLoop, "firefighter_stew", 0.0f, 0.0f};
  work.m_bAnyKind = true;
  AddWorkAnimation(work);
  m_Foam.Create(GetScene() ? GetScene()->GetSpriteBatch() : nullptr, "foam", "");
  m_Foam.Stop();
}

int cFirefighter::OnStateChange(int iOldState, int iNewState) {
  cMan::OnStateChange(iOldState, iNewState);
  if (iOldState == kUnitWorking) {
    m_Foam.Stop();
    // Emptied before the unit gets home, so EnterBase has nothing to pay in. The type is kept, and
    // with it cMan::IsFree refuses the unit until EnterBase clears it.
    SetCarried(cResources(), GetCarriedType());
    UnlockObjectAchievement("achieve_019");
  }
  OnServiceStateChange(iNewState);
  if (iNewState == kUnitToTarget) {
    const cGameObject* pTarget = GetTarget();
    if (pTarget && !pTarget->IsKindOf(kTypeFireStation))
      PlayObjectSound(qel::Format("firefighter_out%i", DrawAppRandom15() % 2));
  }
  if (iNewState == kUnitWorking) {
    const vec2 heading = GetDirection();
    m_Foam.SetPosition(GetPosition() + FoamOffset(GetDirectionIndex(heading)));
    m_Foam.SetDirection(kFoamSpeed, heading);
    m_Foam.Restart();
  }
  return 0;
}

void cFirefighter::Update() {
  cMan::Update();
  m_Foam.Update(kFixedStep);
}

void cFirefighter::Draw() {
  const bool bBehind = FacesAway(GetDirectionStored());
  if (bBehind) DrawFoam();
  cMan::Draw();
  if (!bBehind) DrawFoam();
}

void cFirefighter::DrawFoam() {
  if (GetScene()) m_Foam.Draw(GetScene()->GetCamera().GetMatrix());
}
