/*
 * Shows a bonus icon with a pie that grows as its time runs out. Start makes the control visible
 * and sets it appearing; updates then take it through running and disappearing to Stop, which
 * hides it again. One phase counter times both fades and is reset at each change of state, while
 * the remaining time counts down separately from the moment of Start. Draw reads only the colour
 * and times left by these steps.
 */
#include "game/screens/BonusCtrl.h"

#include <algorithm>
#include <numbers>

#include "engine/gui/WindowMessages.h"
#include "engine/render/SpriteBatch.h"
#include "engine/util/ColourByte.h"
#include "game/screens/SpriteAnim.h"

namespace {

constexpr const char* kBackSprite = "gui_bonus_back";
constexpr const char* kProgressSprite = "gui_bonus_progress";
constexpr const char* kGlassSprite = "gui_bonus_glass";
constexpr uint32_t kTransparentWhite = 0x00FFFFFF;  // ARGB
constexpr float kAppearSpeed = 2.0f;  // the fade-in runs this many times as fast as the fade-out
constexpr int kMinPieSegments = 16;   // segments of the pie when little has elapsed
constexpr int kFullPieSegments = 64;  // segments of the whole circle

// White with the alpha of the fraction (0..1).
uint32_t WhiteWithAlpha(float fAlpha) {
  return qel::ColourByte(fAlpha) << 24 | kTransparentWhite;
}

// The sprite's frame 0 centred on c at its size.
void AddCentred(qel::cSpriteBatch& batch, const std::string& sSprite, vec2 c, uint32_t uColour) {
  const tSpriteInfoEx sprite = GetSpriteAreas().GetSpriteInfoEx(sSprite, false);
  // A sprite without frames has no size to read and is left out.
  if (sprite.m_iFrameCount <= 0) return;
  const vec2 size = sprite.m_pSizes[0];
  AddSpriteFrame(batch, sprite, 0, Floored({c.x - 0.5f * size.x, c.y - 0.5f * size.y, size.x, size.y}),
                 uColour);
}

}  // namespace

cBonusCtrl::cBonusCtrl(qel::cWindow* pWindow, const std::string& sName)
    : cSpriteRectCtrl(pWindow, sName), m_uColour(kTransparentWhite) {
  // The lookups here ask for a log line on a missing sprite; those made while drawing do not,
  // which would otherwise repeat it every frame.
  for (const char* pSprite : {kBackSprite, kProgressSprite, kGlassSprite})
    GetSpriteAreas().GetSpriteInfoEx(pSprite, true);
  Show(false);
}

void cBonusCtrl::Start(const std::string& sIcon, float fDuration) {
  m_sIcon = sIcon;
  GetSpriteAreas().GetSpriteInfoEx(sIcon, true);
  m_iState = kAppearing;
  m_fPhase = 0.0f;
  m_fDuration = fDuration;
  m_fRemaining = fDuration;
  Show(true);
}

void cBonusCtrl::Stop() {
  m_fPhase = 0.0f;
  m_iState = kIdle;
  m_uColour = kTransparentWhite;
  Show(false);
}

void cBonusCtrl::Update(float dt) {
  m_fRemaining = std::max(m_fRemaining - dt, 0.0f);
  m_fPhase += dt;
  switch (m_iState) {
    case kIdle:
      m_fPhase = 0.0f;
      break;
    case kAppearing:
      // The phase already grew by dt above; this adds the rest of the double speed, so the fade-in
      // lasts 0.5 s and the fade-out 1 s.
      m_fPhase += (kAppearSpeed - 1.0f) * dt;
      if (m_fPhase < 1.0f) {
        m_uColour = WhiteWithAlpha(m_fPhase);
      } else {
        m_fPhase = 0.0f;
        m_iState = kRunning;
        m_uColour = qel::kCtrlWhite;
      }
      break;
    case kRunning:
      // The time also runs during the fade-in, so a bonus shorter than 0.5 s still appears fully
      // and starts to disappear on the next update.
      if (m_fRemaining <= 0.0f) {
        m_iState = kDisappearing;
        // The phase kept growing while running; without the reset the fade-out would be over at
        // once.
        m_fPhase = 0.0f;
      }
      break;
    case kDisappearing:
      if (m_fPhase < 1.0f)
        m_uColour = WhiteWithAlpha(1.0f - m_fPhase);
      else
        Stop();
      break;
  }
}

int cBonusCtrl::OnMessage(int iMessage, uint32_t uParam, uint32_t uData) {
  if (iMessage == qel::kMsgUpdate) Update(UpdateSeconds(uParam));
  return cSpriteRectCtrl::OnMessage(iMessage, uParam, uData);
}

void cBonusCtrl::Draw() {
  qel::cSpriteBatch* pBatch = GetBatch();
  if (!pBatch) return;
  cSpriteAreas& areas = GetSpriteAreas();
  const vec2 c = GetCentre();
  // The order is the stacking: back, pie, icon, then the glass on top.
  AddCentred(*pBatch, kBackSprite, c, m_uColour);
  const tSpriteInfoEx back = areas.GetSpriteInfoEx(kBackSprite, false);
  const tSpriteInfoEx progress = areas.GetSpriteInfoEx(kProgressSprite, false);
  // The duration is a divisor below, so a zero one draws no pie.
  if (back.m_iFrameCount > 0 && progress.m_iFrameCount > 0 && m_fDuration > 0.0f) {
    const float fElapsed = 1.0f - m_fRemaining / m_fDuration;
    const float fRadius = 0.5f * std::max(back.m_pSizes[0].x, back.m_pSizes[0].y);
    const rect& uv = progress.m_pFrames[0];
    constexpr float kTop = 0.5f * std::numbers::pi_v<float>;  // radians
    // The pie spans from the top angle back by the elapsed share of a turn. At a quarter elapsed
    // it covers 0 to pi/2 with 16 segments; at half, -pi/2 to pi/2 with 32. The minimum keeps a
    // thin slice's edge round.
    pBatch->AddCircle(progress.m_pTexture, {uv.x, uv.y, uv.w, uv.h}, c.x, c.y, fRadius,
                      std::max(kMinPieSegments, static_cast<int>(kFullPieSegments * fElapsed)),
                      kTop - 2.0f * std::numbers::pi_v<float> * fElapsed, kTop, m_uColour);
  }
  AddCentred(*pBatch, m_sIcon, c, m_uColour);
  AddCentred(*pBatch, kGlassSprite, c, m_uColour);
}
