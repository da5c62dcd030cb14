#include "game/level/MagicWidget.h"

#include <algorithm>
#include <array>

#include "game/objects/ObjectTypes.h"
#include "game/scene/GameObject.h"

cMagicWidget* g_pLevel = nullptr;

namespace {
// The levels that have darkness at all.
constexpr std::array<const char*, 3> kDarkLevels = {"655", "629", "636"};

void OnMeteorImpact(void* pLevel, vec2 point) { static_cast<cMagicWidget*>(pLevel)->MeteorImpact(point); }
}  // namespace

cMagicWidget::cMagicWidget() : cLevelWidget(kLevelSceneName), m_MeteorShower(GetSpriteBatch()) {
  g_pLevel = this;
  g_pLevelServices = this;
  m_MeteorShower.SetImpactCallback(&OnMeteorImpact, this);
}

cMagicWidget::~cMagicWidget() {
  if (g_pLevel == this) g_pLevel = nullptr;
  if (g_pLevelServices == this) g_pLevelServices = nullptr;
}

bool cMagicWidget::HasDarkness() const {
  return std::find(kDarkLevels.begin(), kDarkLevels.end(), GetLevelName()) != kDarkLevels.end();
}

bool cMagicWidget::IsDark() const { return false; }

bool cMagicWidget::IsUnderLight(const cGameObject*) const { return false; }

int cMagicWidget::CanSendUnitTo(const cGameObject* pObject) {
  if (!pObject) return kReachNone;
  const int iType = pObject->GetServiceType();
  if (iType == kTypePlane) return kReachOk;
  if (iType == kTypeHelicopter) {
    const tObjectList vHelicopters = FindObjectsByType(kTypeHelicopter, -1);
    const bool bInService =
        std::any_of(vHelicopters.begin(), vHelicopters.end(),
                    [](const cObject* pHelicopter) { return pHelicopter->GetState() != 0; });
    return bInService ? kReachOk : kReachNoUnit;
  }
  // The units' own nodes never block. (The barrier targets' exemption and the units' readiness to
  // take an order come with the level scene.)
  return HasUnitRoute(pObject, iType, false, true, nullptr, -1);
}

bool cMagicWidget::SpendResources(const cResources& cost) {
  if (!cLevelWidget::SpendResources(cost)) return false;
  PostGameEvent(kEventRecount, kTypeItem);
  return true;
}

void cMagicWidget::AddResources(const cResources& amounts) {
  cLevelWidget::AddResources(amounts);
  PostGameEvent(kEventRecount, kTypeItem);
  m_iIncomeTotal += amounts.GetTotal();
}

int cMagicWidget::OnObjectClick(cObject*) { return 0; }

void cMagicWidget::MeteorImpact(vec2) {}

void cMagicWidget::Clear() {
  cLevelWidget::Clear();
  m_iIncomeTotal = 0;
  m_MeteorShower.Clear();
}
