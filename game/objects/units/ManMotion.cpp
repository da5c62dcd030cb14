// How a unit's movement and work turn into pictures and sound: the heading and its sector, the
// animations by sector, the weighted state animations, the motion trail, the start of a work, and
// the drawing of the unit with its shadow and exclamation icon.
#include <algorithm>
#include <cmath>

#include "engine/render/SpriteBatch.h"
#include "engine/sound/Sound.h"
#include "engine/util/Format.h"
#include "game/objects/ObjectFeedback.h"
#include "game/objects/units/Man.h"
#include "game/scene/AppRandom.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/LevelServices.h"
#include "engine/util/MathConstants.h"
#include "engine/util/ColourByte.h"

namespace {
constexpr float kMinHeading = qel::kFloatEpsilon;  // a heading this short has no direction
constexpr float kExclamationShown = 2.0f;          // seconds of the timer in which the icon blinks

vec2 Normalised(vec2 v) {
  const float fLength = v.Length();
  return fLength > kMinHeading ? v * (1.0f / fLength) : vec2{};
}

uint32_t FadedColour(uint32_t uColour, float fAlpha) {
  const auto uAlpha = static_cast<uint32_t>(std::clamp(fAlpha, 0.0f, 1.0f) * 255.0f);
  return (uColour & 0x00FFFFFFu) | (uAlpha << 24);
}
}  // namespace

vec2 cMan::GetDirection() const {
  if (m_Path.GetCount() >= 2) return Normalised(m_Path.GetDirection(m_fTravelled));
  if (const cGameObject* pTarget = GetTarget()) return Normalised(pTarget->GetPosition() - GetPosition());
  return {1.0f, 0.0f};
}

int cMan::GetDirectionIndex(vec2 heading) const {
  // Without a level (tools, benchmarks) the same sector rule the level uses.
  return g_pLevelServices ? g_pLevelServices->GetDirection(heading, m_iDirectionCount)
                          : DirectionSector(heading, m_iDirectionCount);
}

void cMan::SetAnimation(const std::string& sBaseName, int iMode) {
  m_sAnimationBase = sBaseName;
  // The keys of every sector are made here, so that turning while walking makes no new text.
  for (size_t i = 0; i < m_vDirectionKeys.size(); ++i) m_vDirectionKeys[i] = sBaseName + std::to_string(i);
  m_iDirection = GetDirectionIndex(GetDirection());
  cGameObject::SetAnimation(DirectionKey(m_iDirection), iMode);
}

void cMan::UpdateAnimationDirection() {
  const int iDirection = GetDirectionIndex(GetDirection());
  if (iDirection == m_iDirection) return;
  m_iDirection = iDirection;
  SetAnimationKey(DirectionKey(m_iDirection));
}

const std::string& cMan::DirectionKey(int iDirection) const {
  return m_vDirectionKeys[static_cast<size_t>(std::clamp(iDirection, 0, m_iDirectionCount - 1))];
}

void cMan::SetDirectionCount(int iCount) {
  m_iDirectionCount = std::max(iCount, 1);
  m_vDirectionKeys.assign(static_cast<size_t>(m_iDirectionCount), std::string());
}

void cMan::AddStateAnimation(int iState, const std::string& sName, float fWeight) {
  m_mStateAnimations[iState].push_back({sName, fWeight});
  AddSprite(sName, sName);
}

void cMan::PlayStateAnimation(int iState) {
  const auto it = m_mStateAnimations.find(iState);
  if (it == m_mStateAnimations.end() || it->second.empty()) return;
  cGameObject::SetAnimation(it->second.front().m_sName, cFrameAnim::kStopped);
  const int iFrames = GetFrameCount();
  const int iDraw = DrawAppRandom15();
  SetFrame(iFrames == -1 ? 0 : std::min(iDraw % (iFrames + 1), std::max(iFrames - 1, 0)));
  SetAnimMode(cFrameAnim::kOnce, false);
}

void cMan::AddWorkAnimation(const tWorkEntry& entry) {
  m_vWorkTable.push_back(entry);
  // Several works share an animation: its series is registered once.
  if (!HasAnimation(entry.m_sAnimation + "0")) AddSpriteSeries(entry.m_sAnimation, entry.m_sAnimation, m_iDirectionCount);
}

bool MatchesWorkKind(const std::string& sEntryKind, const std::string& sTargetKind) {
  // An entry's kind names a family ("tree" for "tree00"); an empty one wants an empty kind.
  return sEntryKind.empty() ? sTargetKind.empty() : sTargetKind.starts_with(sEntryKind);
}

