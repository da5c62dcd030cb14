// The level's weather, its cycle of day and night with the night tint and the glow spots, and the
// light rule of the dark levels: at night units go only to what a burning bonfire lights.
#include <algorithm>
#include <cmath>

#include "engine/util/MathConstants.h"
#include "game/level/MagicWidget.h"
#include "game/objects/hazards/Bonfire.h"
#include "game/scene/particles/ScreenEffects.h"

namespace {
constexpr cMoveLine3::tPoint kDayTint = {1.0f, 1.0f, 1.0f};
constexpr cMoveLine3::tPoint kNightTint = {0.376f, 0.376f, 0.753f};
constexpr float kTintSpeed = 0.2f;          // colour units a second
constexpr float kGlowSpeed = 0.2f;          // glow level a second
constexpr float kNoNight = qel::kFloatEpsilon;  // a night at most this long never comes
constexpr std::uint32_t kOpaque = 0xFF000000u;

struct tWeather {
  const char* m_pName;
  std::uint32_t m_uTint;
};
constexpr std::array<tWeather, 4> kWeathers = {{
    {"snow", 0xFFFFFFFF},
    {"rain", 0xFFC8C8C8},
    {"shine", 0xFFFFFFDC},
    {"night", 0xFF6060C0},
}};

std::uint32_t TintColour(const cMoveLine3::tPoint& rgb) {
  auto channel = [](float f) { return static_cast<std::uint32_t>(static_cast<int>(f * 255.0f)); };
  return kOpaque + channel(rgb[0]) * 65536u + channel(rgb[1]) * 256u + channel(rgb[2]);
}
}  // namespace

void cMagicWidget::SetWeather(const std::string& sName) {
  const auto it = std::find_if(kWeathers.begin(), kWeathers.end(),
                               [&](const tWeather& weather) { return sName == weather.m_pName; });
  SetColor(it == kWeathers.end() ? 0xFFFFFFFF : it->m_uTint);
  cScreenEffects* pEffects = GetScreenEffects();
  if (!pEffects) return;
  const vec2 size = GetCamera().GetSceneSize();
  const vec2 centre = size * 0.5f;
  const float fRadius = std::max(size.x, size.y) * 0.5f;
  if (sName == "snow") {
    m_Case.m_pSnow = pEffects->AddSnow(centre, fRadius);
  } else if (sName == "rain") {
    pEffects->AddRain(centre, fRadius);
  } else if (sName == "shine") {
    pEffects->AddSunshine(768.0f, {0.0f, 768.0f});
  }
}

void cMagicWidget::SetNightParams(float fDaySeconds, float fNightSeconds) {
  m_fDayLength = fDaySeconds;
  m_fNightLength = fNightSeconds;
}

void cMagicWidget::SetNight(bool bNight) {
  m_bDark = bNight;
  // Each change starts from the fixed look of the other time of day, not from the tint reached.
  m_Tint.SetStart(bNight ? kDayTint : kNightTint);
  m_Tint.SetTarget(bNight ? kNightTint : kDayTint);
  m_GlowLevel.Reset(bNight ? 0.0f : 1.0f);
  m_GlowLevel.SetTarget(bNight ? 1.0f : 0.0f);
  if (bNight) {
    ++m_iNightCount;
    OnNightBegins();
  } else {
    OnDayBegins();
  }
}

void cMagicWidget::UpdateNight() {
  // The first step of each phase starts its timer; the step on which it runs out turns the time of day.
  if (m_fNightLength > kNoNight && !IsNoOrderYet()) {
    if (m_PhaseTimer.IsIdle()) {
      m_PhaseTimer.Reset(0.0f);
      m_PhaseTimer.SetTarget(m_bDark ? m_fNightLength : m_fDayLength);
    } else if (m_PhaseTimer.Step(kFixedStep) == tween::kReached) {
      SetNight(!m_bDark);
    }
  }
  if (m_Tint.Step(kFixedStep) != cMoveLine3::kIdle) SetColor(TintColour(m_Tint.GetCurrent()));
  m_GlowLevel.Step(kFixedStep);
  for (int i = 0; i < m_GlowSpots.GetCount(); ++i) {
    float& fPhase = m_GlowSpots.GetSpot(i).m_fPhase;
    fPhase += kFixedStep;
    if (fPhase >= qel::kFullTurn) fPhase = 0.0f;
  }
}

void cMagicWidget::ResetEnvironment() {
  m_bDark = false;
  m_fDayLength = m_fNightLength = 0.0f;
  m_PhaseTimer.Reset(0.0f);
  m_Tint.SetSpeed(kTintSpeed);
  m_Tint.SetStart(kDayTint);
  m_GlowLevel.SetSpeed(kGlowSpeed);
  m_GlowLevel.Reset(0.0f);
  m_vLights.clear();
  m_GlowSpots.Clear();
  m_iQuakeStep = m_iQuakeSteps = 0;
  m_bQuakePending = false;
  m_vShaken.clear();
  m_vMeteorTargets.clear();
  m_bMeteorWarning = false;
  m_MeteorWarning.Reset(0.0f);
  m_TrembleSmoke.Clear();
  m_DisasterTimer.Reset(0.0f);
}

bool cMagicWidget::HasDarkness() const { return GetRules().Has(kRuleDarkness); }

bool cMagicWidget::IsUnderLight(const cGameObject* pObject) const {
  if (!pObject) return false;
  if (pObject->IsKindOf(kTypeBonfire)) return true;
  const vec2 position = pObject->GetPosition();
  return std::any_of(m_vLights.begin(), m_vLights.end(), [&](const cBonfire* pLight) {
    return pLight->IsLit() && pLight->GetLightRadius() >= (pLight->GetPosition() - position).Length();
  });
}

int cMagicWidget::AddGlowSpot(const std::string& sTexture, vec2 centre, float fRadius, uint32_t uColour) {
  return m_GlowSpots.Add(sTexture, centre, fRadius, uColour);
}

void cMagicWidget::SwitchGlowSpot(int iIndex, bool bOn) {
  if (iIndex >= 0 && iIndex < m_GlowSpots.GetCount()) m_GlowSpots.GetSpot(iIndex).m_bOn = bOn;
}

int cMagicWidget::AddPulseHighlight(const std::string& sSprite, vec2 point) {
  return m_Highlights.Add(sSprite, 0, point.x, point.y);
}

void cMagicWidget::StopPulseHighlight(int iId) {
  if (cHighlightPulse* pPulse = m_Highlights.Find(iId)) pPulse->m_bStopped = true;
}
