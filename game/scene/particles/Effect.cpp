/*
 * Builds particle effects from a named preset and an option string, feeding a main emitter and
 * optional extra ones to at most two systems: one for plain textures, one for textures cut into
 * tiles. The systems own the emitters; the effect keeps raw pointers to move, aim, stop and
 * restart them. Create also records the emit rates, which Restart depends on after Stop has zeroed
 * the intervals.
 */
#include "game/scene/particles/Effect.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/util/StringUtil.h"

namespace {

constexpr float kSpreadAngle = 0.19634955f;  // pi/16: half the opening of an aimed effect, radians
constexpr float kByteScale = 255.0f;         // colour option values are bytes

}  // namespace

void cEffect::Clear() {
  m_pPlainSystem.reset();
  m_pTiledSystem.reset();
  // The emitters die with their systems, so both pointers must be nulled along with them; the
  // other methods test them before use.
  m_pMainEmitter = m_pExtraEmitter = nullptr;
  m_fMainRate = m_fExtraRate = 0.0f;
}

void cEffect::Create(qel::cSpriteBatch* pBatch, const std::string& sName, const std::string& sOptions) {
  Clear();
  const cParticlesInfo* pPreset = GetParticlePresets().Find(sName);
  if (!pPreset) return;
  // Options change this copy, so the stored preset stays as it is for the next effect.
  cParticlesInfo info = *pPreset;
  // Options come first because the main emitter is built from the changed copy. An "ex" option
  // thus adds its emitter before the main one, and when both are of one kind the extra preset
  // decides the shared pool's size.
  for (const std::string& sOption : qel::SplitString(sOptions, " ")) ApplyOption(pBatch, sOption, info);
  AddEmitter(pBatch, info, false);
  m_fMainRate = m_pMainEmitter ? m_pMainEmitter->GetEmitRate() : 0.0f;
  m_fExtraRate = m_pExtraEmitter ? m_pExtraEmitter->GetEmitRate() : 0.0f;
}

void cEffect::ApplyOption(qel::cSpriteBatch* pBatch, const std::string& sOption, cParticlesInfo& info) {
  const auto [sKey, sValue] = qel::SplitStringOnce(sOption, "=");
  if (sKey == "radius") {
    info.m_fRadius = qel::StrToFloat(sValue);
  } else if (sKey == "color") {
    const std::vector<std::string> vParts = qel::SplitString(sValue, ";");
    if (vParts.size() >= 3) {
      // "255;0;0;128" gives all three colours red 1, green 0 and blue 0.
      for (tParticleColor* pColor : {&info.m_Color1, &info.m_Color2, &info.m_Color3}) {
        pColor->r = static_cast<float>(qel::StrToInt(vParts[0].c_str())) / kByteScale;
        pColor->g = static_cast<float>(qel::StrToInt(vParts[1].c_str())) / kByteScale;
        pColor->b = static_cast<float>(qel::StrToInt(vParts[2].c_str())) / kByteScale;
      }
    }
    // The alpha needs exactly four parts and goes to the second colour alone: 128 becomes about
    // 0.5.
    if (vParts.size() == 4)
      info.m_Color2.a = static_cast<float>(qel::StrToInt(vParts[3].c_str())) / kByteScale;
    info.m_bAlphaOnly = false;
  } else if (sKey == "ex") {
    // This preset is used unchanged, so radius and colour options affect the main emitter only.
    AddEmitter(pBatch, GetParticlePresets().Get(sValue), true);
  }
}

