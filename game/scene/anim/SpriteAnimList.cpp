/*
 * Ages the running animations and drops the finished ones; salutes are timers that put new
 * animations into the same list through Fire and Add. UpdateWithSalutes ages the animations before
 * it runs the salutes, so a burst fired in that call starts at age 0. Drawing changes nothing: the
 * frame is worked out from the age each time.
 */
#include "game/scene/anim/SpriteAnimList.h"

#include <algorithm>

#include "engine/render/SpriteBatch.h"
#include "engine/sound/Sound.h"
#include "game/scene/anim/AnimSprite.h"
#include "game/scene/AppRandom.h"
#include "engine/util/ColourByte.h"

namespace {

constexpr int kSaluteSounds = 3;  // variants of a salute's sound, numbered from 0

// The frame an animation shows after that many seconds.
int FrameAt(float fElapsed, float fFrameTime) {
  return fFrameTime > 0.0f ? static_cast<int>(fElapsed / fFrameTime) : 0;
}

}  // namespace

cSpriteAnimList::cSpriteAnimList() : m_pPlaySound(&qel::PlaySoundOnce) {}

void cSpriteAnimList::Add(const std::string& sArea, vec2 point) {
  tSpriteInfoEx info = GetSpriteAreas().GetSpriteInfoEx(sArea, true);
  if (!info.m_pTexture) return;
  const float fFrameTime = info.m_fFrameRate != 0.0f ? 1.0f / info.m_fFrameRate : 0.0f;
  m_vAnims.push_back(tAnim{0.0f, point, std::move(info), fFrameTime});
}

void cSpriteAnimList::Update(float fDt) {
  for (tAnim& anim : m_vAnims) anim.m_fElapsed += fDt;
  // A frame time of 0 gives an endless quotient: such an animation goes at its first update.
  std::erase_if(m_vAnims, [](const tAnim& anim) {
    // Four frames of 0.25 seconds stay at an age of 0.75 and go at 1.0. The negated comparison
    // also removes an entry whose quotient is 0 / 0, since NaN is never less than the count.
    return !(anim.m_fElapsed / anim.m_fFrameTime < static_cast<float>(anim.m_Info.m_iFrameCount));
  });
}

void cSpriteAnimList::Draw(qel::cSpriteBatch* pBatch) const {
  if (!pBatch) return;
  pBatch->Clear();
  DrawToBatch(pBatch);
  pBatch->Flush();
}

void cSpriteAnimList::DrawToBatch(qel::cSpriteBatch* pBatch) const {
  for (const tAnim& anim : m_vAnims) {
    DrawAreaFrameSnapped(anim.m_Info, FrameAt(anim.m_fElapsed, anim.m_fFrameTime), pBatch, anim.m_Position,
                         qel::kOpaqueWhite);
  }
}

void cSpriteAnimList::AddSalute(vec2 centre, float fRadius, float fInterval, const std::string& sSound,
                                int iSoundPeriod) {
  tSalute salute;
  salute.m_Centre = centre;
  salute.m_fRadius = fRadius;
  salute.m_fInterval = fInterval;
  salute.m_sSound = sSound;
  salute.m_iSoundPeriod = iSoundPeriod;
  m_vSalutes.push_back(std::move(salute));
}

void cSpriteAnimList::UpdateWithSalutes(float fDt) {
  Update(fDt);
  std::erase_if(m_vSalutes, [&](tSalute& salute) {
    salute.m_fTimer -= fDt;
    return salute.m_fTimer <= 0.0f && !Fire(salute);
  });
}

bool cSpriteAnimList::Fire(tSalute& salute) {
  const float r = salute.m_fRadius;
  const float u1 = DrawAppFraction();
  const float u2 = DrawAppFraction();
  // Each fraction is stretched from 0..1 to -r..r, so 0.25 with a radius of 50 gives -25. The two
  // axes are independent: the points fill a square around the centre, not a circle.
  Add(kFireworkArea, {salute.m_Centre.x + u1 * 2.0f * r - r, salute.m_Centre.y + u2 * 2.0f * r - r});
  const int iPeriod = salute.m_iSoundPeriod;
  // Tested before the count goes down: with a period of 1 the counts 5, 4, 3, 2, 1 sound at 4 and
  // 2.
  if (iPeriod >= 0 && (iPeriod == 0 || salute.m_iBurstsLeft % (iPeriod + 1) == 0)) {
    const int k = DrawAppRandom15() % kSaluteSounds;
    if (m_pPlaySound) m_pPlaySound(salute.m_sSound + std::to_string(k));
  }
  if (salute.m_iBurstsLeft > 0) --salute.m_iBurstsLeft;
  // The overshoot is not carried over: an interval of 0.5 with steps of 0.2 fires at every third
  // update.
  salute.m_fTimer = salute.m_fInterval;
  return salute.m_iBurstsLeft > 0;
}