const tWorkEntry* cMan::FindWorkEntry(const cGameObject& target) const {
  for (const tWorkEntry& entry : m_vWorkTable) {
    if ((entry.m_iTargetType == 0 || entry.m_iTargetType == target.GetType()) &&
        (entry.m_bAnyKind || MatchesWorkKind(entry.m_sTargetKind, target.GetKind())))
      return &entry;
  }
  return nullptr;
}

void cMan::StartWork() {
  m_pWorkSound.reset();
  const cGameObject* pTarget = GetTarget();
  if (!pTarget) return;
  const tWorkEntry* pEntry = FindWorkEntry(*pTarget);
  if (!pEntry) return;
  SetAnimation(pEntry->m_sAnimation, pEntry->m_iMode);
  // A work without a sound (the medic's, the bonfire's) plays none.
  if (pEntry->m_sSound.empty()) return;
  if (pEntry->m_fPeriod <= 0.0f) {
    PlayObjectSound(pEntry->m_sSound);
  } else {
    m_pWorkSound = std::make_unique<qel::cSound>(pEntry->m_sSound);
    m_fWorkSoundTimer = pEntry->m_fDelay;
    m_fWorkSoundPeriod = pEntry->m_fPeriod;
    m_fWorkSoundFade = 0.0f;
  }
  if (pEntry->m_sSound == "build") PlayObjectSound("build1");
}

void cMan::SetTrail(bool bOn) {
  ClearTrail();
  m_bTrail = bOn;
}

void cMan::AddTrailMark() {
  const cObjectTransform frame = GetRenderInfo();
  if (!frame.m_pTexture) return;
  m_vTrail.push_back({frame.m_pTexture, frame.m_TextureRect, GetFrameQuad(), kTrailLife});
}

void cMan::DrawTrail() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (m_vTrail.empty() || !pBatch) return;
  const uint32_t uColour = GetColor();
  for (const tTrailImage& image : m_vTrail) {
    qel::tSpriteVertex* pVertices = pBatch->Reserve(image.m_pTexture.get(), 6);
    if (!pVertices) return;
    const rect& uv = image.m_TextureRect;
    // Texture corners in the order of the frame's corners: bottom-left, bottom-right, top-right, top-left.
    const vec2 aUV[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    const uint32_t uFaded = FadedColour(uColour, std::min(image.m_fLife, 1.0f));
    constexpr int kCorners[6] = {0, 1, 2, 2, 3, 0};
    for (int i = 0; i < 6; ++i) {
      const int c = kCorners[i];
      pVertices[i] = {image.m_Corners[c].x, image.m_Corners[c].y, 0.0f, uFaded, aUV[c].x, aUV[c].y};
    }
  }
}

void cMan::ClearTrail() {
  m_vTrail.clear();
  m_iTrailStep = 0;
}

void cMan::Draw() {
  const int iState = GetState();
  if (iState == kUnitInBase || iState == kUnitCarried) return;
  DrawShadow();
  DrawTrail();
  DrawPass2();
  DrawExclamation();
}

void cMan::DrawShadow() {
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (pBatch && GetSprite() && !m_bBobbing && m_Shadow.HasTexture())
    DrawSpriteFrame(m_Shadow, pBatch, GetDrawPosition(), GetColor());
}

void cMan::DrawPass2() {
  if (m_bBobbing) {
    cGameObject::DrawBatched();
  } else {
    cGameObject::Draw();
  }
}

void cMan::DrawExclamation() {
  const int iState = GetState();
  const bool bWaiting = (iState >= kUnitNoBase && iState <= kUnitWaitBoat) ||
                        (iState >= kUnitWaitOffroad && iState <= kUnitInWaterDog);
  const float t = m_fExclamationTimer;
  qel::cSpriteBatch* pBatch = GetScene() ? GetScene()->GetSpriteBatch() : nullptr;
  if (!pBatch || IsWorking() || !bWaiting || t <= 0.0f || t >= kExclamationShown || !m_Exclamation.HasTexture())
    return;
  const vec2 point = GetDrawPosition() + vec2{0.0f, GetFrameRect(0).h};
  DrawSpriteFrame(m_Exclamation, pBatch, point, FadedColour(qel::kWhiteRgb, 1.0f - std::pow(t - 1.0f, 8.0f)));
}