// A main and an extra preset of the same kind share that kind's system.
void cEffect::AddEmitter(qel::cSpriteBatch* pBatch, const cParticlesInfo& info, bool bExtra) {
  // The raw pointer is taken before ownership moves into the system at the end.
  auto pEmitter = std::make_unique<cParticleEmitterInfo>();
  (bExtra ? m_pExtraEmitter : m_pMainEmitter) = pEmitter.get();
  pEmitter->LoadPreset(info);
  cParticleSystem* pSystem = nullptr;
  if (info.m_iTileWidth > 1 || info.m_iTileHeight > 1) {
    // The grid and pool size are set once, by the first tiled preset; a later one joins with its
    // own texture name.
    if (!m_pTiledSystem) {
      m_pTiledSystem = std::make_unique<cTiledParticleSystem>(info.m_iMax);
      m_pTiledSystem->SetTiles(info.m_iTileWidth, info.m_iTileHeight);
    }
    pSystem = m_pTiledSystem.get();
  } else {
    if (!m_pPlainSystem) m_pPlainSystem = std::make_unique<cParticleSystem>(info.m_iMax);
    pSystem = m_pPlainSystem.get();
  }
  pSystem->SetOwner(pBatch);
  pSystem->SetTexture(info.m_sTexture);
  pSystem->AddEmitter(std::move(pEmitter));
}

void cEffect::Update(float fDt) {
  if (m_pPlainSystem) m_pPlainSystem->Update(fDt);
  if (m_pTiledSystem) m_pTiledSystem->Update(fDt);
  // A burst emitter is deleted by its system once spawned: stop referring to it.
  for (cParticleEmitterInfo** ppEmitter : {&m_pMainEmitter, &m_pExtraEmitter}) {
    if (*ppEmitter && (*ppEmitter)->HasFlag(kEmitterBurst)) *ppEmitter = nullptr;
  }
}

void cEffect::Draw(const qel::Matrix4& transform) {
  if (m_pPlainSystem) m_pPlainSystem->Draw(transform);
  if (m_pTiledSystem) m_pTiledSystem->Draw(transform);
}

bool cEffect::IsEmpty() const {
  return !(m_pPlainSystem && m_pPlainSystem->HasLiveParticles()) &&
         !(m_pTiledSystem && m_pTiledSystem->HasLiveParticles());
}

bool cEffect::IsIdle() const {
  // An interval of 0 means stopped, as Stop leaves it; a null emitter counts as stopped too.
  const auto emits = [](const cParticleEmitterInfo* pEmitter) {
    return pEmitter && pEmitter->m_fInterval != 0.0f;
  };
  return IsEmpty() && !emits(m_pMainEmitter) && !emits(m_pExtraEmitter);
}

void cEffect::SetPosition(vec2 point) {
  if (m_pMainEmitter) m_pMainEmitter->SetPosition(point);
  if (m_pExtraEmitter) m_pExtraEmitter->SetPosition(point);
}

void cEffect::Stop() {
  for (cParticleEmitterInfo* pEmitter : {m_pMainEmitter, m_pExtraEmitter}) {
    if (pEmitter) pEmitter->m_fInterval = pEmitter->m_fTimer = 0.0f;
  }
}

void cEffect::Restart() {
  // An emitter already let go is not brought back.
  if (m_pMainEmitter) m_pMainEmitter->SetEmitRate(m_fMainRate);
  if (m_pExtraEmitter) m_pExtraEmitter->SetEmitRate(m_fExtraRate);
}

void cEffect::SetDirection(float fSpeed, vec2 direction) {
  if (!m_pMainEmitter || (direction.x == 0.0f && direction.y == 0.0f)) return;
  // Only the angle of the direction counts, not its length. Speed 100 towards (0, 1) gives 90
  // degrees, so the two limits lie at 78.75 and 101.25 degrees: about (19.5, 98.1) and (-19.5,
  // 98.1).
  const float fAngle = std::atan2(direction.y, direction.x);
  m_pMainEmitter->m_SpeedStart =
      qel::vec3(fSpeed * std::cos(fAngle - kSpreadAngle), fSpeed * std::sin(fAngle - kSpreadAngle), 0.0f);
  m_pMainEmitter->m_SpeedEnd =
      qel::vec3(fSpeed * std::cos(fAngle + kSpreadAngle), fSpeed * std::sin(fAngle + kSpreadAngle), 0.0f);
}
