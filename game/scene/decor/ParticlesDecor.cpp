/*
 * Wraps one particle effect as a scene object. SetKind builds it, UpdateBlend moves and runs it,
 * Draw shows it and SetState switches its emission; without an effect these last three leave the
 * particles alone.
 */
#include "game/scene/decor/ParticlesDecor.h"

#include "engine/util/Format.h"
#include "game/scene/BaseWidget.h"

int cParticlesDecor::GetType() const { return kTypeParticlesDecor; }

bool cParticlesDecor::IsKindOf(int iType) const {
  return iType == kTypeParticlesDecor || cObject::IsKindOf(iType);
}

// The tag is passed on here, so it must be set before the kind.
void cParticlesDecor::SetKind(const std::string& sKind) {
  cObject::SetKind(sKind);
  m_pEffect = std::make_unique<cEffect>();
  m_pEffect->Create(GetScene() ? GetScene()->GetSpriteBatch() : nullptr, sKind, GetTag());
  // An effect without a main emitter is dropped, so the other methods need to test only the
  // pointer.
  if (!m_pEffect->GetMainEmitter()) m_pEffect.reset();
}

void cParticlesDecor::Update() {}

void cParticlesDecor::UpdateBlend(float fSeconds) {
  if (!m_pEffect) return;
  // Moved before the update, so that this frame's emission uses the current position.
  m_pEffect->SetPosition(GetPosition());
  m_pEffect->Update(fSeconds);
}

void cParticlesDecor::Draw() {
  if (m_pEffect && GetScene()) m_pEffect->Draw(GetScene()->GetCamera().GetMatrix());
}

std::string cParticlesDecor::GetDebugText() const {
  if (!m_pEffect) return {};
  const cParticleSystem* pSystem = m_pEffect->GetPlainSystem();
  if (!pSystem) pSystem = m_pEffect->GetTiledSystem();
  return pSystem ? qel::Format("^1%i^^", pSystem->GetScanBound()) : std::string();
}

void cParticlesDecor::SetState(int iState) {
  cObject::SetState(iState);
  if (!m_pEffect) return;
  // Setting the emitting state again restarts again, as the old state is not compared.
  if (GetState() == kParticlesEmitting) m_pEffect->Restart();
  if (GetState() == kParticlesStopped) m_pEffect->Stop();
}

rect cParticlesDecor::GetFrameRect(int) const {
  const float fHalf = m_pEffect ? kHalfSide : kHalfSideNoEffect;
  const vec2 position = GetDrawPosition();
  return {position.x - fHalf, position.y - fHalf, 2.0f * fHalf, 2.0f * fHalf};
}
